// SPDX-FileCopyrightText: 2026 The Quillowin developers
// SPDX-License-Identifier: MIT
// Tests of the game rules, played through a fake host with scripted deals.
#include "game.h"
#include "support.h"

#include <QString>
#include <QStringList>
#include <QTest>

#include <functional>
#include <vector>

using namespace quillowin;

namespace {

// Records what the rules ask of the window; can run code inside the pause.
class FakeHost : public GameHost {
public:
    // Entries stand in the order of the calls, so a test can compare the whole sequence as well as
    // count calls.
    QStringList calls;
    // Empty unless a test sets it, and then Wait returns at once, so no test spends real time in a
    // pause.
    std::function<void()> duringWait;

    void Wait(double seconds) override
    {
        // The call is logged before the hook runs, so whatever the hook makes the game ask for
        // comes later in the list.
        calls << QStringLiteral("Wait(%1)").arg(seconds);
        if (duringWait)
            duringWait();
    }
    void focusQuit() override { calls << QStringLiteral("focusQuit"); }
};

// A source that yields the given values in turn; the value (c + 0.5) / 8 draws symbol c.
UniformSource script(std::vector<double> values)
{
    // The counter sits behind a shared pointer for two reasons: the lambda is not mutable and
    // could not advance a counter of its own, and copies of the source go on from the same place
    // instead of starting over.
    auto next = std::make_shared<std::size_t>(0);
    return [values = std::move(values), next] {
        Q_ASSERT(*next < values.size());
        return values[(*next)++];
    };
}

// Half a step into the symbol's share of [0, 1), so rounding cannot tip the value into a
// neighbour: with 8 symbols, symbol 3 gives 3.5 / 8 = 0.4375.
double drawOf(int symbol) { return (symbol + 0.5) / kSymbolCount; }

std::vector<double> drawsFor(const std::vector<int> &symbols)
{
    std::vector<double> values;
    for (int s : symbols)
        values.push_back(drawOf(s));
    return values;
}

// Cells 2k and 2k + 1 hold symbol k.
const std::vector<int> pairsLayout{0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7};

// A cell without a symbol becomes -1, which equals no symbol, so a comparison fails instead of
// reading an empty optional.
std::vector<int> dealtSymbols(const GameState &s)
{
    std::vector<int> symbols;
    for (const Cell &cell : s.cells)
        symbols.push_back(cell.symbol ? *cell.symbol : -1);
    return symbols;
}

// The field is a pointer to member, so one loop serves covered, shown and coverEnabled.
bool allCells(const GameState &s, bool Cell::*field, bool value)
{
    for (const Cell &cell : s.cells)
        if (cell.*field != value)
            return false;
    return true;
}

} // namespace

// Each test builds its own host and game, so the tests share no state and can run alone or in any
// order.
class TestRules : public QObject {
    Q_OBJECT

private slots:
    void beforeFirstDeal()
    {
        FakeHost host;
        // The script is empty: a draw made before the first deal would trip the assertion in
        // script().
        Game game(host, script({}));
        const GameState &s = game.state();
        for (const Cell &cell : s.cells) {
            QVERIFY(!cell.symbol);
            QVERIFY(cell.Tag.empty());
            QVERIFY(cell.shown && cell.covered && cell.coverEnabled);
        }
        QCOMPARE(s.picks, 0);
        QCOMPARE(s.matched, 0);
        QCOMPARE(s.elapsed, 0.0);
        QVERIFY(!s.winShown);
    }

    // Qt Test runs this before deal() and then calls deal() once per row. A row holds the random
    // values, the symbols expected in cells 0 to 15, and how often each symbol was drawn, refused
    // draws included.
    void deal_data()
    {
        QTest::addColumn<std::vector<double>>("draws");
        QTest::addColumn<std::vector<int>>("symbols");
        QTest::addColumn<std::vector<int>>("tally");

        QTest::newRow("in pairs") << drawsFor(pairsLayout) << pairsLayout
                                  << std::vector<int>{2, 2, 2, 2, 2, 2, 2, 2};
        // Symbol 0 is drawn five times running: the third to fifth draws are refused but counted.
        std::vector<double> repeats = drawsFor({0, 0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7});
        // 19 draws fill 16 cells, and the tally adds up to 19 as well: 5 for symbol 0 and 2 for
        // each of the seven others.
        QTest::newRow("full symbol redrawn") << repeats << pairsLayout
                                             << std::vector<int>{5, 2, 2, 2, 2, 2, 2, 2};
        // Values at the very ends of [0, 1) map to symbols 0 and 7.
        std::vector<double> edges{0.0, 0.9999999999, 0.0, 0.9999999999, 0.9999999999};
        for (double d : drawsFor({1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6}))
            edges.push_back(d);
        // 17 draws for 16 cells: symbol 7 comes up at the second, fourth and fifth draw. The fifth
        // is refused because 7 already has its two cells, yet it raises the tally to 3.
        QTest::newRow("ends of the range") << edges
                                           << std::vector<int>{0, 7, 0, 7, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6}
                                           << std::vector<int>{2, 2, 2, 2, 2, 2, 2, 3};
    }

