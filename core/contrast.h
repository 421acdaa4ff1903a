#pragma once

#include <QRgb>
#include <QString>

#include <optional>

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

// The ratio in tenths, rounded down, and as shown: one decimal, always rounded down (a pair
// shown as 4.5 passes AA). Ratios of equal tenths have equal levels.
int tenths(double ratio);
QString ratioText(double ratio);
// "AAA", "AA", "AA large" or "fail".
QString levelText(Level level);
// The ratio and its level, "4.5 AA".
QString verdict(double ratio);

// The ratios AA and AAA ask of normal text.
inline constexpr double aaRatio = 4.5;
inline constexpr double aaaRatio = 7;

// The color nearest to color (by deltaEOK) whose contrast with against, in 8 bits, is at least
// minimum, of color's own OKLCH hue: lightness moves up and down from color's own, its chroma
// lowered only as far as the sRGB gamut needs, and the nearer of the two results counts. The
// color itself where it passes; nothing where no color of that hue passes.
std::optional<QRgb> nearestPassing(QRgb color, QRgb against, double minimum);

} // namespace Contrast
