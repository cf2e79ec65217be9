// SPDX-FileCopyrightText: 2026 The Quillowin developers
// SPDX-License-Identifier: MIT
// The benchmarks' yardstick: one empty Qt window of the game window's fixed size, measured alike.
#include "harness.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(185, 251);
    return bench::run(app, window, QApplication::arguments());
}
