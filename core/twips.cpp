#include "twips.h"

#include <QAbstractScrollArea>
#include <QWidget>

#include <cmath>

namespace Twips {

int toPixels(double twips)
{
    return int(std::lround(twips / perPixel));
}

double fromPixels(int pixels)
{
    return double(pixels) * perPixel;
}

QRect rect(double left, double top, double width, double height)
{
    const int x = toPixels(left);
    const int y = toPixels(top);
    return QRect(x, y, toPixels(left + width) - x, toPixels(top + height) - y);
}

void place(QWidget *widget, double left, double top, double width, double height)
{
    widget->setGeometry(rect(left, top, width, height));
}

} // namespace Twips

QColor toQColor(int colorValue)
{
    return QColor(colorValue & 0xff, (colorValue >> 8) & 0xff, (colorValue >> 16) & 0xff);
}

int toColorValue(const QColor &color)
{
    return color.red() + 256 * color.green() + 65536 * color.blue();
}

void setBackColor(QWidget *widget, int colorValue)
{
    const QColor color = toQColor(colorValue);
    QPalette palette = widget->palette();
    // Only the roles the widget fills its own background with: a container's color must not reach
    // the boxes inside it, nor a check box's color the square it is checked in.
    palette.setColor(widget->backgroundRole(), color);
    if (const auto *area = qobject_cast<const QAbstractScrollArea *>(widget))
        palette.setColor(area->viewport()->backgroundRole(), color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}
