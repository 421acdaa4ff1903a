/*
 * Shows an 8-bit color as it appears under a color-vision deficiency, and names the deficiencies
 * for display. A color is decoded to linear light, changed there by a 3x3 matrix or reduced to its
 * luminance, then encoded back to 8 bits. The two entry points share no state and can be called in
 * any order.
 */
#include "color_vision.h"

#include <QCoreApplication>

#include "color_spaces.h"

#include <array>

namespace ColorVision {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Machado, Oliveira and Fernandes, "A Physiologically-based Model for Simulation of Color Vision
// Deficiency" (IEEE TVCG 15(6), 2009), the matrices for severity 1.0.
constexpr Matrix protanopia {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix deuteranopia {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix tritanopia {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};

// The rows of the three matrices sum to 1 within 0.000001, so equal channels stay equal: black,
// white and the greys come out as they went in.
QRgb through(const Matrix &m, QRgb color)
{
    const ColorSpaces::Coords v = ColorSpaces::linearOf(color);
    ColorSpaces::Coords seen {};
    for (size_t row = 0; row < 3; ++row)
        seen[row] = m[row][0] * v[0] + m[row][1] * v[1] + m[row][2] * v[2];
    // The sums can leave 0 to 1 and rely on the clipping here: pure blue through protanopia gives
    // a linear red of -0.204868, which becomes 0.
    return ColorSpaces::rgbOfLinear(seen);
}

} // namespace

QRgb simulate(QRgb color, Deficiency deficiency)
{
    switch (deficiency) {
    case Deficiency::None:
        // Returned untouched, alpha included; the other cases carry just the three channels
        // through, so the input's alpha does not reach their result.
        return color;
    case Deficiency::Protanopia:
        return through(protanopia, color);
    case Deficiency::Deuteranopia:
        return through(deuteranopia, color);
    case Deficiency::Tritanopia:
        return through(tritanopia, color);
    case Deficiency::Achromatopsia: {
        // The relative luminance of WCAG 2 and sRGB, as a grey.
        const ColorSpaces::Coords v = ColorSpaces::linearOf(color);
        const double y = 0.2126 * v[0] + 0.7152 * v[1] + 0.0722 * v[2];
        return ColorSpaces::rgbOfLinear({y, y, y});
    }
    }
    return color;
}

QString name(Deficiency deficiency)
{
    switch (deficiency) {
    case Deficiency::None:
        return QCoreApplication::translate("ColorVision", "None");
    case Deficiency::Protanopia:
        return QCoreApplication::translate("ColorVision", "Protanopia");
    case Deficiency::Deuteranopia:
        return QCoreApplication::translate("ColorVision", "Deuteranopia");
    case Deficiency::Tritanopia:
        return QCoreApplication::translate("ColorVision", "Tritanopia");
    case Deficiency::Achromatopsia:
        return QCoreApplication::translate("ColorVision", "Achromatopsia");
    }
    return QString();
}

} // namespace ColorVision
