// SPDX-FileCopyrightText: 2026 The Quillowin developers
// SPDX-License-Identifier: MIT
// Shared helpers of the window tests: a scripted deal, finding controls, and reading the screen.
#pragma once

#include "gamewindow.h"
#include "support.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <vector>

namespace testing {

// A game window with a scripted deal whose ending is counted instead of ending the process.
// Its clock is stopped unless asked for: tests tick it by calling the handler, so that a slow
// machine cannot slip in a tick of its own.
struct ShownWindow {
    quillowin::ui::GameWindow window{pairsInOrder()};
    int endings = 0;

    explicit ShownWindow(bool realClock = false)
    {
        if (!realClock)
            child<QTimer>(QStringLiteral("Timer2"))->stop();
        window.setEnding([this] { ++endings; });
        window.show();
        window.activateWindow();
    }

    template <typename T = QWidget> T *child(const QString &name) const
    {
        T *found = window.findChild<T *>(name);
        if (!found)
            qFatal("no control named %s", qPrintable(name));
        return found;
    }
    QPushButton *cover(int i) const { return child<QPushButton>(QStringLiteral("cover%1").arg(i)); }
    QWidget *tile(int i) const { return child(QStringLiteral("tile%1").arg(i)); }
    // Lets `ticks` tenths pass, then turns the covers of cells `from` to 15 in order: with the
    // deal in pairs, the game is won after the last one.
    void playToWin(int ticks, int from = 0)
    {
        for (int t = 0; t < ticks; ++t)
            window.Timer2_Timer();
        for (int i = from; i < quillowin::kCellCount; ++i)
            QTest::mouseClick(cover(i), Qt::LeftButton);
    }
    QString focused() const
    {
        QWidget *w = QApplication::focusWidget();
        return w ? w->objectName() : QString();
    }
};

// While it lives, records the requests to open a web address instead of passing them to the desktop.
class OpenRequests : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
    OpenRequests()
    {
        for (const char *scheme : {"http", "https"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    ~OpenRequests() override
    {
        for (const char *scheme : {"http", "https"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
public slots:
    void open(const QUrl &url) { opened << url; }
};

inline bool onRealDisplay()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// What the window shows: from the X server when there is one, else rendered by the widgets.
inline QImage windowPixels(QWidget *window)
{
    if (onRealDisplay()) {
        QCoreApplication::processEvents();
        QTest::qWait(50); // let the X server compose what was just exposed
        return window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    }
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace testing
