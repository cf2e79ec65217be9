// SPDX-FileCopyrightText: 2026 The Quillowin developers
// SPDX-License-Identifier: MIT
// The small controls the windows are built from.
#include "widgets.h"

#include "accessibility.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace quillowin::ui {

namespace {
// A press grabs the mouse, so the release reaches the same widget even when the pointer has left
// it; testing the position lets the player cancel a click by dragging off before letting go.
bool isClick(const QWidget *widget, const QMouseEvent *event)
{
    return event->button() == Qt::LeftButton && widget->rect().contains(event->position().toPoint());
}
} // namespace

Label::Label(QWidget *parent) : QLabel(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
}

void Label::setCaption(const QString &caption)
{
    // The property holds the caption unchanged because the text below has its carriage returns
    // turned into the line feeds QLabel breaks at.
    setProperty("Caption", caption);
    QString shown = caption;
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    setText(shown);
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    if (isClick(this, event))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

Picture::Picture(QWidget *parent) : QFrame(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void Picture::setImage(const QImage &image)
{
    // QImage compares by content, so setting an equal picture costs no repaint.
    if (image == img)
        return;
    img = image;
    update();
}

void Picture::setObscured(bool covered)
{
    if (covered == obscured)
        return;
    // Stored before the event goes out, so a screen reader that asks in response gets the new
    // state. A hidden picture keeps the state but sends nothing.
    obscured = covered;
    if (isVisible()) {
        QAccessibleEvent event(this, covered ? QAccessible::ObjectHide : QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&event);
    }
}

void Picture::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (img.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Inside the frame, so the clip keeps an oversized picture from painting over it.
    const QRect area = contentsRect();
    painter.setClipRect(area);
    painter.drawImage(QRect(area.topLeft(), img.size()), img);
}

void Picture::mouseReleaseEvent(QMouseEvent *event)
{
    if (isClick(this, event))
        emit clicked();
    QFrame::mouseReleaseEvent(event);
}

Shape::Shape(QWidget *parent, QColor fill, int borderWidth, QColor border)
    : QWidget(parent), fill(fill), border(border), borderWidth(borderWidth)
{
    leaveOutOfAccessibleTree(this); // decoration: a screen reader has nothing to say of it
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A pen is centred on its path: a border of 3 moves the box in by 1.5 and so covers 0 to 3
    // from the edge.
    const qreal inset = borderWidth / 2.0;
    const QRectF box = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    const qreal radius = std::min(width(), height()) / 8.0;
    // A pen of width 0 would still draw a hairline in Qt, hence NoPen.
    if (borderWidth > 0)
        painter.setPen(QPen(border, borderWidth));
    else
        painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(box, radius, radius);
}

Line::Line(QWidget *parent, QLine line, int width, QColor colour)
    : QWidget(parent), width(width), colour(colour)
{
    leaveOutOfAccessibleTree(this); // decoration
    // Rounded up to hold the whole stroke: (10,20) to (50,20) at width 3 gives bounds (8,18) to
    // (52,22), and the stored line becomes (2,2) to (42,2).
    const int half = (width + 1) / 2;
    const QRect bounds(QPoint(std::min(line.x1(), line.x2()) - half, std::min(line.y1(), line.y2()) - half),
                       QPoint(std::max(line.x1(), line.x2()) + half, std::max(line.y1(), line.y2()) + half));
    setGeometry(bounds);
    this->line = line.translated(-bounds.topLeft());
    // A slanted line's bounds cover far more than its stroke; clicks there must reach what lies
    // beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Line::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(line);
}

} // namespace quillowin::ui
