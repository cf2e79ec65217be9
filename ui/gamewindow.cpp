// SPDX-FileCopyrightText: 2026 The Quillowin developers
// SPDX-License-Identifier: MIT
// The game window: the board, the commands and the web link, wired to the game rules.
#include "gamewindow.h"

#include "aboutwindow.h"
#include "accessibility.h"
#include "look.h"
#include "quillowin_config.h"
#include "widgets.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QPainter>
#include <QPushButton>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <vector>

namespace quillowin::ui {

namespace {

// Column and row of each cell: along the bottom from the left, up the right side, back along the
// top, down the left side, then inward.
constexpr std::array<std::array<int, 2>, kCellCount> kCellGrid{{
    {0, 3}, {1, 3}, {2, 3}, {3, 3}, {3, 2}, {3, 1}, {3, 0}, {2, 0},
    {1, 0}, {0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}, {1, 1},
}};
// Geometry of the client area, in pixels.
constexpr QSize kClientSize(185, 251);
constexpr QPoint kBoardOrigin(20, 20); // the top-left cell
constexpr int kCellPitch = 36;         // a 33-pixel cell and a 3-pixel gap
constexpr QSize kCellSize(33, 33);
constexpr int kBorderWidth = 6;        // of the frame, the panel and the dividers
constexpr QRect kBoardFrame(8, 8, 169, 165);
constexpr QRect kOverlayArea(20, 20, 141, 141);
constexpr QRect kPanel(12, 172, 161, 73);
constexpr QPoint kShuffleAt(20, 184);
constexpr QPoint kAboutAt(76, 184);
constexpr QPoint kQuitAt(136, 184);
constexpr QLine kCommandsUnderline(12, 208, 172, 208);
constexpr QLine kShuffleAboutDivider(64, 208, 64, 172);
constexpr QLine kAboutQuitDivider(120, 208, 120, 172);
constexpr QPoint kLinkAt(36, 210);
constexpr QRect kSlogan(16, 224, 153, 13);
constexpr QPoint kYouScoredAt(36, 36);
constexpr QRect kScoreLine(20, 72, 141, 81);
// The room each text has, up to the next divider, border or control: texts shrink to fit it when
// the interface font is wider than the one the window is designed for.
constexpr int kHalfBorder = kBorderWidth / 2;
constexpr int kPanelInnerRight = kPanel.right() + 1 - kBorderWidth;
constexpr int kCommandsBottom = kCommandsUnderline.y1() - kHalfBorder;
constexpr QSize kShuffleRoom(kShuffleAboutDivider.x1() - kHalfBorder - kShuffleAt.x(), kCommandsBottom - kShuffleAt.y());
constexpr QSize kAboutRoom(kAboutQuitDivider.x1() - kHalfBorder - kAboutAt.x(), kCommandsBottom - kAboutAt.y());
constexpr QSize kQuitRoom(kPanelInnerRight - kQuitAt.x(), kCommandsBottom - kQuitAt.y());
constexpr QSize kLinkRoom(kPanelInnerRight - kLinkAt.x(), kSlogan.top() - kLinkAt.y());
// The slogan is centred on a line a little wider than the panel's inside: its text keeps within that.
constexpr QSize kSloganRoom(kPanelInnerRight - (kPanel.left() + kBorderWidth), kSlogan.height());
constexpr QSize kYouScoredRoom(kOverlayArea.right() + 1 - kYouScoredAt.x(), kScoreLine.top() - kYouScoredAt.y());
// Outside the client area, so never seen.
constexpr QRect kDummy(452, 312, 33, 33);
constexpr QPoint kStoreOrigin(276, 64);
constexpr int kStorePitch = 36;
constexpr QSize kStoreSize(36, 36);

constexpr qreal kScoreFontSize = 13.5; // points, of both score lines

constexpr int kClockInterval = 100; // ms: one tick is a tenth of a second

const QColor kBoardTeal(0, 128, 128);
const QColor kPanelGreen(192, 255, 192);
const QColor kOverlay(0, 64, 64);
const QColor kLinkBlue(0, 0, 255);
const QColor kYouScoredColour(255, 224, 192);
const QColor kScoreColour(255, 192, 128);

Label *makeLabel(QWidget *parent, const char *name, QPoint at, const QString &caption)
{
    auto *label = new Label(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setCaption(caption);
    label->move(at);
    label->adjustSize();
    return label;
}

// Shrinks a label sized to its text until it fits its room.
void fitToRoom(Label *label, QSize room)
{
    fitText(label, room);
    label->adjustSize();
}

void setTextColour(QWidget *widget, QColor colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// The boss key's promise: the process is gone at once, running nothing more of the program.
void endAtOnce()
{
    std::fflush(nullptr);
    std::_Exit(0);
}

QString cellDescription(int cell)
{
    return QStringLiteral("Cell %1 of 16, row %2, column %3")
        .arg(cell + 1)
        .arg(kCellGrid[cell][1] + 1)
        .arg(kCellGrid[cell][0] + 1);
}

} // namespace

QPoint cellPosition(int cell)
{
    return kBoardOrigin + QPoint(kCellPitch * kCellGrid[cell][0], kCellPitch * kCellGrid[cell][1]);
}

GameWindow::GameWindow(UniformSource draw, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint),
      game(*this, std::move(draw)), ending(endAtOnce)
{
    // The font set-up takes longest; it runs on a thread of its own while the controls without
    // text are made, and the first text waits for it. The pictures are decoded on another.
    startInstallingLook();
    auto pictures = std::async(std::launch::async, gamePictures);
    installAccessibility();
    setObjectName(QStringLiteral("cover"));
    setWindowTitle(QStringLiteral("The Quillowin"));
    setWindowIcon(applicationIcon());
    setFixedSize(kClientSize);
    setPalette(classicPalette());

    // Every control lives in the client area, which clips them: whatever size a window manager
    // forces on the window, nothing outside 185 x 251 shows, and the quit button and the store,
    // placed beyond it, are never drawn or under the mouse.
    clientArea = new QWidget(this);
    clientArea->setObjectName(QStringLiteral("clientArea"));
    clientArea->setGeometry(QRect(QPoint(0, 0), kClientSize));

    makeBoard();
    makeButtons();
    makeTimers();
    setFont(interfaceFont(8.25)); // waits for the font set-up; the controls made so far inherit it
    makeCommandPanel();
    makeWinDisplay();
    makeAnnouncer();
    stackControls();
    showPictures(pictures.get()); // the deal takes its pictures from the store

    Form_Load();
    dummy->setFocus();
}

void GameWindow::makeBoard()
{
    Shape1 = new Shape(clientArea, kBoardTeal, kBorderWidth);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(kBoardFrame);
    for (int i = 0; i < kCellCount; ++i) {
        auto *cell = new Picture(clientArea);
        cell->setObjectName(QStringLiteral("tile%1").arg(i));
        cell->setProperty("Index", i);
        cell->setGeometry(QRect(cellPosition(i), kCellSize));
        cell->setAccessibleDescription(cellDescription(i));
        tile[i] = cell;
    }
    // The store sits outside the client area: it holds the pictures and is never seen.
    for (int i = 0; i < kSymbolCount; ++i) {
        auto *picture = new Picture(clientArea);
        picture->setObjectName(QStringLiteral("store%1").arg(i));
        picture->setProperty("Index", i);
        picture->setProperty("Tag", QString::fromStdString(symbolTag(i)));
        picture->setFrameStyle(QFrame::Box | QFrame::Plain);
        picture->setLineWidth(1);
        picture->setGeometry(QRect(kStoreOrigin + QPoint(kStorePitch * (i % 4), kStorePitch * (i / 4)), kStoreSize));
        leaveOutOfAccessibleTree(picture);
        store[i] = picture;
    }
}

void GameWindow::makeCommandPanel()
{
    Shape2 = new Shape(clientArea, kPanelGreen, kBorderWidth);
    Shape2->setObjectName(QStringLiteral("Shape2"));
    Shape2->setGeometry(kPanel);
    lblgo = makeLabel(clientArea, "lblgo", kShuffleAt, QStringLiteral("Shuffle"));
    fitToRoom(lblgo, kShuffleRoom);
    lblabout = makeLabel(clientArea, "lblabout", kAboutAt, QStringLiteral("About..."));
    fitToRoom(lblabout, kAboutRoom);
    lblquit = makeLabel(clientArea, "lblquit", kQuitAt, QStringLiteral("Quit"));
    fitToRoom(lblquit, kQuitRoom);
    for (Label *command : {lblgo, lblabout, lblquit})
        command->setClickRole(ClickRole::Button);
    Line1 = new Line(clientArea, kCommandsUnderline, kBorderWidth);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line2 = new Line(clientArea, kShuffleAboutDivider, kBorderWidth);
    Line2->setObjectName(QStringLiteral("Line2"));
    Line3 = new Line(clientArea, kAboutQuitDivider, kBorderWidth);
    Line3->setObjectName(QStringLiteral("Line3"));

    Label1 = makeLabel(clientArea, "Label1", kLinkAt, webAddress());
    Label1->setFont(interfaceFont(8.25, true));
    setTextColour(Label1, kLinkBlue);
    Label1->setCursor(Qt::PointingHandCursor);
    fitToRoom(Label1, kLinkRoom);
    Label1->setClickRole(ClickRole::Link);
    Label1->setAccessibleDescription(QStringLiteral("Opens the publisher's web site"));
    Label2 = makeLabel(clientArea, "Label2", kSlogan.topLeft(), QString::fromUtf8(config::slogan));
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label2->setGeometry(kSlogan);
    fitText(Label2, kSloganRoom);

    connect(lblgo, &Label::clicked, this, &GameWindow::lblgo_Click);
    connect(lblabout, &Label::clicked, this, &GameWindow::lblabout_Click);
    connect(lblquit, &Label::clicked, this, &GameWindow::lblquit_Click);
    connect(Label1, &Label::clicked, this, &GameWindow::Label1_Click);
}

void GameWindow::makeWinDisplay()
{
    Shape3 = new Shape(clientArea, kOverlay);
    Shape3->setObjectName(QStringLiteral("Shape3"));
    Shape3->setGeometry(kOverlayArea);
    Shape3->hide();

    const QFont large = interfaceFont(kScoreFontSize);
    youscored = makeLabel(clientArea, "youscored", kYouScoredAt, QStringLiteral("You Scored:"));
    youscored->setFont(large);
    youscored->setAlignment(Qt::AlignCenter); // sized when first shown, see mirror()
    setTextColour(youscored, kYouScoredColour);
    youscored->hide();
    winlabel = makeLabel(clientArea, "winlabel", kScoreLine.topLeft(), QString());
    winlabel->setFont(large);
    winlabel->setGeometry(kScoreLine);
    winlabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    winlabel->setWordWrap(true);
    setTextColour(winlabel, kScoreColour);
    winlabel->hide();
}

void GameWindow::makeButtons()
{
    // dummy lies wholly outside the client area: never seen, yet it holds the keyboard focus, so
    // that the space bar clicks it.
    dummy = new QPushButton(clientArea);
    dummy->setObjectName(QStringLiteral("dummy"));
    dummy->setGeometry(kDummy);
    dummy->setAccessibleName(QStringLiteral("Quit at once"));
    styleClassicButton(dummy);
    connect(dummy, &QPushButton::clicked, this, &GameWindow::dummy_Click);
    for (int i = 0; i < kCellCount; ++i) {
        auto *button = new QPushButton(clientArea);
        button->setObjectName(QStringLiteral("cover%1").arg(i));
        button->setProperty("Index", i);
        button->setGeometry(QRect(cellPosition(i), kCellSize));
        button->setAccessibleName(cellDescription(i));
        button->setAccessibleDescription(QStringLiteral("Covered tile"));
        styleClassicButton(button);
        connect(button, &QPushButton::clicked, this, [this, i] { cover_Click(i); });
        cover[i] = button;
    }
    setTabOrder(dummy, cover[0]);
    for (int i = 1; i < kCellCount; ++i)
        setTabOrder(cover[i - 1], cover[i]);
}

void GameWindow::makeAnnouncer()
{
    announcer = new Announcer(clientArea);
    announcer->setObjectName(QStringLiteral("announcer"));
}

void GameWindow::showPictures(const GamePictures &pictures)
{
    background = pictures.background;
    for (int i = 0; i < kSymbolCount; ++i)
        store[i]->setImage(pictures.symbols[i]);
}

void GameWindow::stackControls()
{
    // Back to front: each control is drawn over those before it. The link lies between the first
    // cell and the others, and every push button lies above everything else.
    std::vector<QWidget *> order{Shape1, Shape3, Shape2, tile[0], Label1};
    order.insert(order.end(), tile.begin() + 1, tile.end());
    order.insert(order.end(), store.begin(), store.end());
    order.insert(order.end(), {Label2, Line1, lblabout, lblquit, lblgo, Line2, Line3, youscored, winlabel, dummy});
    order.insert(order.end(), cover.begin(), cover.end());
    for (QWidget *control : order)
        control->raise();
}

void GameWindow::makeTimers()
{
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setTimerType(Qt::PreciseTimer);
    Timer2->setInterval(kClockInterval);
    connect(Timer2, &QTimer::timeout, this, &GameWindow::Timer2_Timer);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &GameWindow::Timer1_Timer);
}

// The window outlives every pause: it is never deleted on close, only when the event loop that
// runs it has returned, and so after every nested pause loop has unwound.
GameWindow::~GameWindow()
{
    Q_ASSERT(!pause);
    if (about)
        delete about.data();
}

void GameWindow::setEnding(std::function<void()> end)
{
    ending = std::move(end);
}

void GameWindow::Form_Load()
{
    game.shuffle();
    mirror();
    Timer2->start();
}

void GameWindow::Timer2_Timer()
{
    game.tick();
}

void GameWindow::Timer1_Timer()
{
    Timer1->stop();
    if (pause)
        pause->quit();
}

void GameWindow::Wait(double seconds)
{
    mirror(); // so that the second tile is on screen during the pause
    QEventLoop loop;
    pause = &loop;
    Timer1->start(static_cast<int>(std::lround(seconds * 1000)));
    // Blocks until Timer1 fires, dispatching every event meanwhile. It also returns when the
    // window is closed or the application quits.
    loop.exec();
    Timer1->stop();
    pause = nullptr;
}

void GameWindow::focusQuit()
{
    dummy->setFocus(Qt::OtherFocusReason);
}

void GameWindow::cover_Click(int Index)
{
    const GameState &s = game.state();
    if (Index >= 0 && Index < kCellCount && s.cells[Index].covered)
        turning = Turning{Index, s.matched};
    game.turn(static_cast<std::int16_t>(Index));
    mirror();
}

void GameWindow::dummy_Click()
{
    endProgram();
}

void GameWindow::lblgo_Click()
{
    focusQuit();
    game.shuffle();
    mirror();
}

void GameWindow::lblabout_Click()
{
    if (!about)
        about = new AboutWindow;
    about->show();
    about->raise();
    about->activateWindow();
}

void GameWindow::lblquit_Click()
{
    endProgram();
}

void GameWindow::Label1_Click()
{
    openWebAddress();
}

void GameWindow::endProgram()
{
    ending();
}

void GameWindow::closeEvent(QCloseEvent *event)
{
    Timer2->stop();
    Timer1_Timer(); // a pause in progress ends with the window
    QWidget::closeEvent(event);
}

void GameWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), background, QRect(QPoint(0, 0), kClientSize));
}

