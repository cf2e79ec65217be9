// SPDX-FileCopyrightText: 2026 The Quillowin developers
// SPDX-License-Identifier: MIT
// The game window: the board, the commands and the web link, wired to the game rules.
#pragma once

#include "aboutwindow.h"
#include "game.h"
#include "look.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QEventLoop;
class QPushButton;

namespace quillowin::ui {

class Announcer;
class Label;
class Line;
class Picture;
class Shape;

class GameWindow : public QWidget, public GameHost {
    Q_OBJECT
public:
    explicit GameWindow(UniformSource draw = timeSeededSource(), QWidget *parent = nullptr);
    ~GameWindow() override;

    const GameState &state() const { return game.state(); }
    AboutWindow *aboutWindow() const { return about; }

    // How the program ends on Quit or the space bar; by default the process exits at once with
    // status 0. Tests put an observer here.
    void setEnding(std::function<void()> ending);

    // GameHost
    void Wait(double seconds) override;
    void focusQuit() override;

    // Event handlers, one per control event.
    void Form_Load();
    void Timer2_Timer();
    void Timer1_Timer();
    void cover_Click(int Index);
    void dummy_Click();
    void lblgo_Click();
    void lblabout_Click();
    void lblquit_Click();
    void Label1_Click();

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Construction, by region of the window.
    void makeBoard();
    void makeCommandPanel();
    void makeWinDisplay();
    void makeButtons();
    void makeAnnouncer();
    void stackControls();
    void makeTimers();
    void showPictures(const GamePictures &pictures);

    void mirror();
    void announceTurn();
    void endProgram();

    Game game;
    std::function<void()> ending;
    QImage background;

    QWidget *clientArea = nullptr; // holds every control
    QPushButton *dummy = nullptr;
    std::array<QPushButton *, kCellCount> cover{};
    std::array<Picture *, kCellCount> tile{};
    std::array<Picture *, kSymbolCount> store{};
    Label *winlabel = nullptr;
    Label *youscored = nullptr;
    bool youscoredSized = false;
    Label *lblgo = nullptr;
    Label *lblabout = nullptr;
    Label *lblquit = nullptr;
    Label *Label1 = nullptr;
    Label *Label2 = nullptr;
    Line *Line1 = nullptr;
    Line *Line2 = nullptr;
    Line *Line3 = nullptr;
    Shape *Shape1 = nullptr;
    Shape *Shape2 = nullptr;
    Shape *Shape3 = nullptr;
    Announcer *announcer = nullptr;

    QTimer *Timer1 = nullptr;
    QTimer *Timer2 = nullptr;
    QEventLoop *pause = nullptr;
    QPointer<AboutWindow> about;
    // The cover just clicked, until what it revealed has been announced.
    struct Turning {
        int cell;
        std::int16_t matchedBefore;
    };
    std::optional<Turning> turning;
};

// Where cell i lies on the board, in pixels of the client area (the cells run in a spiral).
QPoint cellPosition(int cell);

} // namespace quillowin::ui
