// SPDX-FileCopyrightText: 2026 The Quillowin developers
// SPDX-License-Identifier: MIT
// Hints to the window manager that Qt has no API for.
#pragma once

class QWidget;

namespace quillowin::ui {

// Asks the desktop to leave a top-level window out of its taskbar. Call it while the window is
// created but not yet mapped (from showEvent). On X11 this sets _NET_WM_STATE_SKIP_TASKBAR, which
// Qt keeps when it maps the window; elsewhere it does nothing, as Qt offers no equivalent.
void keepOffTaskbar(QWidget *window);

} // namespace quillowin::ui
