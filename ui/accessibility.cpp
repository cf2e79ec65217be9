// SPDX-FileCopyrightText: 2026 The Quillowin developers
// SPDX-License-Identifier: MIT
// What screen readers learn of the windows: roles, actions, the accessible tree and announcements.
#include "accessibility.h"

#include "aboutwindow.h"
#include "widgets.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMetaObject>

namespace quillowin::ui {

namespace {

constexpr char kLeftOut[] = "quillowinLeftOutOfAccessibleTree";

QAccessible::Role roleOf(ClickRole click, QAccessible::Role plain)
{
    switch (click) {
    case ClickRole::Button:
        return QAccessible::Button;
    case ClickRole::Link:
        return QAccessible::Link;
    case ClickRole::None:
        break;
    }
    return plain;
}

// A widget that holds others: its children in the tree are its child widgets but those left out.
class ContainerAccessible : public QAccessibleWidget {
public:
    ContainerAccessible(QWidget *widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    int childCount() const override { return int(children().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> all = children();
        return index >= 0 && index < all.size() ? QAccessible::queryAccessibleInterface(all[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child || !child->object() || !child->object()->isWidgetType())
            return -1;
        return int(children().indexOf(static_cast<QWidget *>(child->object())));
    }

private:
    QList<QWidget *> children() const
    {
        QList<QWidget *> found;
        for (QObject *object : widget()->children()) {
            auto *control = qobject_cast<QWidget *>(object);
            if (control && !control->isWindow() && !isLeftOutOfAccessibleTree(control))
                found << control;
        }
        return found;
    }
};

// A control that reports clicks: plain content, or a push button or a link whose one action is
// the click.
template <typename Control> class ClickableAccessible : public QAccessibleWidget {
public:
    ClickableAccessible(Control *control, QAccessible::Role plain) : QAccessibleWidget(control), plain(plain) {}

    QAccessible::Role role() const override { return roleOf(control()->clickRole(), plain); }
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (control()->clickRole() != ClickRole::None)
            names.prepend(pressAction());
        return names;
    }
    // Runs what a mouse click runs, and nothing more. Queued, so that the screen reader has its
    // answer before the handler runs (Quit ends the process at once).
    void doAction(const QString &action) override
    {
        if (action == pressAction() && control()->clickRole() != ClickRole::None)
            QMetaObject::invokeMethod(control(), &Control::clicked, Qt::QueuedConnection);
        else
            QAccessibleWidget::doAction(action);
    }

protected:
    Control *control() const { return static_cast<Control *>(widget()); }

private:
    QAccessible::Role plain;
};

class LabelAccessible : public ClickableAccessible<Label> {
public:
    explicit LabelAccessible(Label *label) : ClickableAccessible(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && control()->accessibleName().isEmpty())
            return control()->text();
        return ClickableAccessible::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = ClickableAccessible::state();
        s.readOnly = control()->clickRole() == ClickRole::None;
        return s;
    }
};

// A picture is an image, not showing while something covers it.
class PictureAccessible : public ClickableAccessible<Picture> {
public:
    explicit PictureAccessible(Picture *picture) : ClickableAccessible(picture, QAccessible::Graphic) {}

    QAccessible::State state() const override
    {
        QAccessible::State s = ClickableAccessible::state();
        if (control()->isObscured())
            s.invisible = true;
        return s;
    }
};

class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(Announcer *announcer) : QAccessibleWidget(announcer, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<Announcer *>(widget())->message() : QString();
    }
};

bool isOwnWindow(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    return widget && widget->isWindow() && className == QLatin1String(object->metaObject()->className())
        && className.startsWith(QLatin1String("quillowin::ui::"));
}

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    if (className == QLatin1String(Label::staticMetaObject.className()))
        return new LabelAccessible(static_cast<Label *>(object));
    if (className == QLatin1String(Picture::staticMetaObject.className()))
        return new PictureAccessible(static_cast<Picture *>(object));
    if (className == QLatin1String(Announcer::staticMetaObject.className()))
        return new AnnouncerAccessible(static_cast<Announcer *>(object));
    // A window of the program, named by its caption: the About window is a dialog to readers
    // (though not to the window system, where it has no owner), the game window a frame.
    if (isOwnWindow(className, object)) {
        const bool dialog = className == QLatin1String(AboutWindow::staticMetaObject.className());
        return new ContainerAccessible(static_cast<QWidget *>(object), dialog ? QAccessible::Dialog : QAccessible::Window);
    }
    // Any other plain widget, as Qt itself presents it (the client area that holds the controls).
    if (className == QLatin1String("QWidget"))
        return new ContainerAccessible(static_cast<QWidget *>(object), QAccessible::Client);
    return nullptr;
}

} // namespace

void installAccessibility()
{
    QAccessible::installFactory(factory);
}

void setAccessibleNameIfChanged(QWidget *widget, const QString &name)
{
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
}

void leaveOutOfAccessibleTree(QWidget *widget)
{
    widget->setProperty(kLeftOut, true);
}

bool isLeftOutOfAccessibleTree(const QWidget *widget)
{
    return widget->property(kLeftOut).toBool();
}

Announcer::Announcer(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
}

void Announcer::say(const QString &message)
{
    // Readers speak a notification when it is shown, so each message hides and shows it again.
    hide();
    text = message;
    show();
}

} // namespace quillowin::ui
