// SPDX-FileCopyrightText: 2026 The Quillowin developers
// SPDX-License-Identifier: MIT
// The benchmarks' floor: a window of the game window's size showing one line in the game's interface font.
#include "harness.h"
#include "look.h"

#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(185, 251);
    // Loading, matching and rasterising the font is the toolkit's cost that any window with text
    // pays; the floor pays it the same way as the game (installLook, then the font by its name).
    QLabel line(QStringLiteral("Games for a coffee break"), &window);
    line.setFont(quillowin::ui::interfaceFont(8.25));
    line.move(16, 224);
    return bench::run(app, window, QApplication::arguments());
}