void GameWindow::mirror()
{
    const GameState &s = game.state();
    for (int i = 0; i < kCellCount; ++i) {
        const Cell &cell = s.cells[i];
        cover[i]->setVisible(cell.covered);
        cover[i]->setEnabled(cell.coverEnabled);
        tile[i]->setVisible(cell.shown);
        if (cell.symbol) {
            tile[i]->setImage(store[*cell.symbol]->image());
            tile[i]->setProperty("Tag", QString::fromStdString(cell.Tag));
        }
        // A covered tile tells nothing of its picture, not even to a screen reader.
        if (cell.covered || !cell.symbol) {
            tile[i]->setObscured(true);
            setAccessibleNameIfChanged(tile[i], QString());
        } else {
            setAccessibleNameIfChanged(tile[i], symbolName(*cell.symbol));
            tile[i]->setObscured(false);
        }
    }
    Shape3->setVisible(s.winShown);
    const QString score = QString::fromStdString(s.scoreText);
    if (score != winlabel->property("Caption").toString()) {
        winlabel->setCaption(score);
        winlabel->setFont(interfaceFont(kScoreFontSize));
        fitText(winlabel, kScoreLine.size());
    }
    // The large font's first use costs a millisecond or two: it waits for the first win rather
    // than delaying the window's first appearance.
    if (s.winShown && !youscoredSized) {
        fitToRoom(youscored, kYouScoredRoom);
        youscoredSized = true;
    }
    winlabel->setVisible(s.winShown);
    youscored->setVisible(s.winShown);
    announceTurn();
}

// Says what the last turn revealed, once, at the first mirror after it: for a mismatch that is
// before the pause, while the second picture is on screen.
void GameWindow::announceTurn()
{
    if (!turning)
        return;
    const Turning turn = *turning;
    turning.reset();
    const GameState &s = game.state();
    const Cell &cell = s.cells[turn.cell];
    if (cell.covered || !cell.symbol) // the rules ignored the click
        return;
    QString message = symbolName(*cell.symbol);
    if (s.picks != 1) { // the second pick: judged, or shown during the pause before it is covered
        message += s.matched > turn.matchedBefore ? QStringLiteral(": a pair. ") : QStringLiteral(": no pair. ");
        message += QStringLiteral("%1 of %2 pairs found.").arg(s.matched).arg(kSymbolCount);
    }
    if (s.winShown)
        message += QLatin1Char(' ') + youscored->text() + QLatin1Char(' ')
                 + QString::fromStdString(s.scoreText).replace(QLatin1Char('\r'), QLatin1Char(' '));
    announcer->say(message);
}

} // namespace quillowin::ui
