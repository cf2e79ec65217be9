// SPDX-FileCopyrightText: 2026 The Quillowin developers
// SPDX-License-Identifier: MIT
// Compiles only if the game rules cannot reach Qt (built by the core_links_no_qt test).
#include "game.h"

#if __has_include(<QObject>) || __has_include(<QtCore/QObject>)
#error "the game rules can reach Qt's headers: core/ must link nothing of Qt"
#endif
