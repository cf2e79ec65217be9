// SPDX-FileCopyrightText: 2026 The Quillowin developers
// SPDX-License-Identifier: MIT
// Making the application object on the right platform, with a clear message when there is no
// display to open.
#include "startup.h"

#include "look.h"
#include "quillowin_config.h"

#include <QCoreApplication>
#include <QDir>
#include <QList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace quillowin::ui {

namespace {

QtMessageHandler previousHandler = nullptr;
QList<std::pair<QtMsgType, QString>> heldMessages; // formatted as Qt would print them

const char *envOrUnset(const char *name)
{
    const char *value = std::getenv(name);
    return value && *value ? value : "unset";
}

void reportNoDisplay()
{
    std::fprintf(stderr, "quillowin: cannot open a display (DISPLAY is %s, WAYLAND_DISPLAY is %s)\n",
                 envOrUnset("DISPLAY"), envOrUnset("WAYLAND_DISPLAY"));
}

// Whether Qt's Wayland platform plugin is absent from the folders Qt searches for it:
// QT_QPA_PLATFORM_PLUGIN_PATH and the platforms folder of each plugin path (which qt.conf can
// change, so this is asked once the application object exists).
bool lacksWaylandPlugin()
{
    QStringList folders;
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM_PLUGIN_PATH"))
        folders << qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    for (const QString &path : QCoreApplication::libraryPaths())
        folders << path + QStringLiteral("/platforms");
    for (const QString &folder : std::as_const(folders))
        if (!QDir(folder).entryList({QStringLiteral("libqwayland-*.so")}, QDir::Files).isEmpty())
            return false;
    return true;
}

// Whether Qt is about to start on Wayland: asked for, or the only display there is.
bool startsOnWayland()
{
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (!platform.isEmpty())
        return platform.startsWith(QLatin1String("wayland"));
    return qEnvironmentVariableIsEmpty("DISPLAY") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// While the platform starts, Qt ends a failure to reach the display with abort(); the player
// gets one clear line and exit status 1 instead. Qt's own messages of the attempt are held back
// and passed on when the start succeeds, and also when the cause is a missing plugin, which they
// name.
void startupHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
        heldMessages.append({type, qFormatLogMessage(type, context, message)});
        return;
    }
    if (startsOnWayland() && lacksWaylandPlugin()) {
        for (const auto &[heldType, held] : std::as_const(heldMessages))
            std::fprintf(stderr, "%s\n", qPrintable(held));
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
        std::fprintf(stderr,
                     "quillowin: cannot open the Wayland display %s: Qt's Wayland platform plugin is not "
                     "installed. Install the package qt6-wayland, or run the game under X11 (with DISPLAY "
                     "set).\n",
                     envOrUnset("WAYLAND_DISPLAY"));
    } else {
        reportNoDisplay();
    }
    std::_Exit(1);
}

} // namespace

std::unique_ptr<QApplication> makeApplication(int &argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        reportNoDisplay();
        return nullptr;
    }
    // On a Wayland desktop that also offers X11 (XWayland), X11 comes first: there the window
    // manager places the About window, keeps it off the taskbar and draws the frames without
    // minimise and maximise boxes, none of which Qt 6.4 can ask of a Wayland compositor. Only
    // the application itself makes the choice: programs it starts (the browser) inherit nothing.
    const bool choosePlatform = qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
                                && !qEnvironmentVariableIsEmpty("DISPLAY")
                                && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (choosePlatform)
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    startReadingFontConfiguration();
    previousHandler = qInstallMessageHandler(startupHandler);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previousHandler);
    if (choosePlatform)
        qunsetenv("QT_QPA_PLATFORM");
    for (const auto &[type, message] : std::as_const(heldMessages))
        qt_message_output(type, QMessageLogContext(), message);
    heldMessages.clear();
    QApplication::setApplicationName(QStringLiteral("Quillowin"));
    QApplication::setApplicationVersion(QString::fromLatin1(config::version));
    QApplication::setDesktopFileName(QString::fromLatin1(config::appId));
    return app;
}

} // namespace quillowin::ui
