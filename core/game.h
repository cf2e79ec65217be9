// SPDX-FileCopyrightText: 2026 The Quillowin developers
// SPDX-License-Identifier: MIT
// The rules of one game of pairs: the deal, the clock, turning tiles, judging pairs and the score.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace quillowin {

inline constexpr int kCellCount = 16;
inline constexpr int kSymbolCount = 8;
inline constexpr double kMismatchPause = 0.22;

struct Cell {
    // The dealt symbol; it stands for the cell's picture (the window draws that symbol's picture).
    std::optional<std::int16_t> symbol;
    std::string Tag;
    bool shown = true;
    bool covered = true;
    bool coverEnabled = true;
};

struct GameState {
    std::array<Cell, kCellCount> cells;
    std::array<std::int16_t, kSymbolCount> tally{};
    std::int16_t picks = 0;
    std::array<std::optional<std::int16_t>, 2> pickindex;
    std::array<std::string, 2> picktag;
    std::int16_t matched = 0;
    double elapsed = 0;
    bool winShown = false;
    std::string scoreText;
};

// What the rules need of the window that shows them.
class GameHost {
public:
    // Returns after `seconds`, dispatching events meanwhile (so other handlers may run inside it).
    virtual void Wait(double seconds) = 0;
    virtual void focusQuit() = 0;

protected:
    ~GameHost() = default;
};

// A source of uniform values in [0, 1).
using UniformSource = std::function<double()>;

// A pseudo-random source seeded from the time of day.
UniformSource timeSeededSource();

// The tag that travels with a symbol's picture: its number as one decimal digit.
std::string symbolTag(int symbol);

class Game {
public:
    explicit Game(GameHost &host, UniformSource draw = timeSeededSource());

    const GameState &state() const { return s; }

    void shuffle();
    void tick();
    // A click on the cover of cell Index; ignored unless that cover is shown and enabled.
    void turn(std::int16_t Index);

private:
    void compare();
    void win();

    GameHost &host;
    UniformSource draw;
    GameState s;
};

} // namespace quillowin
