// SPDX-FileCopyrightText: 2026 The Quillowin developers
// SPDX-License-Identifier: MIT
// Making the application object, with a clear message when there is no display to open.
#include "startup.h"

#include "quillowin_config.h"

#include <QList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace quillowin::ui {

namespace {

QtMessageHandler previousHandler = nullptr;
QList<std::pair<QtMsgType, QString>> heldMessages;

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

// While the platform starts, Qt ends a failure to reach the display with abort(); the player
// gets one clear line and exit status 1 instead. Qt's own messages of the attempt are held back
// and passed on only when the start succeeds.
void startupHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg) {
        reportNoDisplay();
        std::_Exit(1);
    }
    heldMessages.append({type, message});
}

} // namespace

std::unique_ptr<QApplication> makeApplication(int &argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        reportNoDisplay();
        return nullptr;
    }
    previousHandler = qInstallMessageHandler(startupHandler);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previousHandler);
    for (const auto &[type, message] : std::as_const(heldMessages))
        qt_message_output(type, QMessageLogContext(), message);
    heldMessages.clear();
    QApplication::setApplicationName(QStringLiteral("Quillowin"));
    QApplication::setApplicationVersion(QString::fromLatin1(config::version));
    QApplication::setDesktopFileName(QString::fromLatin1(config::appId));
    return app;
}

} // namespace quillowin::ui
