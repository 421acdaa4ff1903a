/*
 * Builds lists of tints and shades of one color and writes them out as text. Both step functions
 * hand a fixed table of names and OKLCH lightnesses to one template, which puts the given color
 * unchanged at the nearest lightness and works out the other steps from its hue and chroma. The
 * text function expects such a list together with the color it was made from, and looks that color
 * up in it.
 */
#include "color_scales.h"

#include "color_code.h"
#include "color_formats.h"
#include "color_spaces.h"

#include <algorithm>
#include <cmath>

namespace ColorScales {

namespace {

struct Target
{
    const char *name;
    double lightness;
};

// Lightness in OKLCH of each step, about as Tailwind's palettes have them.
constexpr Target eleven[] = {{"50", 0.97},  {"100", 0.935}, {"200", 0.885}, {"300", 0.81},
                             {"400", 0.71}, {"500", 0.62},  {"600", 0.545}, {"700", 0.48},
                             {"800", 0.415}, {"900", 0.365}, {"950", 0.27}};
constexpr Target twelve[] = {{"1", 0.99},   {"2", 0.975}, {"3", 0.945}, {"4", 0.91}, {"5", 0.87},  {"6", 0.825},
                             {"7", 0.765},  {"8", 0.69},  {"9", 0.6},   {"10", 0.555}, {"11", 0.48}, {"12", 0.32}};

template<size_t N>
QList<Step> scale(QRgb color, const Target (&targets)[N])
{
    const ColorSpaces::OklabPolar own = ColorSpaces::oklabPolar(ColorSpaces::fromRgb(color, ColorSpaces::Space::Oklab));
    const double lightness = std::clamp(own.lightness, 0.0, 1.0);
    // On a tie min_element keeps the first, so the lighter of two equally near steps wins.
    const auto nearest = std::min_element(std::begin(targets), std::end(targets), [&](const Target &a, const Target &b) {
        return std::abs(a.lightness - lightness) < std::abs(b.lightness - lightness);
    });
    QList<Step> steps;
    for (const Target &target : targets) {
        // Both are addresses in the same array, so exactly one step gets the color itself, without
        // rounding through OKLCH.
        if (&target == nearest) {
            steps.append({QString::fromLatin1(target.name), color});
            continue;
        }
        // Toward white the chroma goes down in step with the lightness left; toward black more
        // gently, so that the dark steps keep their color.
        const double l = target.lightness;
        // From a lightness of 0.62, the step at 0.81 gets 0.19 / 0.38, half the chroma, and the
        // step at 0.48 gets the root of 0.774, about 0.88 of it.
        const double ease = l > lightness ? (1 - l) / std::max(1e-9, 1 - lightness) : std::sqrt(l / std::max(1e-9, lightness));
        const ColorSpaces::Coords linear = ColorSpaces::linearWithinGamut(l, own.chroma * std::min(1.0, ease), own.cosHue, own.sinHue);
        steps.append({QString::fromLatin1(target.name), ColorSpaces::rgbOfLinear(linear)});
    }
    return steps;
}

} // namespace

QList<Step> elevenSteps(QRgb color)
{
    return scale(color, eleven);
}

QList<Step> twelveSteps(QRgb color)
{
    return scale(color, twelve);
}

QString scaleText(QRgb color, const QList<Step> &steps, const QString &name)
{
    const QString code = ColorCode::fromRgb(color);
    // The whole QRgb is compared, alpha included; without a match the heading leaves out the step.
    const auto own = std::find_if(steps.begin(), steps.end(), [&](const Step &step) { return step.color == color; });
    QString text = QStringLiteral("# A scale of ") + code + QStringLiteral(" in OKLCH, its hue kept");
    if (own != steps.end())
        text += QStringLiteral(", ") + code + QStringLiteral(" itself at ") + own->name;
    text += QStringLiteral("\n");
    for (const Step &step : steps)
        text += ColorCode::fromRgb(step.color) + u' ' + name + u'-' + step.name + u'\n';
    return text;
}

} // namespace ColorScales
