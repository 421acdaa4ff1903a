/*
 * Converts between twips and whole logical pixels, rounding halves away from zero.
 */
#include "twips.h"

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
    // With left 8 and width 8 both edges round to 1, giving width 0.
    return QRect(x, y, toPixels(left + width) - x, toPixels(top + height) - y);
}

} // namespace Twips
