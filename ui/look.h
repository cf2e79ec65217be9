// SPDX-FileCopyrightText: 2026 The Quillowin developers
// SPDX-License-Identifier: MIT
// What both windows share: fonts, colours, the classic button face, the pictures and the web link.
#pragma once

#include "game.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPalette>
#include <QSize>
#include <QString>
#include <QUrl>

#include <array>

class QLabel;
class QStyle;
class QWidget;

namespace quillowin::ui {

// The interface font the windows are designed for, by name; installLook() maps it to a
// look-alike that is on the machine.
inline constexpr char kInterfaceFamily[] = "MS Sans Serif";

// Makes the interface font available and maps it; safe to call more than once. The first call
// reads the desktop's whole font configuration, which is the longest step of start-up.
void installLook();
// Starts that on a thread of its own and returns at once, so that a window can make its controls
// without text meanwhile; installLook() then waits for it. Both are for the GUI thread. The
// thread also fills Qt's font database, which the first text would otherwise do.
void startInstallingLook();
// Starts reading the font configuration (fontconfig's, which Qt uses) on a thread of its own,
// before the application object exists, so that it overlaps opening the display; the font
// set-up then waits for it instead of reading it again.
void startReadingFontConfiguration();

// The interface font at a point size (the windows use 8.25 and 13.5).
QFont interfaceFont(qreal pointSize, bool underline = false);

// Fits a label's text to the room it has: the label's font shrinks, a quarter point at a time,
// until the text, wrapped at the room's width if the label wraps, needs no more than the room.
// With the look-alike the windows are designed for, every text fits and nothing changes; with a
// wider fallback font the text stays whole instead of being cut. Call it after setting the
// label's font and caption.
void fitText(QLabel *label, QSize room);

// Black text on the classic grey face, whatever the desktop's theme.
QPalette classicPalette();

// Qt's built-in style that draws plain raised push buttons; owned by the application.
QStyle *classicButtonStyle();

// Gives a push button the classic look.
void styleClassicButton(QWidget *button);

// The 32 x 32 picture of a symbol, 0 to 7.
QImage symbolImage(int symbol);
// What a symbol shows, for screen readers.
QString symbolName(int symbol);

QIcon applicationIcon();
QImage applicationIconImage();
QImage backgroundImage();
// The game window's pictures, decoded in one go. Decoding is image work only, so it may run on
// any thread: the game window does it on one of its own while its controls are made.
struct GamePictures {
    QImage background;
    std::array<QImage, kSymbolCount> symbols;
};
GamePictures gamePictures();
QImage bannerImage();

// The publisher's web address as shown, and as it is opened.
QString webAddress();
QUrl webUrl();
// One request to the desktop to open the publisher's web address; its result is not examined.
void openWebAddress();

} // namespace quillowin::ui
