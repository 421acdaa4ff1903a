#include "contrast.h"

#include <algorithm>
#include <cmath>

namespace Contrast {

namespace {

double linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

double luminance(QRgb color)
{
    return 0.2126 * linear(qRed(color)) + 0.7152 * linear(qGreen(color)) + 0.0722 * linear(qBlue(color));
}

double ratio(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Level level(double ratio)
{
    if (ratio >= 7)
        return Level::Aaa;
    if (ratio >= 4.5)
        return Level::Aa;
    if (ratio >= 3)
        return Level::AaLarge;
    return Level::Fail;
}

QRgb readableOn(QRgb back)
{
    const QRgb black = qRgb(0, 0, 0);
    const QRgb white = qRgb(255, 255, 255);
    return ratio(back, black) >= ratio(back, white) ? black : white;
}

} // namespace Contrast
