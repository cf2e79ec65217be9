// Deals one board and prints it in on-screen order (row 0 at the top).
#include "game.h"

#include <cstdio>

namespace {
struct NoHost : quillowin::GameHost {
    void Wait(double) override {}
    void focusQuit() override {}
};
constexpr int grid[4][4] = {{9, 8, 7, 6}, {10, 15, 14, 5}, {11, 12, 13, 4}, {0, 1, 2, 3}};
} // namespace

int main()
{
    NoHost host;
    quillowin::Game game(host);
    game.shuffle();
    for (const auto &row : grid) {
        for (int cell : row)
            std::printf(" %d", *game.state().cells[cell].symbol);
        std::printf("\n");
    }
}
