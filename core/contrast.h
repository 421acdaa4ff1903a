#pragma once

#include <QRgb>

// WCAG 2.x contrast: relative luminance and the contrast ratio of two colors (their alpha is
// ignored), and the levels a ratio reaches.
namespace Contrast {

enum class Level { Fail, AaLarge, Aa, Aaa };

// 0 for black to 1 for white.
double luminance(QRgb color);
// (lighter + 0.05) / (darker + 0.05): 1 to 21, the same either way round.
double ratio(QRgb a, QRgb b);
// AAA from 7, AA from 4.5, AA large from 3; below that a failure.
Level level(double ratio);

// Black or white, whichever has the higher contrast on back.
QRgb readableOn(QRgb back);

} // namespace Contrast
