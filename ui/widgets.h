// SPDX-FileCopyrightText: 2026 The Quillowin developers
// SPDX-License-Identifier: MIT
// The small controls the windows are built from: clickable labels, pictures, shapes and lines.
#pragma once

#include <QColor>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLine>
#include <QString>
#include <QWidget>

namespace quillowin::ui {

// How a control that reports clicks shows itself to screen readers: as plain content, or as a push
// button or a link whose one action is the click.
enum class ClickRole { None, Button, Link };

// A text label that reports clicks; it never takes focus.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget *parent);
    // Sets the caption; a carriage return starts a new line on screen. The caption is kept exactly
    // as given in the "Caption" property.
    void setCaption(const QString &caption);

    void setClickRole(ClickRole role) { click = role; }
    ClickRole clickRole() const { return click; }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    ClickRole click = ClickRole::None;
};

// A picture drawn at its own size from the top-left of its contents, scaled only by whole device
// pixels and never smoothed, so that pixel art stays sharp on scaled screens.
class Picture : public QFrame {
    Q_OBJECT
public:
    explicit Picture(QWidget *parent);
    void setImage(const QImage &image);
    const QImage &image() const { return img; }

    void setClickRole(ClickRole role) { click = role; }
    ClickRole clickRole() const { return click; }

    // Whether something opaque lies over the whole picture (a tile under its cover): screen
    // readers are then told that it is not showing.
    void setObscured(bool obscured);
    bool isObscured() const { return obscured; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QImage img;
    ClickRole click = ClickRole::None;
    bool obscured = false;
};

// A rounded rectangle with an optional border drawn inside its bounds; not in the accessible tree.
class Shape : public QWidget {
    Q_OBJECT
public:
    Shape(QWidget *parent, QColor fill, int borderWidth = 0, QColor border = Qt::black);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor fill;
    QColor border;
    int borderWidth;
};

// A straight line of a given width between two points of the parent; not in the accessible tree.
class Line : public QWidget {
    Q_OBJECT
public:
    Line(QWidget *parent, QLine line, int width, QColor colour = Qt::black);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLine line;
    int width;
    QColor colour;
};

} // namespace quillowin::ui
