// SPDX-FileCopyrightText: 2026 The Quillowin developers
// SPDX-License-Identifier: MIT
// The About window: title, version, a description of the game and the publisher's banner.
#include "aboutwindow.h"

#include "accessibility.h"
#include "look.h"
#include "quillowin_config.h"
#include "widgets.h"
#include "windowhints.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QShowEvent>

#include <algorithm>

namespace quillowin::ui {

namespace {

constexpr QRect kClientArea(156, 129, 415, 301); // on the screen
constexpr int kOkTop = 172;
constexpr QSize kLineRoom(415 - 70, 16); // of the title and of the version, one above the other

// Paragraphs separated by two carriage returns.
QString aboutDescription()
{
    return QStringLiteral("The Quillowin is a simple matchup game, where the user has to match 8 pairs of symbols."
                          "  Be quick! You are against the clock, and the faster you complete the full grid, the "
                          "higher your score will be!")
         + QStringLiteral("\r\r")
         + QStringLiteral("If you have any comments or suggestions to make, please write to me at:  ")
         + QString::fromUtf8(config::feedbackEmail) + QStringLiteral("\r\r")
         + QStringLiteral("**IMPORTANT!!** The 'Boss' key is activated by the spacebar - press the spacebar at "
                          "any point throughout the game to quit!");
}

} // namespace

AboutWindow::AboutWindow()
    // A plain window rather than a Qt::Dialog: on X11 Qt gives every dialog an owner (its hidden
    // group leader), which keeps it above the game window under most window managers.
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowCloseButtonHint)
{
    installAccessibility();
    setObjectName(QStringLiteral("frmAbout"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(applicationIcon());
    setFixedSize(kClientArea.size());
    // setGeometry, unlike move before the window exists, places the client area rather than the
    // frame: Qt then asks the window manager for static gravity.
    setGeometry(kClientArea);
    setPalette(classicPalette());
    setAutoFillBackground(true);
    setFont(interfaceFont(8.25));

    // Created back to front, so that the separator lies over the banner's top edge.
    Image1 = new Picture(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 200, 420, 105); // the window's right and bottom edges clip it
    Image1->setImage(bannerImage());
    Image1->setAccessibleName(QStringLiteral("Publisher's banner: %1").arg(webAddress()));
    Image1->setClickRole(ClickRole::Link);
    Line1 = new Line(this, QLine(0, 200, 416, 200), 3);
    Line1->setObjectName(QStringLiteral("Line1"));

    lblVersion = new Label(this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->move(70, 32);
    lblTitle = new Label(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setCaption(QStringLiteral("Quillowin"));
    lblTitle->move(70, 16);
    fitText(lblTitle, kLineRoom);
    lblTitle->adjustSize();
    lblDescription = new Label(this);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    lblDescription->setWordWrap(true);
    lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblDescription->setGeometry(72, 48, 331, 118);

    picIcon = new Picture(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picIcon->setLineWidth(2);
    picIcon->setGeometry(16, 16, 36, 36);
    picIcon->setImage(applicationIconImage());
    picIcon->setAccessibleName(QStringLiteral("Quillowin icon"));

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(324, kOkTop, 84, 23);
    cmdOK->setDefault(true);
    styleClassicButton(cmdOK);
    connect(cmdOK, &QPushButton::clicked, this, &AboutWindow::cmdOK_Click);
    connect(Image1, &Picture::clicked, this, &AboutWindow::Image1_Click);
    Image1->setCursor(Qt::PointingHandCursor);

    Form_Load();
    cmdOK->setFocus();
}

void AboutWindow::Form_Load()
{
    setWindowTitle(QStringLiteral("About The Quillowin"));
    lblVersion->setCaption(QStringLiteral("Version %1.%2.%3")
                               .arg(config::versionMajor)
                               .arg(config::versionMinor)
                               .arg(config::versionPatch));
    fitText(lblVersion, kLineRoom);
    lblVersion->adjustSize();
    lblDescription->setCaption(aboutDescription());
    // Read with the window when it opens, as a dialog's message is.
    setAccessibleDescription(lblDescription->text());
    // All three paragraphs must be readable: where the font needs more room than the label was
    // given, it grows downward, no further than the OK button, and its text shrinks to fit that.
    const QSize room(lblDescription->width(), kOkTop - lblDescription->y());
    fitText(lblDescription, room);
    const int needed = lblDescription->heightForWidth(lblDescription->width());
    if (needed > lblDescription->height())
        lblDescription->resize(lblDescription->width(), std::min(needed, room.height()));
}

void AboutWindow::cmdOK_Click()
{
    close();
}

void AboutWindow::Image1_Click()
{
    openWebAddress();
}

void AboutWindow::showEvent(QShowEvent *event)
{
    // Sent before the window is mapped, so the window manager sees the hint from the start.
    if (!event->spontaneous())
        keepOffTaskbar(this);
    QWidget::showEvent(event);
}

void AboutWindow::keyPressEvent(QKeyEvent *event)
{
    // OK is both the default and the cancel button of the window.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        cmdOK->click();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

} // namespace quillowin::ui