    void deal()
    {
        QFETCH(std::vector<double>, draws);
        QFETCH(std::vector<int>, symbols);
        QFETCH(std::vector<int>, tally);
        FakeHost host;
        Game game(host, script(draws));
        game.shuffle();
        const GameState &s = game.state();
        QCOMPARE(dealtSymbols(s), symbols);
        QCOMPARE(std::vector<int>(s.tally.begin(), s.tally.end()), tally);
        for (const Cell &cell : s.cells)
            QCOMPARE(QString::fromStdString(cell.Tag), QString::number(*cell.symbol));
        QVERIFY(allCells(s, &Cell::covered, true));
        QVERIFY(allCells(s, &Cell::shown, true));
        // A deal by itself neither pauses nor moves the focus.
        QVERIFY(host.calls.isEmpty());
    }

    void timeSeededDealsPlaceEverySymbolTwice()
    {
        FakeHost host;
        // Without a script the layout cannot be foretold, so the test checks the one thing that
        // must hold for every deal: two cells per symbol.
        Game game(host);
        for (int round = 0; round < 500; ++round) {
            game.shuffle();
            std::vector<int> count(kSymbolCount);
            // at() throws for a number outside the symbols, including the -1 of an empty cell, so
            // a bad deal cannot write past the vector.
            for (int symbol : dealtSymbols(game.state()))
                ++count.at(symbol);
            QCOMPARE(count, std::vector<int>(kSymbolCount, 2));
        }
    }

    void matchStaysOpenWithoutPause()
    {
        FakeHost host;
        Game game(host, testing::pairsInOrder());
        game.shuffle();
        game.turn(4);
        QCOMPARE(game.state().picks, 1);
        game.turn(5);
        const GameState &s = game.state();
        // Four focus requests and no Wait: a match goes through without a pause.
        QCOMPARE(host.calls, QStringList({"focusQuit", "focusQuit", "focusQuit", "focusQuit"}));
        QCOMPARE(s.matched, 1);
        QCOMPARE(s.picks, 0);
        QVERIFY(!s.cells[4].covered && !s.cells[5].covered);
        QVERIFY(allCells(s, &Cell::coverEnabled, true));
        game.turn(4); // an open tile has no cover to click
        QCOMPARE(s.picks, 0);
    }

    void mismatchShowsBothDuringPauseThenCoversThem()
    {
        FakeHost host;
        Game game(host, testing::pairsInOrder());
        game.shuffle();
        // The reference follows the live state. A copy taken here would still show the fresh deal
        // when the hook looks at it during the pause.
        const GameState &s = game.state();
        int pauses = 0;
        // Runs inside the second turn, before that turn has finished. A failing QVERIFY leaves
        // just this lambda, not the test, so the lines after the turns still run.
        host.duringWait = [&] {
            ++pauses;
            QVERIFY(!s.cells[0].covered);
            QVERIFY(!s.cells[2].covered);
            QCOMPARE(s.picks, 2);
            QVERIFY(allCells(s, &Cell::coverEnabled, false));
            game.turn(7); // a click cannot get through a disabled cover
            QVERIFY(s.cells[7].covered);
        };
        game.turn(0);
        game.turn(2);
        // Proves that the hook ran; otherwise its checks could be skipped unnoticed.
        QCOMPARE(pauses, 1);
        // The pause falls between the second and third focus request, after both tiles are open
        // and before they are covered again.
        QCOMPARE(host.calls, QStringList({"focusQuit", "focusQuit", "Wait(0.22)", "focusQuit", "focusQuit"}));
        QVERIFY(s.cells[0].covered && s.cells[2].covered);
        QCOMPARE(s.picks, 0);
        QCOMPARE(s.matched, 0);
        QVERIFY(allCells(s, &Cell::coverEnabled, true));
    }

