// SPDX-FileCopyrightText: 2026 The Quillowin developers
// SPDX-License-Identifier: MIT
// Starts Quillowin: the application and its game window.
#include "gamewindow.h"
#include "startup.h"

int main(int argc, char *argv[])
{
    const auto app = quillowin::ui::makeApplication(argc, argv);
    if (!app)
        return 1;
    quillowin::ui::GameWindow window;
    window.show();
    return app->exec();
}
