/*
 * Converts between logical and device pixels, places the loupe and averages colors, all in
 * functions without state. Given the same scale, devicePixel() returns the pixel whose
 * logicalCentre() it is passed, as long as that pixel lies in the still.
 */
#include "loupe.h"

#include "color_spaces.h"

#include <algorithm>
#include <cmath>

namespace Loupe {

QPoint devicePixel(QPointF logical, double scale, QSize still)
{
    // A device pixel's own place divided by a fractional scale and multiplied back lands a hair
    // below it; the hair is not a pixel.
    constexpr double hair = 1e-6;
    const int x = int(std::floor(logical.x() * scale + hair));
    const int y = int(std::floor(logical.y() * scale + hair));
    return {std::clamp(x, 0, std::max(0, still.width() - 1)), std::clamp(y, 0, std::max(0, still.height() - 1))};
}

QPointF logicalCentre(QPoint device, double scale)
{
    // The half keeps the point off the pixel's edges: at scale 1.5, pixel 3 gives 3.5 / 1.5, which
    // devicePixel() multiplies back to 3.5 and floors to 3.
    return {(device.x() + 0.5) / scale, (device.y() + 0.5) / scale};
}

QRect placed(QPoint pointer, QRect screen)
{
    const QSize size(pictureSide, pictureSide + codeHeight);
    int x = pointer.x() + gap;
    int y = pointer.y() + gap;
    // right() is the last column inside, hence the + 1. With columns 0 to 1919 and the pointer at
    // 1800, 1824 + 136 passes 1920, so x becomes 1800 - 24 - 136 = 1640.
    if (x + size.width() > screen.right() + 1)
        x = pointer.x() - gap - size.width();
    if (y + size.height() > screen.bottom() + 1)
        y = pointer.y() - gap - size.height();
    // The inner max keeps the clamp's bounds in order on a screen narrower than the loupe, which
    // then starts at the left edge.
    x = std::clamp(x, screen.left(), std::max(screen.left(), screen.right() + 1 - size.width()));
    y = std::clamp(y, screen.top(), std::max(screen.top(), screen.bottom() + 1 - size.height()));
    return {QPoint(x, y), size};
}

QRect spanning(QPoint a, QPoint b)
{
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())), QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

QRgb averageLinear(const QImage &image, QRect rect)
{
    const QRect inside = rect.intersected(image.rect());
    // A rectangle with no pixel in the image takes the one nearest its top left corner; a null
    // image gives black.
    if (inside.isEmpty())
        return image.isNull() ? qRgb(0, 0, 0) : image.pixel(std::clamp(rect.x(), 0, image.width() - 1), std::clamp(rect.y(), 0, image.height() - 1));
    double sum[3] = {0, 0, 0};
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const ColorSpaces::Coords linear = ColorSpaces::linearOf(image.pixel(x, y));
            for (int k = 0; k < 3; ++k)
                sum[k] += linear[size_t(k)];
        }
    }
    const double count = double(inside.width()) * inside.height();
    return ColorSpaces::rgbOfLinear({sum[0] / count, sum[1] / count, sum[2] / count});
}

} // namespace Loupe
