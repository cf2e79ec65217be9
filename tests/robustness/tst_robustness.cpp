// SPDX-FileCopyrightText: 2026 The Quillowin developers
// SPDX-License-Identifier: MIT
// Robustness: a seeded random-event driver over both windows, checking the game's invariants after every event.
#include "aboutwindow.h"
#include "gamewindow.h"
#include "windowtest.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <random>

using namespace quillowin;
using quillowin::ui::AboutWindow;
using quillowin::ui::GameWindow;

namespace {

int liveWidgets()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return static_cast<int>(QApplication::allWidgets().size());
}

int liveObjects()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int count = static_cast<int>(qApp->findChildren<QObject *>().size());
    for (QWidget *top : QApplication::topLevelWidgets())
        count += 1 + static_cast<int>(top->findChildren<QObject *>().size());
    return count;
}

QList<AboutWindow *> aboutWindows()
{
    QList<AboutWindow *> found;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *about = qobject_cast<AboutWindow *>(top))
            found << about;
    return found;
}

quint64 seedFromEnvironment()
{
    bool ok = false;
    const quint64 seed = qEnvironmentVariable("QUILLOWIN_SEED").toULongLong(&ok);
    return ok ? seed : std::random_device{}() * 4294967296ULL + std::random_device{}();
}

int eventCountFromEnvironment()
{
    bool ok = false;
    const int count = qEnvironmentVariableIntValue("QUILLOWIN_EVENTS", &ok);
    return ok && count > 0 ? count : 20000;
}

// Plays random events at one game window and its About window. Events go to the real widgets;
// a mismatch's pause is a nested event loop, and the driver keeps playing inside it until one of
// its events ends the pause.
class Driver {
public:
    Driver(quint64 seed, int events) : rng(seed), remaining(events)
    {
        pauseHook.setSingleShot(true);
        pauseHook.setInterval(0);
        QObject::connect(&pauseHook, &QTimer::timeout, [this] { insidePause(); });
        // Once the driver has left a pause, its loop must return at once; if it runs on, nothing
        // would ever end it.
        pauseWatch.setSingleShot(true);
        pauseWatch.setInterval(5000);
        QObject::connect(&pauseWatch, &QTimer::timeout, [this] {
            fail(QStringLiteral("a pause did not end: its event loop ran on for 5 s after its events"));
            window->Timer1_Timer();
        });
        newWindow();
    }

    // Returns the first broken invariant, with the events that led to it, or nothing.
    std::optional<QString> run()
    {
        drive(false);
        return failure;
    }

    int wins = 0;
    int pauses = 0;
    int endings = 0;

private:
    enum class Kind { Cover, PartnerCover, Shuffle, About, Quit, Link, Anywhere, Key, Tick, PauseEnd,
                      AboutOk, AboutKey, AboutBanner, CloseAbout, CloseGame, Events };
    struct Weighted {
        Kind kind;
        int weight;
        const char *name;
    };
    static constexpr std::array<Weighted, 16> kEvents{{
        {Kind::Cover, 30, "cover"},
        {Kind::PartnerCover, 20, "partner cover"},
        {Kind::Shuffle, 1, "Shuffle"},
        {Kind::About, 3, "About..."},
        {Kind::Quit, 2, "Quit"},
        {Kind::Link, 1, "web link"},
        {Kind::Anywhere, 4, "click anywhere"},
        {Kind::Key, 12, "key"},
        {Kind::Tick, 12, "Timer2 tick"},
        {Kind::PauseEnd, 6, "Timer1"},
        {Kind::AboutOk, 2, "OK"},
        {Kind::AboutKey, 2, "key in About"},
        {Kind::AboutBanner, 1, "banner"},
        {Kind::CloseAbout, 2, "About's close box"},
        {Kind::CloseGame, 1, "game's close box"},
        {Kind::Events, 3, "process events"},
    }};

    void newWindow()
    {
        window.reset(); // a closed window is only replaced outside any pause
        window = std::make_unique<GameWindow>(testing::seededDeal(rng()));
        window->setEnding([this] { ++endings; });
        // The driver is the clock: Timer2's ticks come only as events, so a seed replays exactly.
        window->findChild<QTimer *>(QStringLiteral("Timer2"))->stop();
        pauseTimer = window->findChild<QTimer *>(QStringLiteral("Timer1"));
        window->show();
        window->activateWindow();
        shownScore.reset();
    }

