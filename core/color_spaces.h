#pragma once

#include <QRgb>

#include <array>

// The color spaces of CSS Color 4, their conversions and its gamut mapping to sRGB, in double
// precision. Coordinates are as CSS writes them: the RGB spaces and XYZ from 0 to 1; CIE Lab and
// LCH (D50) with L from 0 to 100; OKLab and OKLCH with L from 0 to 1; hues in degrees; HSL and
// HWB as hue, then two percentages from 0 to 100. A hue that carries no information (a grey's)
// is NaN, which the conversions read as 0.
namespace ColorSpaces {

using Coords = std::array<double, 3>;

enum class Space {
    Srgb,
    SrgbLinear,
    DisplayP3,
    A98Rgb,
    ProphotoRgb,
    Rec2020,
    XyzD65,
    XyzD50,
    Lab,
    Lch,
    Oklab,
    Oklch,
    Hsl,
    Hwb,
};

// True for the spaces whose third coordinate (first for HSL and HWB) is a hue.
bool isPolar(Space space);
// The coordinate that is a hue, or -1.
int hueIndex(Space space);

Coords toXyzD65(Space space, const Coords &coords);
Coords fromXyzD65(Space space, const Coords &xyz);
Coords convert(Space from, Space to, const Coords &coords);

// The 8-bit color as sRGB coordinates, and back by rounding half up (coordinates outside 0..1
// are clipped first).
Coords srgbOf(QRgb color);
QRgb rgbOfSrgb(const Coords &srgb);
// The 8-bit color in a space.
Coords fromRgb(QRgb color, Space space);

// Linear-light sRGB the fast way, for loops over many colors: an 8-bit color in linear light,
// linear sRGB of OKLab, and the 8-bit color of linear values (clipped, then rounded half up as
// encoded values). fromRgb(color, Space::Oklab) gives OKLab of an 8-bit color as fast.
Coords linearOf(QRgb color);
Coords linearOfOklab(const Coords &oklab);
QRgb rgbOfLinear(const Coords &linear);
// deltaEOK: the Euclidean distance of two OKLab colors.
double deltaEok(const Coords &a, const Coords &b);
// A color in OKLab's polar form: its lightness, its chroma and its hue as the cosine and sine of
// its angle (1 and 0 for a grey, whose hue is none).
struct OklabPolar
{
    double lightness;
    double chroma;
    double cosHue;
    double sinHue;
};
OklabPolar oklabPolar(const Coords &oklab);
// The OKLCH color of a lightness (0 to 1) and hue (given by its cosine and sine) with the chroma
// asked for, or, where sRGB holds less at that lightness and hue, with the most it holds; in
// linear sRGB.
Coords linearWithinGamut(double lightness, double chroma, double cosHue, double sinHue);

struct Mapped
{
    QRgb rgb = 0xff000000;
    bool outside = false; // the color is outside what 8-bit sRGB can show, and was mapped into it
};

// CSS Color 4's gamut mapping to sRGB (OKLCH chroma reduction, just-noticeable difference 0.02,
// then clipping), rounded to 8 bits.
Mapped toRgb(Space space, const Coords &coords);

} // namespace ColorSpaces
