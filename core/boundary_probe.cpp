// SPDX-FileCopyrightText: 2026 The Quillowin developers
// SPDX-License-Identifier: MIT
// Must not compile: the game rules have no access to Qt (checked by the core_links_no_qt test).
#include <QObject>
