// SPDX-FileCopyrightText: 2026 The Quillowin developers
// SPDX-License-Identifier: MIT
// Tests of the game window's events: play through clicks, the pause, focus, the quit key, the link.
#include "windowtest.h"

#include <QDeadlineTimer>
#include <QLabel>
#include <QTimer>
#include <QUrl>

#include <functional>

using namespace quillowin;
using testing::ShownWindow;

class TestGameEvents : public QObject {
    Q_OBJECT

    std::unique_ptr<ShownWindow> w;

    QTimer *timer(const char *name) { return w->child<QTimer>(QString::fromLatin1(name)); }
    void click(QWidget *widget) { QTest::mouseClick(widget, Qt::LeftButton); }
    void click(const char *name) { click(w->child(QString::fromLatin1(name))); }
    void space() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); }

    // Turns cells a and b, two different symbols; `during` runs inside the pause, which then ends
    // as if its timer had fired.
    void mismatch(int a, int b, const std::function<void()> &during)
    {
        bool ran = false;
        click(w->cover(a));
        QTimer::singleShot(0, this, [&] {
            ran = true;
            during();
            w->window.Timer1_Timer();
        });
        click(w->cover(b));
        QVERIFY(ran);
    }

private slots:
    void init()
    {
        w = std::make_unique<ShownWindow>();
        QVERIFY(QTest::qWaitForWindowActive(&w->window));
    }
    void cleanup() { w.reset(); }

    void spaceRightAfterStartEnds()
    {
        QCOMPARE(w->focused(), QStringLiteral("dummy"));
        space();
        QCOMPARE(w->endings, 1);
    }

    void tabThenSpaceTurnsBottomLeftCell()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(w->focused(), QStringLiteral("cover0"));
        space();
        QCOMPARE(w->endings, 0);
        QVERIFY(!w->cover(0)->isVisible());
        QVERIFY(w->tile(0)->isVisible());
        QCOMPARE(w->window.state().picks, 1);
        QCOMPARE(w->focused(), QStringLiteral("dummy"));
    }

    void matchByMouse()
    {
        click(w->cover(6));
        QCOMPARE(w->focused(), QStringLiteral("dummy"));
        click(w->cover(7));
        QCOMPARE(w->window.state().matched, 1);
        QVERIFY(!w->cover(6)->isVisible() && !w->cover(7)->isVisible());
        QVERIFY(!timer("Timer1")->isActive());
        QCOMPARE(w->focused(), QStringLiteral("dummy"));
        for (int i = 0; i < 16; ++i)
            QVERIFY(w->cover(i)->isEnabled());
    }

    void mismatchPausesWithBothShown()
    {
        mismatch(0, 2, [&] {
            QTimer *pause = timer("Timer1");
            QVERIFY(pause->isActive());
            QCOMPARE(pause->interval(), 220);
            QVERIFY(!w->cover(0)->isVisible() && !w->cover(2)->isVisible());
            for (int i = 0; i < 16; ++i)
                QVERIFY(!w->cover(i)->isEnabled());
            click(w->cover(5)); // a disabled cover takes no click
            QVERIFY(w->cover(5)->isVisible());
            QCOMPARE(w->focused(), QStringLiteral("dummy"));
            w->window.Timer2_Timer(); // the clock goes on during the pause
        });
        QVERIFY(w->cover(0)->isVisible() && w->cover(2)->isVisible());
        for (int i = 0; i < 16; ++i)
            QVERIFY(w->cover(i)->isEnabled());
        QCOMPARE(w->window.state().picks, 0);
        QCOMPARE(w->window.state().elapsed, 1.0);
        QCOMPARE(w->focused(), QStringLiteral("dummy"));
    }

    // No shortcut here: the real Timer1 must end the pause, whatever is clicked during it. A pause
    // that would never end is cut short after a few seconds and reported.
    void pauseEndsByItsOwnTimer_data()
    {
        QTest::addColumn<QString>("during");
        QTest::newRow("nothing") << QString();
        QTest::newRow("Shuffle") << "lblgo";
        QTest::newRow("About...") << "lblabout";
        QTest::newRow("web link") << "Label1";
    }
    void pauseEndsByItsOwnTimer()
    {
        QFETCH(QString, during);
        testing::OpenRequests recorder;
        QTimer *pause = timer("Timer1");
        QString stuck;
        const auto rescue = [&](const QString &why) {
            stuck = why;
            w->window.Timer1_Timer();
        };
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, this, [&] { rescue(QStringLiteral("the pause did not end within 5 s")); });

        click(w->cover(0));
        QTimer::singleShot(0, this, [&] {
            if (!during.isEmpty())
                click(w->child(during));
            if (!pause->isActive())
                rescue(QStringLiteral("the pause's timer Timer1 stopped after a click on %1 during the pause").arg(during));
        });
        watchdog.start(5000);
        click(w->cover(2)); // returns once the pause is over
        QVERIFY2(stuck.isEmpty(), qPrintable(stuck));
        for (int i = 0; i < 16; ++i)
            QVERIFY2(w->cover(i)->isVisible() && w->cover(i)->isEnabled(), qPrintable(QStringLiteral("cover%1").arg(i)));
        QCOMPARE(w->window.state().picks, 0);
    }

    // Shuffle hands the space bar back to the quit button, also when Tab had moved it onto a cover.
    void shuffleGivesFocusBack()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(w->focused(), QStringLiteral("cover0"));
        click("lblgo");
        QCOMPARE(w->focused(), QStringLiteral("dummy"));
        space();
        QCOMPARE(w->endings, 1);
    }

    void spaceDuringPauseEnds()
    {
        mismatch(1, 3, [&] { space(); });
        QCOMPARE(w->endings, 1);
    }

    void shuffleDuringPause()
    {
        for (int t = 0; t < 30; ++t)
            w->window.Timer2_Timer();
        click(w->cover(10));
        click(w->cover(11));
        QCOMPARE(w->window.state().matched, 1);
        mismatch(0, 2, [&] {
            click("lblgo");
            for (int i = 0; i < 16; ++i)
                QVERIFY(w->cover(i)->isVisible());
            QCOMPARE(w->window.state().elapsed, 0.0);
            QCOMPARE(w->window.state().matched, 0);
        });
        for (int i = 0; i < 16; ++i)
            QVERIFY(w->cover(i)->isVisible() && w->cover(i)->isEnabled());
        QCOMPARE(w->window.state().picks, 0);
        click(w->cover(4));
        click(w->cover(5));
        QCOMPARE(w->window.state().matched, 1);
    }

    // The real clock, left running: it must count by itself. (Its accuracy is the benchmarks' affair.)
    void clockRunsByItself()
    {
        const ShownWindow live(true);
        QTimer *clock = live.child<QTimer>(QStringLiteral("Timer2"));
        QVERIFY(clock->isActive());
        QCOMPARE(clock->interval(), 100);
        QCOMPARE(clock->timerType(), Qt::PreciseTimer);
        // Three ticks are due in 0.3 s; 5 s allow for a loaded machine. (QTRY_* would wait three
        // times as long before it reports.)
        const QDeadlineTimer deadline(5000);
        while (live.window.state().elapsed < 3 && !deadline.hasExpired())
            QTest::qWait(20);
        QVERIFY2(live.window.state().elapsed >= 3,
                 "the game clock did not count in 5 s: Timer2 runs but does not reach Timer2_Timer");
    }

    void wholeGameThenShuffle()
    {
        for (int t = 0; t < 1045; ++t)
            w->window.Timer2_Timer();
        mismatch(0, 15, [] {});
        for (int i = 0; i < 16; ++i)
            click(w->cover(i));
        auto *score = w->child<QLabel>("winlabel");
        QVERIFY(score->isVisible());
        QCOMPARE(score->text(), QStringLiteral("-45 Points!\nClick 'Shuffle' to try again..."));
        QCOMPARE(w->focused(), QStringLiteral("dummy"));
        for (int t = 0; t < 100; ++t)
            w->window.Timer2_Timer();
        QCOMPARE(score->text(), QStringLiteral("-45 Points!\nClick 'Shuffle' to try again..."));

        click("lblgo");
        QVERIFY(!score->isVisible() && !w->child("youscored")->isVisible() && !w->child("Shape3")->isVisible());
        QCOMPARE(w->window.state().elapsed, 0.0);
        for (int i = 0; i < 16; ++i)
            QVERIFY(w->cover(i)->isVisible() && w->tile(i)->isVisible());
        QCOMPARE(w->focused(), QStringLiteral("dummy"));
    }

    void labelsLeaveFocusAlone()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        click("Label1");
        click("lblabout");
        QCOMPARE(w->window.aboutWindow()->isVisible(), true);
        w->window.aboutWindow()->close();
        QCOMPARE(w->child("cover0")->hasFocus(), true);
    }

    void quitLabelEnds()
    {
        click("lblquit");
        QCOMPARE(w->endings, 1);
    }

    void linkOpensAddressOnce()
    {
        testing::OpenRequests recorder;
        const GameState before = w->window.state();
        click("Label1");
        QCOMPARE(recorder.opened, QList<QUrl>{testing::webUrl()});
        QCOMPARE(w->window.state().elapsed, before.elapsed);
        QCOMPARE(w->window.state().picks, before.picks);
        QCOMPARE(w->endings, 0);
    }

    // Closing the window during the pause: the judging finishes on the closed window without
    // showing it again, and the window can then be destroyed cleanly.
    void closeDuringPause()
    {
        timer("Timer2")->start();
        mismatch(0, 2, [&] { w->window.close(); });
        QVERIFY(!w->window.isVisible());
        QVERIFY(!timer("Timer2")->isActive());
        QCOMPARE(w->window.state().picks, 0);
        QCoreApplication::processEvents();
        QVERIFY(!w->window.isVisible());
        w.reset();
    }
};

QTEST_MAIN(TestGameEvents)
#include "tst_gameevents.moc"
