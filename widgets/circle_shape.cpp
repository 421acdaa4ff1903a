/*
 * Draws a filled circle in a widget placed in twips. The box is kept as given, since the geometry
 * made from it is in whole pixels, and painting goes by that pixel size alone.
 */
#include "circle_shape.h"

#include "placement.h"

#include <QPainter>

#include <algorithm>

CircleShape::CircleShape(QWidget *parent)
    : QWidget(parent)
{
}

void CircleShape::setPlace(double left, double top, double width, double height)
{
    m_place = QRectF(left, top, width, height);
    Twips::place(this, left, top, width, height);
}

void CircleShape::setFillColor(QRgb color)
{
    if (color == m_fillColor)
        return;
    m_fillColor = color;
    update();
}

void CircleShape::setBorderColor(QRgb color)
{
    if (color == m_borderColor)
        return;
    m_borderColor = color;
    update();
}

void CircleShape::paintEvent(QPaintEvent *)
{
    // In a box of 20 by 11 the outline is 10 across; the pen adds half a pixel all round, 11 in
    // total.
    const qreal diameter = std::min(width(), height());
    // The one-pixel border lies inside the box.
    QRectF circle(0, 0, diameter - 1, diameter - 1);
    circle.moveCenter(QRectF(rect()).center());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor::fromRgb(m_borderColor), 1));
    painter.setBrush(QColor::fromRgb(m_fillColor));
    painter.drawEllipse(circle);
}
