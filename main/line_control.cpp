/*
 * Draws a rule as a thin widget: setEnds turns two twip points into its pixel rectangle, and
 * painting fills that.
 */
#include "main/line_control.h"

#include "core/twips.h"

#include <QPainter>

#include <algorithm>

LineControl::LineControl(int penWidth, QWidget *parent)
    : QWidget(parent)
    , m_penWidth(penWidth)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineControl::setEnds(double x1, double y1, double x2, double y2)
{
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    // Taking the smaller and larger values lets the ends come in either order.
    const int left = Twips::toPixels(std::min(x1, x2));
    const int top = Twips::toPixels(std::min(y1, y2));
    const int right = Twips::toPixels(std::max(x1, x2));
    const int bottom = Twips::toPixels(std::max(y1, y2));
    // With a pen of 2, a vertical line at pixel 75 covers pixels 74 and 75.
    const int half = m_penWidth / 2;
    setGeometry(left - half, top - half, right - left + m_penWidth, bottom - top + m_penWidth);
}

void LineControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::WindowText));
}
