// SPDX-FileCopyrightText: 2026 The Quillowin developers
// SPDX-License-Identifier: MIT
// The game as the benchmarks measure it: started as the program starts, with a scripted mismatch and the clock.
#include "gamewindow.h"
#include "harness.h"
#include "startup.h"
#include "support.h"

#include <QElapsedTimer>
#include <QPushButton>

int main(int argc, char *argv[])
{
    const auto app = quillowin::ui::makeApplication(argc, argv);
    if (!app)
        return 1;
    quillowin::ui::GameWindow window(testing::pairsInOrder()); // cells 0 and 2 never match
    auto *first = window.findChild<QPushButton *>(QStringLiteral("cover0"));
    auto *second = window.findChild<QPushButton *>(QStringLiteral("cover2"));

    bench::GameHooks hooks;
    hooks.mismatch = [&] {
        first->click();
        QElapsedTimer pause;
        pause.start();
        second->click(); // returns once the pause is over
        const double ms = static_cast<double>(pause.nsecsElapsed()) / 1e6;
        if (!first->isVisible() || !second->isVisible())
            qFatal("the covers did not come back after the pause");
        return ms;
    };
    hooks.clock = [&] { return window.state().elapsed; };
    return bench::run(*app, window, QApplication::arguments(), hooks);
}
