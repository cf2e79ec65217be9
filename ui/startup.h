// SPDX-FileCopyrightText: 2026 The Quillowin developers
// SPDX-License-Identifier: MIT
// Making the application object, with a clear message when there is no display to open.
#pragma once

#include <QApplication>

#include <memory>

namespace quillowin::ui {

// The application, named and versioned; null, after one line on standard error, when no
// display can be opened. argc must outlive the application.
std::unique_ptr<QApplication> makeApplication(int &argc, char **argv);

} // namespace quillowin::ui
