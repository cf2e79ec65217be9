// SPDX-FileCopyrightText: 2026 The Quillowin developers
// SPDX-License-Identifier: MIT
// The rules of one game of pairs.
#include "game.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>

namespace quillowin {

namespace {

// The score line shown after the eighth pair.
std::string scoreLine(double elapsed)
{
    const double score = 1000.0 - elapsed;
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.0f", score);
    return std::string(digits) + " Points!\rClick 'Shuffle' to try again...";
}

} // namespace

UniformSource timeSeededSource()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    auto engine = std::make_shared<std::mt19937_64>(
        static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    // 53 random bits scaled by 2^-53: exactly uniform on [0, 1), never 1.
    return [engine] { return static_cast<double>((*engine)() >> 11) * 0x1.0p-53; };
}

std::string symbolTag(int symbol)
{
    return std::string(1, static_cast<char>('0' + symbol));
}

Game::Game(GameHost &host, UniformSource draw) : host(host), draw(std::move(draw)) {}

void Game::shuffle()
{
    s.winShown = false;
    s.elapsed = 0;
    s.matched = 0;
    for (Cell &cell : s.cells) {
        cell.covered = true;
        cell.shown = true;
    }
    s.tally.fill(0);
    for (Cell &cell : s.cells) {
        for (;;) {
            // Clamped so that a faulty source can at worst bias the deal, never index past the store.
            const int c = std::clamp(static_cast<int>(std::floor(kSymbolCount * draw())), 0, kSymbolCount - 1);
            ++s.tally[c];
            if (s.tally[c] < 3) {
                cell.symbol = static_cast<std::int16_t>(c);
                cell.Tag = symbolTag(c);
                break;
            }
        }
    }
    // A half-made pair belongs to the old board: judged against the new one it could count a false
    // pair. Inside the pause (picks is 2) compare() still owns the pair and finishes it itself.
    if (s.picks < 2) {
        s.picks = 0;
        s.pickindex = {};
        s.picktag = {};
    }
}

void Game::tick()
{
    s.elapsed += 1;
}

void Game::turn(std::int16_t Index)
{
    if (Index < 0 || Index >= kCellCount || s.picks > 1)
        return;
    Cell &cell = s.cells[Index];
    if (!cell.covered || !cell.coverEnabled)
        return;

    cell.covered = false;
    s.pickindex[s.picks] = Index;
    s.picktag[s.picks] = cell.Tag;
    ++s.picks;
    if (s.picks >= 2) {
        host.focusQuit();
        compare();
    }
    host.focusQuit();
}

void Game::compare()
{
    for (Cell &cell : s.cells)
        cell.coverEnabled = false;
    if (s.picktag[1] == s.picktag[0]) {
        ++s.matched;
        if (s.matched == 8)
            win();
    } else {
        host.Wait(kMismatchPause);
        for (const auto &index : s.pickindex) {
            assert(index);
            s.cells[*index].covered = true;
        }
    }
    s.picks = 0;
    host.focusQuit();
    for (Cell &cell : s.cells)
        cell.coverEnabled = true;
}

void Game::win()
{
    s.winShown = true;
    for (Cell &cell : s.cells) {
        cell.covered = false;
        cell.shown = false;
    }
    s.scoreText = scoreLine(s.elapsed);
    host.focusQuit();
}

} // namespace quillowin
