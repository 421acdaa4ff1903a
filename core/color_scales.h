#pragma once

#include <QList>
#include <QRgb>
#include <QString>

// Scales of tints and shades of one color, made in OKLCH: its hue kept, each step at a set
// lightness, its chroma eased toward the light and the dark end and then lowered as far as the
// sRGB gamut needs. The color itself stands at the step whose lightness is nearest its own.
namespace ColorScales {

struct Step
{
    QString name; // "50" ... "950", or "1" ... "12"
    QRgb color;
};

// Eleven steps named as Tailwind's: 50, 100, 200 ... 900, 950, light to dark.
QList<Step> elevenSteps(QRgb color);
// Twelve steps named 1 to 12, light to dark.
QList<Step> twelveSteps(QRgb color);

// The color list lines of a scale: a comment saying what it was made from, then one line a
// step, "rrggbb NAME-STEP", each ending in a line feed.
QString scaleText(QRgb color, const QList<Step> &steps, const QString &name);

} // namespace ColorScales
