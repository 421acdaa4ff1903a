#pragma once

#include <QList>
#include <QRgb>
#include <QString>
#include <QStringList>

#include <optional>

// Colors in the forms web authors paste them, over a 24-bit value (alpha ignored).
namespace ColorFormats {

// Each is shown to the user as an example of itself: c0ffc0, #c0ffc0, rgb(192, 255, 192),
// hsl(120, 100%, 88%).
enum class Format { Hex, HashHex, Rgb, Hsl };
inline constexpr Format allFormats[] = {Format::Hex, Format::HashHex, Format::Rgb, Format::Hsl};

// The color in a format. Hue in whole degrees, saturation and lightness in whole percents, each
// rounded half up (CSS Color 4's conversion).
QString formatted(QRgb color, Format format);
// The format's example: c0ffc0 in it.
QString example(Format format);
// The name of a format as settings keep it, and back (nullopt for a name not known).
QString key(Format format);
std::optional<Format> formatOfKey(const QString &key);

// The CSS Color 4 names of exactly this color, in name order ("aqua" and "cyan"; both spellings
// of grey): none for most colors.
QStringList cssNames(QRgb color);

// What the code box takes besides six hexadecimal digits, exactly as typed and in any letter
// case: #rrggbb, #rgb, rgb(r, g, b) and rgb(r g b) of whole numbers 0-255 or percents, and a
// CSS color name. nullopt for anything else, a space before or after included.
std::optional<QRgb> parsePasted(const QString &text);

// The value of a hexadecimal digit, 0-9, a-f or A-F; -1 for any other character.
int hexDigit(QChar c);

// Six lower-case hexadecimal digits, and back (code must be six hexadecimal digits).
QString hexCode(QRgb color);
QRgb rgbOfCode(QStringView code);

} // namespace ColorFormats
