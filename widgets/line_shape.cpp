#include "line_shape.h"

#include "placement.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

LineShape::LineShape(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineShape::setEnds(double x1, double y1, double x2, double y2)
{
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    placeAroundEnds();
}

void LineShape::setBorderWidth(int pixels)
{
    m_borderWidth = std::max(1, pixels);
    placeAroundEnds();
}

void LineShape::setColor(QRgb color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
}

// The widget covers the line with its round ends and one pixel to spare.
void LineShape::placeAroundEnds()
{
    const double margin = Twips::fromPixels(m_borderWidth / 2 + 1);
    const double left = std::min(m_x1, m_x2) - margin;
    const double top = std::min(m_y1, m_y2) - margin;
    Twips::place(this, left, top, std::abs(m_x2 - m_x1) + 2 * margin, std::abs(m_y2 - m_y1) + 2 * margin);
    update();
}

// The centre of the pixel that a point in twips falls on, in this widget's coordinates;
// an odd width then covers whole pixels.
QPointF LineShape::localPoint(double x, double y) const
{
    return QPointF(Twips::toPixels(x) + 0.5 - this->x(), Twips::toPixels(y) + 0.5 - this->y());
}

void LineShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPointF from = localPoint(m_x1, m_y1);
    const QPointF to = localPoint(m_x2, m_y2);
    const QColor color = QColor::fromRgb(m_color);
    if (from.x() == to.x() || from.y() == to.y()) {
        // A level or upright line covers whole pixels, BorderWidth across and half of it past each
        // end; filling them is much cheaper than stroking the line with round ends.
        const double half = m_borderWidth / 2.0;
        const QRectF span = QRectF(from, to).normalized().adjusted(-half, -half, half, half);
        painter.fillRect(span, color);
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, m_borderWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(from, to);
}
