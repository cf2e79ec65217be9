// SPDX-FileCopyrightText: 2026 The Quillowin developers
// SPDX-License-Identifier: MIT
// Tests of the game window's layout and of how it draws the game state.
#include "look.h"
#include "windowtest.h"

#include <QFontInfo>
#include <QLabel>

using namespace quillowin;
using testing::ShownWindow;

// Checks the game window against fixed positions, texts, colours and stacking, first through
// widget properties and then through the pixels of a grabbed image. Each test builds its own
// ShownWindow, so nothing carries over from one to the next. Controls are found by object name,
// and the geometry and label tests take their rows from the _data function beside them. Tests that
// grab pixels first wait until the window is exposed, and those that send Tab wait until it is
// active.
class TestGameWindow : public QObject {
    Q_OBJECT

private slots:
    void window()
    {
        ShownWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QCOMPARE(w.window.objectName(), QStringLiteral("cover"));
        QCOMPARE(w.window.windowTitle(), QStringLiteral("The Quillowin"));
        QCOMPARE(w.window.size(), QSize(185, 251));
        // Equal minimum and maximum sizes mean that the player cannot resize the window.
        QCOMPARE(w.window.minimumSize(), w.window.maximumSize());
        const Qt::WindowFlags flags = w.window.windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(!w.window.windowIcon().isNull());
    }

