#include "contrast.h"

#include "color_spaces.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Contrast {

namespace {

// The linear light of each 8-bit channel value, worked out once.
double linear(int channel)
{
    static const auto table = [] {
        std::array<double, 256> values {};
        for (int i = 0; i < 256; ++i) {
            const double c = i / 255.0;
            values[size_t(i)] = c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return values;
    }();
    return table[size_t(channel)];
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
    // The two ratios as ratio() gives them, with the back color's luminance worked out once.
    static const double black = luminance(qRgb(0, 0, 0));
    static const double white = luminance(qRgb(255, 255, 255));
    const double l = luminance(back);
    const double onBlack = (std::max(l, black) + 0.05) / (std::min(l, black) + 0.05);
    const double onWhite = (std::max(l, white) + 0.05) / (std::min(l, white) + 0.05);
    return onBlack >= onWhite ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
}

int tenths(double ratio)
{
    // ratio * 10 may round up to the next whole number: the tenths never exceed the ratio.
    int result = int(std::floor(ratio * 10));
    if (double(result) / 10 > ratio)
        --result;
    return result;
}

QString ratioText(double ratio)
{
    const int t = tenths(ratio);
    return QString::number(t / 10) + u'.' + QString::number(t % 10);
}

QString levelText(Level level)
{
    switch (level) {
    case Level::Aaa:
        return QStringLiteral("AAA");
    case Level::Aa:
        return QStringLiteral("AA");
    case Level::AaLarge:
        return QStringLiteral("AA large");
    case Level::Fail:
        break;
    }
    return QStringLiteral("fail");
}

QString verdict(double ratio)
{
    return ratioText(ratio) + u' ' + levelText(level(ratio));
}

std::optional<QRgb> nearestPassing(QRgb color, QRgb against, double minimum)
{
    const auto passes = [&](QRgb candidate) { return ratio(candidate, against) >= minimum; };
    if (passes(color))
        return color;
    const ColorSpaces::Coords lab = ColorSpaces::fromRgb(color, ColorSpaces::Space::Oklab);
    const ColorSpaces::OklabPolar own = ColorSpaces::oklabPolar(lab);
    const auto at = [&](double lightness) {
        return ColorSpaces::rgbOfLinear(ColorSpaces::linearWithinGamut(lightness, own.chroma, own.cosHue, own.sinHue));
    };

    std::optional<QRgb> nearest;
    double nearestDistance = 0;
    // Toward white and toward black. Luminance need not grow with lightness all the way (where
    // the gamut takes chroma away from a blue, the grey it moves toward is brighter), so lightness
    // is walked in steps of 1/128 to the first that passes, and the step before it halved down to
    // 1/65536; where the end fails, nothing on that side passes.
    for (const double end : {1.0, 0.0}) {
        QRgb found = end > 0 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
        if (!passes(found))
            continue;
        const double start = std::clamp(own.lightness, 0.0, 1.0);
        const double step = (end - start) / std::max(1.0, std::ceil(std::abs(end - start) * 128));
        double failing = start, passing = end;
        for (double lightness = start + step; (end - lightness) * (end - start) > 0; lightness += step) {
            const QRgb candidate = at(lightness);
            if (passes(candidate)) {
                passing = lightness;
                found = candidate;
                break;
            }
            failing = lightness;
        }
        while (std::abs(passing - failing) > 1.0 / 65536) {
            const double middle = (failing + passing) / 2;
            const QRgb candidate = at(middle);
            if (passes(candidate)) {
                passing = middle;
                found = candidate;
            } else {
                failing = middle;
            }
        }
        const double distance = ColorSpaces::deltaEok(lab, ColorSpaces::fromRgb(found, ColorSpaces::Space::Oklab));
        if (!nearest || distance < nearestDistance) {
            nearest = found;
            nearestDistance = distance;
        }
    }
    return nearest;
}

} // namespace Contrast