    int uniform(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

    Kind pick()
    {
        int total = 0;
        for (const auto &e : kEvents)
            total += e.weight;
        int r = uniform(total);
        for (const auto &e : kEvents) {
            if (r < e.weight)
                return e.kind;
            r -= e.weight;
        }
        return Kind::Tick;
    }

    QPushButton *cover(int i) const
    {
        return window->findChild<QPushButton *>(QStringLiteral("cover%1").arg(i));
    }

    // Clicks where a player would: on whatever control is topmost at that point of the window.
    void clickAt(QWidget *top, QPoint at)
    {
        QWidget *target = top->childAt(at);
        if (!target)
            target = top;
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(top, at));
    }
    void clickControl(QWidget *top, const char *name)
    {
        auto *control = top->findChild<QWidget *>(QString::fromLatin1(name));
        clickAt(top, control->geometry().center());
    }
    void clickCell(int cell) { clickAt(window.get(), ui::cellPosition(cell) + QPoint(1 + uniform(31), 1 + uniform(31))); }

    void pressKey(QWidget *top)
    {
        static constexpr std::array<Qt::Key, 10> keys{Qt::Key_Space, Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter,
                                                      Qt::Key_Tab,   Qt::Key_Backtab, Qt::Key_Escape, Qt::Key_Left,
                                                      Qt::Key_Down,  Qt::Key_A};
        QWidget *target = top->focusWidget() ? top->focusWidget() : top;
        QTest::keyClick(target, keys[uniform(static_cast<int>(keys.size()))]);
    }

    QWidget *activeTop() const
    {
        QWidget *active = QApplication::activeWindow();
        return active ? active : window.get();
    }

    // One event; returns its description for the failure report.
    QString play(Kind kind, bool inPause)
    {
        QString what = QString::fromLatin1(kEvents[static_cast<int>(kind)].name);
        AboutWindow *about = window->aboutWindow();
        switch (kind) {
        case Kind::Cover: {
            const int cell = uniform(kCellCount);
            what += QStringLiteral(" %1").arg(cell);
            clickCell(cell);
            break;
        }
        case Kind::PartnerCover: {
            // The partner of the turned tile, so that whole games get played and won.
            const GameState &s = window->state();
            int cell = uniform(kCellCount);
            if (s.picks == 1 && s.pickindex[0])
                for (int i = 0; i < kCellCount; ++i)
                    if (i != *s.pickindex[0] && s.cells[i].symbol == s.cells[*s.pickindex[0]].symbol)
                        cell = i;
            what += QStringLiteral(" %1").arg(cell);
            clickCell(cell);
            break;
        }
        case Kind::Shuffle:
            clickControl(window.get(), "lblgo");
            break;
        case Kind::About:
            clickControl(window.get(), "lblabout");
            break;
        case Kind::Quit:
            clickControl(window.get(), "lblquit");
            break;
        case Kind::Link:
            clickControl(window.get(), "Label1");
            break;
        case Kind::Anywhere:
            clickAt(window.get(), QPoint(uniform(window->width()), uniform(window->height())));
            break;
        case Kind::Key:
            pressKey(activeTop());
            break;
        case Kind::Tick:
            window->Timer2_Timer();
            break;
        case Kind::PauseEnd:
            window->Timer1_Timer();
            break;
        case Kind::AboutOk:
            if (about)
                clickControl(about, "cmdOK");
            break;
        case Kind::AboutKey:
            if (about)
                pressKey(about);
            break;
        case Kind::AboutBanner:
            if (about)
                clickControl(about, "Image1");
            break;
        case Kind::CloseAbout:
            if (about)
                about->close();
            break;
        case Kind::CloseGame:
            window->close();
            break;
        case Kind::Events:
            // Outside a pause no timer is due, so this replays the same; inside one, Timer1 could
            // come due by wall time, so only posted events are delivered there.
            if (inPause)
                QCoreApplication::sendPostedEvents();
            else
                QCoreApplication::processEvents();
            break;
        }
        // Between two input events the event loop runs, and with it deferred deletions.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return what;
    }

    // A pause is on while its timer runs; Timer1_Timer() and the close box both stop it.
    bool inPause() const { return pauseTimer->isActive(); }

    static bool mayEnd(Kind kind) { return kind == Kind::Key || kind == Kind::Quit || kind == Kind::Anywhere; }

