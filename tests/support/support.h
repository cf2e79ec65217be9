// SPDX-FileCopyrightText: 2026 The Quillowin developers
// SPDX-License-Identifier: MIT
// What the tests and the benchmarks share: scripted and seeded deals, the settings as the program shows them.
#pragma once

#include "game.h"

#include <QString>
#include <QUrl>

#include <cstdint>

namespace testing {

// Cells 2k and 2k + 1 hold symbol k, in every deal: cells 0 and 1 match, cells 0 and 2 do not.
quillowin::UniformSource pairsInOrder();

// A deal that one seed always repeats, on any machine.
quillowin::UniformSource seededDeal(std::uint64_t seed);

// The build's settings as the windows show them.
QString webAddress();
QString slogan();
QString feedbackEmail();
QString versionLine(); // "Version 1.0.0"
// Whether the address and the slogan are the defaults, which the committed banner is lettered
// with and the windows' layout was designed for.
bool defaultPublisherTexts();
// What the link and the banner ask the desktop to open: the web address, as http unless it names
// a scheme of its own.
QUrl webUrl();

} // namespace testing
