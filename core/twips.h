#pragma once

#include <QRect>

// The window layer's unit: geometry in twips, 15 twips to a logical pixel.
namespace Twips {

inline constexpr int perPixel = 15;

int toPixels(double twips);
double fromPixels(int pixels);

// A rectangle given in twips, in logical pixels; edges are rounded, so adjacent boxes tile.
QRect rect(double left, double top, double width, double height);

} // namespace Twips