    void geometry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        // At x = 452 the button lies far to the right of the 185-pixel-wide window, so it can hold
        // the focus without being seen.
        QTest::newRow("dummy") << "dummy" << QRect(452, 312, 33, 33);
        // Cells by index, in their spiral: bottom row, right column, top row, left column, inside.
        const int col[16] = {0, 1, 2, 3, 3, 3, 3, 2, 1, 0, 0, 0, 1, 2, 2, 1};
        // Read together with the columns: cell 9 is column 0, row 0, the top-left one, and cell 14
        // is column 2, row 1.
        const int row[16] = {3, 3, 3, 3, 2, 1, 0, 0, 0, 0, 1, 2, 2, 2, 1, 1};
        for (int i = 0; i < 16; ++i) {
            // Cells are 33 pixels wide at steps of 36, which leaves gaps of 3. Cell 14 starts at x
            // = 20 + 72 = 92 and y = 20 + 36 = 56. A cover and its tile share the rectangle, so
            // the cover hides the tile completely.
            const QRect cell(20 + 36 * col[i], 20 + 36 * row[i], 33, 33);
            QTest::addRow("cover%d", i) << QStringLiteral("cover%1").arg(i) << cell;
            QTest::addRow("tile%d", i) << QStringLiteral("tile%1").arg(i) << cell;
        }
        QTest::newRow("winlabel") << "winlabel" << QRect(20, 72, 141, 81);
        QTest::newRow("Label2") << "Label2" << QRect(16, 224, 153, 13);
        QTest::newRow("Shape1") << "Shape1" << QRect(8, 8, 169, 165);
        QTest::newRow("Shape2") << "Shape2" << QRect(12, 172, 161, 73);
        QTest::newRow("Shape3") << "Shape3" << QRect(20, 20, 141, 141);
        QTest::newRow("Line1") << "Line1" << QRect(9, 205, 167, 7);
        QTest::newRow("Line2") << "Line2" << QRect(61, 169, 7, 43);
        QTest::newRow("Line3") << "Line3" << QRect(117, 169, 7, 43);
        // Two rows of four, beyond the window's right edge: store5 is at x = 276 + 36 = 312, y =
        // 100.
        for (int i = 0; i < 8; ++i)
            QTest::addRow("store%d", i) << QStringLiteral("store%1").arg(i)
                                        << QRect(276 + 36 * (i % 4), i < 4 ? 64 : 100, 36, 36);
    }

    void geometry()
    {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        ShownWindow w;
        QCOMPARE(w.child(name)->geometry(), rect);
    }

    // Labels sized to their text: placed at their top-left, wide enough for the whole text
    // whenever they show (the win display's once a game is won).
    void labels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("won");
        QTest::newRow("lblgo") << "lblgo" << QPoint(20, 184) << "Shuffle" << false;
        QTest::newRow("lblabout") << "lblabout" << QPoint(76, 184) << "About..." << false;
        QTest::newRow("lblquit") << "lblquit" << QPoint(136, 184) << "Quit" << false;
        // The address and the slogan come from the build's settings, so these rows follow a build
        // that sets others. Such texts still have to fit the window.
        QTest::newRow("Label1") << "Label1" << QPoint(36, 210) << testing::webAddress() << false;
        QTest::newRow("youscored") << "youscored" << QPoint(36, 36) << "You Scored:" << true;
        QTest::newRow("Label2") << "Label2" << QPoint(16, 224) << testing::slogan() << false;
    }

    void labels()
    {
        QFETCH(QString, name);
        QFETCH(QPoint, at);
        QFETCH(QString, text);
        QFETCH(bool, won);
        ShownWindow w;
        // Only a finished game shows the win display, so its row plays one through before the
        // label is measured.
        if (won)
            w.playToWin(273);
        auto *label = w.child<QLabel>(name);
        QCOMPARE(label->geometry().topLeft(), at);
        QCOMPARE(label->text(), text);
        QVERIFY2(label->fontMetrics().horizontalAdvance(text) <= label->width(), "text does not fit");
        // right() is the last column inside the label, and the window's own last column is 184.
        QVERIFY(label->geometry().right() < 185);
        // A label that took the focus on a click would pull it away from the quit button or a
        // cover, and the space bar would then act elsewhere.
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    }

    void fonts()
    {
        ShownWindow w;
        auto *link = w.child<QLabel>("Label1");
        QVERIFY(link->font().underline());
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        // family() gives back the name that was asked for, not the font that is drawn with;
        // QFontInfo below tells the latter.
        QCOMPARE(w.child<QLabel>("lblgo")->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(w.child<QLabel>("lblgo")->font().pointSizeF(), 8.25);
        QCOMPARE(w.child<QLabel>("winlabel")->font().pointSizeF(), 13.5);
        // The family name is kept and mapped to a look-alike that is really installed.
        QCOMPARE(QFontInfo(w.child<QLabel>("lblgo")->font()).family(), QStringLiteral("Tahoma"));
        QCOMPARE(w.child<QLabel>("winlabel")->palette().color(QPalette::WindowText), QColor(255, 192, 128));
        QCOMPARE(w.child<QLabel>("youscored")->palette().color(QPalette::WindowText), QColor(255, 224, 192));
    }

    void loadState()
    {
        ShownWindow w;
        for (int i = 0; i < 16; ++i) {
            QVERIFY(w.cover(i)->isVisible() && w.cover(i)->isEnabled());
            QVERIFY(w.cover(i)->text().isEmpty());
            // Neighbouring cells share a symbol in this deal: cells 6 and 7 both carry tag 3. The
            // stores are tagged with their own index further down, so a tile's tag names the store
            // of its symbol.
            QCOMPARE(w.tile(i)->property("Tag").toString(), QString::number(i / 2));
        }
        for (const char *hidden : {"winlabel", "youscored", "Shape3"})
            QVERIFY(!w.child(hidden)->isVisible());
        // Every control lies in the client area, which clips it even when a window manager makes
        // the window larger; the quit button and the store lie outside it.
        QWidget *area = w.child("clientArea");
        QCOMPARE(area->geometry(), QRect(0, 0, 185, 251));
        // The search goes through all levels and also returns the client area itself, which is not
        // its own ancestor and so needs the exception. The message names a control that strayed.
        for (QWidget *control : w.window.findChildren<QWidget *>())
            QVERIFY2(control == area || area->isAncestorOf(control), qPrintable(control->objectName()));
        // Hidden from the player, yet a visible, enabled button holding the focus.
        auto *dummy = w.child<QPushButton>("dummy");
        QVERIFY(dummy->isVisible() && dummy->isEnabled());
        // Both rectangles are in the client area's coordinates, so they can be compared directly.
        QVERIFY(!area->rect().intersects(dummy->geometry()));
        for (int i = 0; i < 8; ++i) {
            auto *store = w.child(QStringLiteral("store%1").arg(i));
            QVERIFY(!area->rect().intersects(store->geometry()));
            QCOMPARE(store->property("Tag").toString(), QString::number(i));
        }
    }

    void stacking()
    {
        ShownWindow w;
        // Qt keeps sibling widgets in this list in stacking order, the later ones in front, so an
        // index serves as a depth.
        const QObjectList &children = w.child("clientArea")->children();
        auto depth = [&](const char *name) { return children.indexOf(w.child(QString::fromLatin1(name))); };
        // Back to front.
        const char *order[] = {"Shape1", "Shape3", "Shape2", "tile0", "Label1", "tile1", "tile15", "store0",
                               "store7", "Label2", "Line1", "lblabout", "lblquit", "lblgo", "Line2", "Line3",
                               "youscored", "winlabel", "dummy", "cover0", "cover15"};
        // Comparing neighbours is enough, as the order then holds for the whole list. The list is
        // a sample: Label1, for instance, has to lie between tile0 and tile1. A failure reports
        // the control that should be further in front.
        for (std::size_t i = 1; i < std::size(order); ++i)
            QVERIFY2(depth(order[i - 1]) < depth(order[i]), order[i]);
    }

    void tabOrder()
    {
        ShownWindow w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        QCOMPARE(w.focused(), QStringLiteral("dummy"));
        QStringList visited;
        // One step more than there are covers, so that the last Tab has to lead back to the quit
        // button and close the circle. Each key goes to whichever widget has the focus by then.
        for (int i = 0; i < 17; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << w.focused();
        }
        QStringList expected;
        for (int i = 0; i < 16; ++i)
            expected << QStringLiteral("cover%1").arg(i);
        expected << "dummy";
        QCOMPARE(visited, expected);
    }

    // The pixels a player sees, at points chosen to catch a misplaced or miscoloured control.
    void pixels()
    {
        ShownWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        const QImage shot = testing::windowPixels(&w.window);
        QCOMPARE(shot.size(), QSize(185, 251));
        const QColor teal(0, 128, 128);
        // Column 0 covers x = 20 to 52 and column 1 starts at 56, so x = 54 is the middle of the
        // gap.
        QCOMPARE(shot.pixelColor(54, 30), teal);   // the gap between two columns of cells
        // Row 1 ends at y = 88 and row 2 starts at 92, so y = 91 is the last line of the gap.
        QCOMPARE(shot.pixelColor(40, 91), teal);   // the gap between two rows
        QCOMPARE(shot.pixelColor(150, 200), QColor(192, 255, 192)); // the command panel
        QCOMPARE(shot.pixelColor(90, 208), QColor(Qt::black));      // the line under the commands
        QCOMPARE(shot.pixelColor(10, 90), QColor(Qt::black));       // the board's border
        const QImage background = ui::backgroundImage();
        // These points lie outside Shape1 and Shape2, where nothing covers the background. It is
        // drawn from the window's corner, so the same coordinates serve for both images.
        for (QPoint p : {QPoint(2, 100), QPoint(180, 60), QPoint(3, 248)})
            QCOMPARE(shot.pixelColor(p), background.pixelColor(p));
        // A cover's raised face: light top-left edge, grey face.
        QCOMPARE(shot.pixelColor(36, 36).red(), 192);
    }

    void uncoveredCellShowsItsPicture()
    {
        ShownWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QTest::mouseClick(w.cover(9), Qt::LeftButton); // top-left on screen, symbol 4
        const QImage shot = testing::windowPixels(&w.window);
        const QImage symbol = ui::symbolImage(4);
        int same = 0, opaque = 0;
        // The picture is drawn unscaled from the cell's corner at (20, 20). Opaque pixels must
        // arrive unchanged, and fully transparent ones must show the board. Partly transparent
        // pixels are left out, since their colour is a mixture.
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const QColor pixel = symbol.pixelColor(x, y);
                const QColor seen = shot.pixelColor(20 + x, 20 + y);
                if (pixel.alpha() == 255) {
                    ++opaque;
                    same += seen == pixel;
                } else if (pixel.alpha() == 0) {
                    QCOMPARE(seen, QColor(0, 128, 128)); // the board shows through
                }
            }
        // Comparing two counts reports how many pixels differ, instead of stopping at the first.
        QCOMPARE(same, opaque);
        QCOMPARE(shot.pixelColor(52, 52), QColor(0, 128, 128)); // the 33rd row and column of the cell
    }

    void winDisplay()
    {
        ShownWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        // The expected score of 727 is 1000 less the 273 given here. The event tests follow the
        // same sum, with -45 after 1045 ticks.
        w.playToWin(273);
        QVERIFY(w.window.state().winShown);
        // The tiles must go as well as the covers, or the pictures would remain on the board
        // behind the score.
        for (int i = 0; i < 16; ++i)
            QVERIFY(!w.cover(i)->isVisible() && !w.tile(i)->isVisible());
        auto *score = w.child<QLabel>("winlabel");
        QVERIFY(score->isVisible() && w.child("youscored")->isVisible() && w.child("Shape3")->isVisible());
        // The Caption property keeps the carriage return, and the label shows a line feed in its
        // place.
        QCOMPARE(score->property("Caption").toString(), QStringLiteral("727 Points!\rClick 'Shuffle' to try again..."));
        QCOMPARE(score->text(), QStringLiteral("727 Points!\nClick 'Shuffle' to try again..."));
        // With the label's width fixed, the wrapped text must not need more height than the label
        // has, or its end would be cut off.
        QVERIFY(score->heightForWidth(score->width()) <= score->height());

        const QImage shot = testing::windowPixels(&w.window);
        const QColor overlay(0, 64, 64);
        // All four points lie inside Shape3, which spans 20 to 160 both ways, at places the text
        // leaves free. A missing overlay would show the board's teal here.
        for (QPoint p : {QPoint(24, 90), QPoint(30, 66), QPoint(150, 150), QPoint(100, 158)})
            QCOMPARE(shot.pixelColor(p), overlay);
        // x = 14 lies between Shape1's left edge at 8 and Shape3's at 20, so the board must still
        // be visible there.
        QCOMPARE(shot.pixelColor(14, 90), QColor(0, 128, 128)); // the frame around the overlay
        // Some of the score's orange text is drawn over the overlay.
        int orange = 0;
        // The loops run over exactly the rectangle of winlabel, x from 20 to 160 and y from 72 to
        // 152.
        for (int y = 72; y < 153; ++y)
            for (int x = 20; x < 161; ++x)
                orange += shot.pixelColor(x, y) == QColor(255, 192, 128);
        // Smoothed letter edges blend with the overlay and miss the exact colour, and their number
        // depends on how the font is rendered, so a low minimum is asked for and not a fixed
        // count.
        QVERIFY(orange > 20);
    }
};

QTEST_MAIN(TestGameWindow)
#include "tst_gamewindow.moc"
