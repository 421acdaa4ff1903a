#pragma once

#include <QList>
#include <QRgb>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// Colors in the forms web authors paste them, over a 24-bit value (alpha ignored).
namespace ColorFormats {

// Each is shown to the user as an example of itself: c0ffc0, #c0ffc0, rgb(192, 255, 192),
// hsl(120, 100%, 88%), and the forms of CSS Color 4 in its modern syntax: oklch(), oklab(),
// lab(), lch(), hwb() and color(display-p3 ...).
enum class Format { Hex, HashHex, Rgb, Hsl, Oklch, Oklab, Lab, Lch, Hwb, DisplayP3 };
inline constexpr Format basicFormats[] = {Format::Hex, Format::HashHex, Format::Rgb, Format::Hsl};
inline constexpr Format moreFormats[] = {Format::Oklch, Format::Oklab, Format::Lab, Format::Lch, Format::Hwb, Format::DisplayP3};
inline constexpr Format allFormats[] = {Format::Hex, Format::HashHex, Format::Rgb, Format::Hsl,
                                        Format::Oklch, Format::Oklab, Format::Lab, Format::Lch,
                                        Format::Hwb, Format::DisplayP3};

// The color in a format. For hsl(): hue in whole degrees, saturation and lightness in whole
// percents, each rounded half up (CSS Color 4's conversion). The forms of CSS Color 4 give each
// component with as few decimals as let every 8-bit color be read back to itself.
QString formatted(QRgb color, Format format);
// Decimals per component of a CSS Color 4 form (L, then the others in the order written), and
// the form written with other decimals.
using Decimals = std::array<int, 3>;
Decimals decimals(Format format);
QString formatted(QRgb color, Format format, const Decimals &decimals);
// The hue (0 to 359), saturation and lightness (0 to 100) hsl() writes, each rounded half up.
struct Hsl
{
    int hue;
    int saturation;
    int lightness;
};
Hsl hslOf(QRgb color);
// The format's example: c0ffc0 in it.
QString example(Format format);
// The name of a format as settings keep it, and back (nullopt for a name not known).
QString key(Format format);
std::optional<Format> formatOfKey(const QString &key);

// The CSS Color 4 names of exactly this color, in name order ("aqua" and "cyan"; both spellings
// of grey): none for most colors.
QStringList cssNames(QRgb color);
// The CSS name of the named color nearest to this one by deltaEOK (the first name of the nearest
// color, in name order); any color has one.
QString nearestCssName(QRgb color);

// What Clip copies of a text of the code box: a color code (in any letter case) in the format
// given, anything else lower-cased as it stands.
QString clipText(const QString &text, Format format);

// A color as pasted, with what its six digits leave out: every form parsePasted takes, and also
// those with an alpha of their own (#rgba, #rrggbbaa, rgba(), "/ alpha"), whose opaque color it
// is; where the color was mapped into sRGB, outside says so.
struct Pasted
{
    QRgb color;
    double alpha = 1;
    bool outside = false;
};
std::optional<Pasted> pastedColor(const QString &pasted);
// What ends the description of a color that was not plain, and what the preview says of it:
// "(N % opaque)" for an alpha below 1 ("(less than 1 % opaque)" below half a percent),
// "(outside sRGB)" for one mapped into sRGB, both, or "". Part of a list's text, which this
// program reads back: never translated.
QString colorNotes(double alpha, bool outside);
// A description without the notes colorNotes() and the readers put at its end ("(outside
// sRGB)", "(N % opaque)", "(from CMYK)" …).
QStringView withoutNotes(QStringView description);

// What the code box says of a text it does not take as a color.
QString invalidCodeMessage(const QString &code);

// What the code box takes, in any letter case: six hexadecimal digits, #rrggbb, #rgb,
// rgb(r, g, b) and rgb(r g b) of whole numbers 0-255 or percents, a CSS color name, and without
// an alpha hsl(), hwb(), lab(), lch(), oklab(), oklch(), color() and color-mix() as CSS reads
// them (mapped into sRGB where they lie outside it); any of these, six digits too, with blanks
// around it or a ";" after it, as pasted. nullopt for anything else.
std::optional<QRgb> parsePasted(const QString &pasted);

// The color of a CSS color name (any letter case), not transparent.
std::optional<QRgb> namedColor(QStringView name);

} // namespace ColorFormats