    void drive(bool nested)
    {
        while (remaining > 0 && !failure) {
            if (nested && !inPause())
                return; // this pause is over: let its loop return
            if (!nested && !window->isVisible())
                newWindow(); // the closed window's program would have ended; start another
            --remaining;
            const int endingsBefore = endings, attributedBefore = attributed;
            if (!nested)
                pauseHook.start(); // fires only if this event enters a pause's event loop
            const Kind kind = pick();
            // The entry is made before the event, so that the events of its pause follow it.
            const std::size_t entry = logStart + log.size();
            log.emplace_back();
            const QString what = play(kind, nested);
            pauseHook.stop();
            if (!nested)
                pauseWatch.stop();
            log[entry - logStart] = (nested ? QStringLiteral("  in the pause: ") : QString()) + what;
            for (; !nested && log.size() > 40; ++logStart)
                log.pop_front();
            // Endings of the events played inside this one's pause are theirs, not this one's.
            const int own = (endings - endingsBefore) - (attributed - attributedBefore);
            attributed += own;
            if (own > 0 && !mayEnd(kind))
                fail(QStringLiteral("the program ended on %1").arg(what));
            check();
        }
    }

    void insidePause()
    {
        if (!inPause())
            return;
        ++pauses;
        drive(true);
        if (inPause())
            window->Timer1_Timer(); // out of events: end it as its timer would
        pauseWatch.start();
    }

    void fail(const QString &message)
    {
        if (failure)
            return;
        QString report = message + QStringLiteral("\nlast events, oldest first:");
        for (const QString &e : log)
            report += QStringLiteral("\n  ") + e;
        failure = report;
    }

    void check()
    {
        if (failure)
            return;
        const GameState &s = window->state();

        std::array<int, kSymbolCount> onCells{};
        for (const Cell &cell : s.cells) {
            if (!cell.symbol || *cell.symbol < 0 || *cell.symbol >= kSymbolCount)
                return fail(QStringLiteral("a cell holds no valid symbol"));
            ++onCells[*cell.symbol];
        }
        for (int k = 0; k < kSymbolCount; ++k)
            if (onCells[k] != 2)
                return fail(QStringLiteral("symbol %1 lies on %2 cells").arg(k).arg(onCells[k]));

        bool clickable = false;
        int enabled = 0;
        for (int i = 0; i < kCellCount; ++i) {
            QPushButton *c = cover(i);
            if (c->isHidden() != !s.cells[i].covered)
                return fail(QStringLiteral("cover %1 is %2 but its cell is %3")
                                .arg(i)
                                .arg(c->isHidden() ? "hidden" : "shown", s.cells[i].covered ? "covered" : "open"));
            enabled += c->isEnabled();
            clickable = clickable || (!c->isHidden() && c->isEnabled());
        }
        if (clickable && s.picks != 0 && s.picks != 1)
            return fail(QStringLiteral("picks is %1 while a cover can be clicked").arg(s.picks));
        if (enabled != (s.picks == 2 ? 0 : kCellCount))
            return fail(QStringLiteral("%1 covers enabled with picks %2").arg(enabled).arg(s.picks));

        int openPairs = 0;
        for (int k = 0; k < kSymbolCount; ++k) {
            int open = 0;
            for (int i = 0; i < kCellCount; ++i)
                open += *s.cells[i].symbol == k && cover(i)->isHidden();
            openPairs += open == 2;
        }
        if (s.matched < 0 || s.matched > 8 || s.matched != openPairs)
            return fail(QStringLiteral("matched is %1 with %2 pairs open").arg(s.matched).arg(openPairs));

        const QList<AboutWindow *> abouts = aboutWindows();
        if (abouts.size() > 1)
            return fail(QStringLiteral("%1 About windows").arg(abouts.size()));

        auto *score = window->findChild<QLabel *>(QStringLiteral("winlabel"));
        if (s.winShown != !score->isHidden())
            return fail(QStringLiteral("the score's visibility does not follow the win"));
        if (!s.winShown) {
            shownScore.reset();
        } else if (!shownScore) {
            shownScore = score->text();
            ++wins;
        } else if (score->text() != *shownScore) {
            return fail(QStringLiteral("the score changed from \"%1\" to \"%2\" after the win")
                            .arg(*shownScore, score->text()));
        }
    }

