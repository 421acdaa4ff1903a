#include "circle_shape.h"

#include "twips.h"

#include <QPainter>

#include <algorithm>

CircleShape::CircleShape(QWidget *parent)
    : QWidget(parent)
{
}

void CircleShape::setPlace(double left, double top, double width, double height)
{
    m_left = left;
    m_top = top;
    m_width = width;
    Twips::place(this, left, top, width, height);
}

void CircleShape::setFillColor(int colorValue)
{
    if (colorValue == m_fillColor)
        return;
    m_fillColor = colorValue;
    update();
}

void CircleShape::setBorderColor(int colorValue)
{
    if (colorValue == m_borderColor)
        return;
    m_borderColor = colorValue;
    update();
}

void CircleShape::paintEvent(QPaintEvent *)
{
    const qreal diameter = std::min(width(), height());
    // The one-pixel border lies inside the box.
    QRectF circle(0, 0, diameter - 1, diameter - 1);
    circle.moveCenter(QRectF(rect()).center());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(toQColor(m_borderColor), 1));
    painter.setBrush(toQColor(m_fillColor));
    painter.drawEllipse(circle);
}
