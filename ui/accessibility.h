// SPDX-FileCopyrightText: 2026 The Quillowin developers
// SPDX-License-Identifier: MIT
// What screen readers learn of the windows: roles, actions, the accessible tree and announcements.
#pragma once

#include <QString>
#include <QWidget>

namespace quillowin::ui {

// Installs the accessible interfaces of the windows and of their own controls. Each window calls
// it before it makes its first control; calling it again does nothing.
void installAccessibility();

// Sets a control's accessible name; screen readers are told only when the text changes.
void setAccessibleNameIfChanged(QWidget *widget, const QString &name);

// Keeps a control out of the accessible tree (pictures that are never on screen).
void leaveOutOfAccessibleTree(QWidget *widget);
bool isLeftOutOfAccessibleTree(const QWidget *widget);

// Nothing to see: a screen reader speaks it each time it says something. It has the notification
// role and is shown anew for every message, which readers speak even while the keyboard focus
// rests elsewhere.
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget *parent);

    void say(const QString &message);
    const QString &message() const { return text; }

private:
    QString text;
};

} // namespace quillowin::ui