    std::mt19937_64 rng;
    int remaining;
    int attributed = 0;
    QTimer pauseHook;
    QTimer pauseWatch;
    std::unique_ptr<GameWindow> window;
    QTimer *pauseTimer = nullptr;
    std::optional<QString> shownScore;
    std::optional<QString> failure;
    std::deque<QString> log;
    std::size_t logStart = 0; // how many entries have left the front of the log
};

} // namespace

class TestRobustness : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::OpenRequests> requests; // so that no browser is started

    static inline QtMessageHandler forward = nullptr;
    // The offscreen platform says this on every About window raised; nothing else is dropped.
    static void quietRaise(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (message != QLatin1String("This plugin does not support raise()"))
            forward(type, context, message);
    }

private slots:
    void initTestCase()
    {
        forward = qInstallMessageHandler(quietRaise);
        // A closed game window stands for a program that ended; the driver then starts another.
        QApplication::setQuitOnLastWindowClosed(false);
        requests = std::make_unique<testing::OpenRequests>();
    }
    void cleanupTestCase()
    {
        qInstallMessageHandler(forward);
        requests.reset();
    }

    void randomEvents()
    {
        const quint64 seed = seedFromEnvironment();
        const int events = eventCountFromEnvironment();
        Driver driver(seed, events);
        const std::optional<QString> failure = driver.run();
        if (failure)
            QFAIL(qPrintable(QStringLiteral("seed %1 (repeat with QUILLOWIN_SEED=%1): %2").arg(seed).arg(*failure)));
        qInfo("seed %llu: %d events, %d pauses, %d wins, %d endings", seed, events, driver.pauses, driver.wins,
              driver.endings);
        // Without these a full run would not have reached the states that matter.
        if (events >= 20000)
            QVERIFY2(driver.pauses > 0 && driver.wins > 0, qPrintable(QStringLiteral("seed %1").arg(seed)));
    }

    void aboutCycles_data()
    {
        QTest::addColumn<bool>("inPause");
        QTest::addRow("idle") << false;
        QTest::addRow("during the pause") << true;
    }
    // 500 About windows opened and closed, each way of closing in turn: none outlives its close.
    void aboutCycles()
    {
        QFETCH(bool, inPause);
        GameWindow window(testing::pairsInOrder());
        window.setEnding([] {});
        window.show();
        auto *lblabout = window.findChild<QWidget *>(QStringLiteral("lblabout"));

        const auto cycle = [&](int i) {
            QTest::mouseClick(lblabout, Qt::LeftButton);
            AboutWindow *about = window.aboutWindow();
            QVERIFY(about && about->isVisible());
            QPointer<AboutWindow> watch = about;
            switch (i % 4) {
            case 0: QTest::mouseClick(about->findChild<QWidget *>(QStringLiteral("cmdOK")), Qt::LeftButton); break;
            case 1: QTest::keyClick(about, Qt::Key_Return); break;
            case 2: QTest::keyClick(about, Qt::Key_Escape); break;
            case 3: about->close(); break;
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!watch);
        };

        int widgetsBefore = 0, objectsBefore = 0, widgetsAfter = 0, objectsAfter = 0;
        const auto cycles = [&] {
            cycle(0); // the first About window may create what Qt keeps for the rest of the run
            widgetsBefore = liveWidgets();
            objectsBefore = liveObjects();
            for (int i = 1; i < 500 && !QTest::currentTestFailed(); ++i)
                cycle(i);
            widgetsAfter = liveWidgets();
            objectsAfter = liveObjects();
        };
        if (inPause) {
            // Cells 0 and 2 differ; the cycles run inside the pause, which then ends as its timer would.
            QTest::mouseClick(window.findChild<QWidget *>(QStringLiteral("cover0")), Qt::LeftButton);
            QTimer::singleShot(0, &window, [&] {
                QCOMPARE(window.state().picks, 2);
                cycles();
                window.Timer1_Timer();
            });
            QTest::mouseClick(window.findChild<QWidget *>(QStringLiteral("cover2")), Qt::LeftButton);
            QCOMPARE(window.state().picks, 0);
        } else {
            cycles();
        }
        QCOMPARE(widgetsAfter, widgetsBefore);
        QCOMPARE(objectsAfter, objectsBefore);
    }
};

QTEST_MAIN(TestRobustness)
#include "tst_robustness.moc"
