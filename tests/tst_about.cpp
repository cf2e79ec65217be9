// SPDX-FileCopyrightText: 2026 The Quillowin developers
// SPDX-License-Identifier: MIT
// Tests of the About window: what it shows, how it closes, and that the game goes on meanwhile.
#include "aboutwindow.h"
#include "look.h"
#include "windowtest.h"

#include <QLabel>
#include <QTimer>
#include <QUrl>

using namespace quillowin;
using testing::ShownWindow;

// Drives the About window from outside, by clicks and keys, and checks its contents, its ways of
// closing and its effect on the game behind it. Before every test function and data row, init()
// puts a fresh, active game window in w, and cleanup() destroys it again. The tests reach the
// About window through open() and its controls through part(), by object name, so a renamed
// control breaks them. Game state is read back from the game window to show that the two windows
// stay independent.
class TestAbout : public QObject {
    Q_OBJECT

    std::unique_ptr<ShownWindow> w;

    // Clicks the game window's label as a player would. A null result means either that no window
    // came up or that it did not become active in time, so callers check it before they go on.
    ui::AboutWindow *open()
    {
        QTest::mouseClick(w->child("lblabout"), Qt::LeftButton);
        ui::AboutWindow *about = w->window.aboutWindow();
        if (about && !QTest::qWaitForWindowActive(about))
            return nullptr;
        return about;
    }
    template <typename T = QWidget> static T *part(QWidget *about, const char *name)
    {
        return about->findChild<T *>(QString::fromLatin1(name));
    }
    static int aboutWindows()
    {
        // Counts by name over all top-level widgets rather than asking the game window, so a
        // leftover window that the game window has lost track of is found too.
        int count = 0;
        for (QWidget *top : QApplication::topLevelWidgets())
            count += top->objectName() == QLatin1String("frmAbout");
        return count;
    }

private slots:
    void init()
    {
        w = std::make_unique<ShownWindow>();
        QVERIFY(QTest::qWaitForWindowActive(&w->window));
    }
    void cleanup()
    {
        w.reset();
        // A deletion put off with deleteLater() waits as a posted event. Delivering it here keeps
        // a dying About window from being counted by the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void opening()
    {
        ui::AboutWindow *about = open();
        QVERIFY(about);
        QCOMPARE(about->objectName(), QStringLiteral("frmAbout"));
        QCOMPARE(about->windowTitle(), QStringLiteral("About The Quillowin"));
        QCOMPARE(about->size(), QSize(415, 301));
        QVERIFY(!about->parentWidget());
        QVERIFY(!about->windowIcon().isNull());
        QVERIFY(!(about->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(part<QLabel>(about, "lblTitle")->text(), QStringLiteral("Quillowin"));
        QCOMPARE(part<QLabel>(about, "lblVersion")->text(), testing::versionLine());
        QCOMPARE(QApplication::focusWidget(), part(about, "cmdOK"));

        const QString expected =
            "The Quillowin is a simple matchup game, where the user has to match 8 pairs of symbols.  Be quick! "
            "You are against the clock, and the faster you complete the full grid, the higher your score will "
            "be!\r\rIf you have any comments or suggestions to make, please write to me at:  "
            + testing::feedbackEmail()
            + "\r\r**IMPORTANT!!** The 'Boss' key is activated by the spacebar - press "
              "the spacebar at any point throughout the game to quit!";
        auto *description = part<QLabel>(about, "lblDescription");
        // The Caption property holds the text with its carriage returns, while the label's
        // displayed text is split at line feeds below.
        QCOMPARE(description->property("Caption").toString(), expected);
        QCOMPARE(description->text().split('\n').size(), 5); // three paragraphs, an empty line between each
        QVERIFY(description->wordWrap());
        // Every line readable: the label holds the whole text and stops above the OK button.
        QVERIFY(description->heightForWidth(description->width()) <= description->height());
        QVERIFY(description->geometry().bottom() < part(about, "cmdOK")->y());
    }

    void geometry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("cmdOK") << "cmdOK" << QRect(324, 172, 84, 23);
        QTest::newRow("picIcon") << "picIcon" << QRect(16, 16, 36, 36);
        // The picture reaches x = 420 and y = 305, past the 415 by 301 window, which cuts off its
        // right and bottom edges.
        QTest::newRow("Image1") << "Image1" << QRect(0, 200, 420, 105);
        QTest::newRow("Line1") << "Line1" << QRect(-2, 198, 421, 5);
    }

    void geometry()
    {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        ui::AboutWindow *about = open();
        QVERIFY(about);
        QCOMPARE(part(about, qPrintable(name))->geometry(), rect);
        // These three labels are checked by position only, not by size, and again for every row.
        QCOMPARE(part(about, "lblTitle")->pos(), QPoint(70, 16));
        QCOMPARE(part(about, "lblVersion")->pos(), QPoint(70, 32));
        QCOMPARE(part(about, "lblDescription")->pos(), QPoint(72, 48));
    }

    void closing_data()
    {
        QTest::addColumn<QString>("how");
        for (const char *how : {"Enter", "Esc", "OK clicked", "space on OK", "close box"})
            QTest::newRow(how) << how;
    }

    void closing()
    {
        QFETCH(QString, how);
        // One tick and one turned cover give the game a state that differs from a new one. If
        // closing restarted or advanced the game, the values compared at the end would change.
        w->window.Timer2_Timer();
        QTest::mouseClick(w->cover(3), Qt::LeftButton);
        ui::AboutWindow *about = open();
        QVERIFY(about);
        QWidget *ok = part(about, "cmdOK");
        // Return and Escape go to the window itself, the space bar to the button.
        if (how == "Enter")
            QTest::keyClick(about, Qt::Key_Return);
        else if (how == "Esc")
            QTest::keyClick(about, Qt::Key_Escape);
        else if (how == "OK clicked")
            QTest::mouseClick(ok, Qt::LeftButton);
        else if (how == "space on OK")
            QTest::keyClick(ok, Qt::Key_Space);
        else
            about->close();
        // The window may go away only after control returns to the event loop, so this waits
        // instead of checking once.
        QTRY_VERIFY(!w->window.aboutWindow());
        QCOMPARE(aboutWindows(), 0);
        QCOMPARE(w->endings, 0);
        QCOMPARE(w->window.state().elapsed, 1.0);
        QCOMPARE(w->window.state().picks, 1);
        QVERIFY(w->window.isVisible());
    }

    void oneAtATimeAndFreshWhenReopened()
    {
        ui::AboutWindow *first = open();
        QVERIFY(first);
        // Marks this very object. A second window could be allocated at the same address, so
        // comparing pointers after the reopening would prove nothing, but a new object lacks the
        // property.
        first->setProperty("marker", true);
        // A second click while the window is open must give back the same one.
        QCOMPARE(open(), first);
        QCOMPARE(aboutWindows(), 1);
        first->close();
        QTRY_VERIFY(!w->window.aboutWindow());
        ui::AboutWindow *second = open();
        QVERIFY(second);
        QVERIFY(!second->property("marker").isValid());
        QCOMPARE(aboutWindows(), 1);
    }

    void gameGoesOnBehindIt()
    {
        QVERIFY(open());
        // Cells 0 and 1 are a pair, so the second click is judged without the pause that a
        // mismatch brings.
        QTest::mouseClick(w->cover(0), Qt::LeftButton);
        QTest::mouseClick(w->cover(1), Qt::LeftButton);
        QCOMPARE(w->window.state().matched, 1);
        w->window.Timer2_Timer();
        QCOMPARE(w->window.state().elapsed, 1.0);
    }

    void bannerOpensAddressOnce()
    {
        ui::AboutWindow *about = open();
        QVERIFY(about);
        // Has to exist before the click, since it collects the addresses that the click asks to
        // open.
        testing::OpenRequests recorder;
        QTest::mouseClick(part(about, "Image1"), Qt::LeftButton, {}, QPoint(100, 50));
        // Comparing with a list of one entry fails for a missing request and for a doubled one
        // alike.
        QCOMPARE(recorder.opened, QList<QUrl>{testing::webUrl()});
        QVERIFY(about->isVisible());
    }

    void pixels()
    {
        ui::AboutWindow *about = open();
        QVERIFY(about);
        QVERIFY(QTest::qWaitForWindowExposed(about));
        const QImage shot = testing::windowPixels(about);
        QCOMPARE(shot.size(), QSize(415, 301));
        const QImage banner = ui::bannerImage();
        // The banner starts at y = 200 in the window, hence the offset: its point (5, 100) is
        // looked up at (5, 300), in the window's last row.
        for (QPoint p : {QPoint(10, 10), QPoint(200, 60), QPoint(410, 96), QPoint(5, 100)})
            QCOMPARE(shot.pixelColor(p + QPoint(0, 200)), banner.pixelColor(p));
        QCOMPARE(shot.pixelColor(200, 199), QColor(Qt::black)); // the separator above the banner
        const QImage icon = ui::applicationIconImage();
        int same = 0, opaque = 0;
        // The 32-pixel icon sits 2 pixels inside picIcon, whose corner is at (16, 16), so its
        // first pixel is at (18, 18). Only fully opaque pixels are compared, because the others
        // mix with the background.
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if (icon.pixelColor(x, y).alpha() == 255) {
                    ++opaque;
                    same += shot.pixelColor(18 + x, 18 + y) == icon.pixelColor(x, y);
                }
        QCOMPARE(same, opaque);
    }
};

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