    void shuffleDuringPauseStartsAFreshGame()
    {
        FakeHost host;
        Game game(host, testing::pairsInOrder());
        game.shuffle();
        game.turn(0);
        game.turn(1); // a pair, so matched is 1 before the next deal
        for (int t = 0; t < 5; ++t)
            game.tick();
        const GameState &s = game.state();
        // Cells 2 and 4 hold symbols 1 and 2, so the second turn below pauses and this deal
        // happens in the middle of it. When the hook returns, the interrupted turn carries on with
        // a board that is already new.
        host.duringWait = [&] {
            game.shuffle();
            QVERIFY(allCells(s, &Cell::covered, true));
            QCOMPARE(s.matched, 0);
            QCOMPARE(s.elapsed, 0.0);
        };
        game.turn(2);
        game.turn(4);
        // Cleared so that no later pause deals again.
        host.duringWait = nullptr;
        QVERIFY(allCells(s, &Cell::covered, true));
        QVERIFY(allCells(s, &Cell::coverEnabled, true));
        QCOMPARE(s.picks, 0);
        // Cells 6 and 7 are a pair. The count must end at 1, not 2, since the pair found before
        // the deal no longer counts.
        game.turn(6);
        game.turn(7);
        QCOMPARE(s.matched, 1);
    }

    void halfMadePairDoesNotSurviveADeal()
    {
        FakeHost host;
        Game game(host, testing::pairsInOrder());
        game.shuffle();
        game.turn(0); // tag "0" recorded, then the board is dealt again
        game.shuffle();
        const GameState &s = game.state();
        QCOMPARE(s.picks, 0);
        game.turn(1); // also tag "0" in the new deal, but alone it is no pair
        QCOMPARE(s.picks, 1);
        QCOMPARE(s.matched, 0);
        QVERIFY(s.cells[0].covered);
    }

    void eighthPairShowsScore_data()
    {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QString>("score");
        // The score is 1000 minus the ticks, a tick being a tenth of a second: 1000 - 273 = 727.
        // The last row shows that it may fall below zero.
        QTest::newRow("27.3 s") << 273 << "727 Points!\rClick 'Shuffle' to try again...";
        QTest::newRow("100 s") << 1000 << "0 Points!\rClick 'Shuffle' to try again...";
        QTest::newRow("104.5 s") << 1045 << "-45 Points!\rClick 'Shuffle' to try again...";
    }

    void eighthPairShowsScore()
    {
        QFETCH(int, ticks);
        QFETCH(QString, score);
        FakeHost host;
        Game game(host, testing::pairsInOrder());
        game.shuffle();
        for (int t = 0; t < ticks; ++t)
            game.tick();
        const GameState &s = game.state();
        // winShown is checked before every pair, so a win announced after fewer than eight pairs
        // fails here.
        for (std::int16_t i = 0; i < kCellCount; i += 2) {
            QVERIFY(!s.winShown);
            game.turn(i);
            game.turn(static_cast<std::int16_t>(i + 1));
        }
        QCOMPARE(s.matched, 8);
        QVERIFY(s.winShown);
        QCOMPARE(QString::fromStdString(s.scoreText), score);
        QVERIFY(allCells(s, &Cell::covered, false));
        QVERIFY(allCells(s, &Cell::shown, false));
        QVERIFY(allCells(s, &Cell::coverEnabled, true));
        QCOMPARE(s.picks, 0);
        // The last pair: turn, compare, win, compare, turn each hand focus back.
        QCOMPARE(host.calls.mid(host.calls.size() - 5), QStringList(5, "focusQuit"));
        QVERIFY(!host.calls.join(' ').contains("Wait"));

        // The clock runs on after the win, but the score text keeps the value it had when the last
        // pair was made.
        for (int t = 0; t < 50; ++t)
            game.tick();
        QCOMPARE(s.elapsed, ticks + 50.0);
        QCOMPARE(QString::fromStdString(s.scoreText), score);
    }

    void dealAfterWinBringsBoardBack()
    {
        FakeHost host;
        Game game(host, testing::pairsInOrder());
        game.shuffle();
        for (std::int16_t i = 0; i < kCellCount; ++i)
            game.turn(i);
        // Makes elapsed differ from zero, so the check after the deal shows a real reset.
        game.tick();
        game.shuffle();
        const GameState &s = game.state();
        QVERIFY(!s.winShown);
        QVERIFY(allCells(s, &Cell::covered, true));
        QVERIFY(allCells(s, &Cell::shown, true));
        QCOMPARE(s.matched, 0);
        QCOMPARE(s.elapsed, 0.0);
    }
};

// No application object is created: the rules talk to FakeHost and need neither a window nor an
// event loop.
QTEST_APPLESS_MAIN(TestRules)
#include "tst_rules.moc"
