#pragma once

#include <QRgb>
#include <QStringView>

#include "color_spaces.h"

#include <QString>

#include <array>
#include <optional>

// CSS colors as stylesheets write them, read as CSS Color 4 and 5 define them: #rgb, #rgba,
// #rrggbb, #rrggbbaa, the named colors and transparent, rgb(), rgba(), hsl(), hsla(), hwb(),
// lab(), lch(), oklab(), oklch(), color() in every predefined space, and color-mix() of two such
// colors. Legacy comma syntax for rgb() and hsl(); the modern syntax (spaces, "/ alpha", none)
// everywhere. What needs a variable or a context (var(), "from", currentColor, light-dark()) is
// not a color here.
namespace CssColor {

struct Color
{
    QRgb rgb = 0xff000000;            // in sRGB, gamut mapped where it had to be, 8 bits
    double alpha = 1;        // 0 to 1
    bool alphaGiven = false; // the text gives an alpha of its own (rgba(), "/ a", #rgba, transparent)
    bool outside = false;    // mapped into sRGB from outside it
    qsizetype end = 0;       // just after the color's text
};

// The color that starts exactly at position at of text, if one does; the text may go on after it.
std::optional<Color> colorAt(QStringView text, qsizetype at);
// The whole text as one color, nothing before or after it.
std::optional<Color> color(QStringView text);

// A color in its own space, as a text gives it: its coordinates as ColorSpaces takes them (which
// are the design tokens format's components too), which of them are "none", and its alpha.
// color-mix() gives its mix in the space it interpolates in.
struct InSpace
{
    ColorSpaces::Space space = ColorSpaces::Space::Srgb;
    ColorSpaces::Coords coords {};
    std::array<bool, 3> missing {};
    double alpha = 1;
    bool alphaGiven = false;

    // The coordinates as CSS computes with them: a missing one is 0.
    ColorSpaces::Coords resolved() const;
};
std::optional<InSpace> inSpace(QStringView text);
// The CSS of a color in a space with the shortest numbers that read back to its own:
// "oklch(0.637 0.237 25.331)", "hsl(120 100% 50%)", "color(display-p3 1 0 0 / 0.5)".
QString cssText(const InSpace &color);

// Whether name is one of the color functions read here (any letter case).
bool isColorFunction(QStringView name);
// Where the function whose name starts at position at ends (just after its closing parenthesis);
// -1 where no function starts there or it is not closed within limit characters.
qsizetype functionEnd(QStringView text, qsizetype at, qsizetype limit = 400);

} // namespace CssColor
