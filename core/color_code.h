#pragma once

#include <QRgb>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>
#include <type_traits>

// Color codes: six characters "rrggbb" of 0-9 and a-f, lower case, the program's own way of
// writing a color; and the names every list file shares.
namespace ColorCode {

inline const QString defaultCode = QStringLiteral("c0ffc0"); // the code the program starts with
inline const QString listSuffix = QStringLiteral(".vtrl");   // the extension of color list files

// Six characters of 0-9 and a-f; upper case is not a code.
bool isColorCode(QStringView text);

// Whether a list's line, trimmed of the spaces around it, is its end line "****": nothing after
// it is the list's data.
template<typename Unit>
constexpr bool isEndLine(const Unit *trimmed, qsizetype length)
{
    return length == 4 && trimmed[0] == Unit('*') && trimmed[1] == Unit('*') && trimmed[2] == Unit('*') && trimmed[3] == Unit('*');
}

// The value of a hexadecimal digit, 0-9, a-f or A-F; -1 for any other character.
constexpr int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    const char16_t lower = u | 0x20;
    if (lower >= u'a' && lower <= u'f')
        return lower - u'a' + 10;
    return -1;
}

// The value of each hexadecimal digit in any case, -1 for every other character up to U+00FF.
inline constexpr std::array<qint8, 256> hexValues = [] {
    std::array<qint8, 256> values {};
    for (int c = 0; c < 256; ++c)
        values[size_t(c)] = qint8(hexDigit(QChar(char16_t(c))));
    return values;
}();

// The opaque color of six hexadecimal digits in any case at digits (bytes or UTF-16), or none
// where one is not a digit; without a branch a digit, since the digits of colors are as good as
// random and a list's reading asks this once a line.
template<typename Unit>
constexpr std::optional<QRgb> sixDigits(const Unit *digits)
{
    QRgb color = 0;
    int sign = 0;
    for (int i = 0; i < 6; ++i) {
        const auto unit = std::make_unsigned_t<Unit>(digits[i]);
        const int digit = unit < 256 ? hexValues[unit] : -1;
        sign |= digit;
        color = color << 4 | QRgb(digit & 0xf);
    }
    return sign < 0 ? std::nullopt : std::optional<QRgb>(0xff000000u | color);
}

// A color as CSS writes it in hexadecimal, read from the characters after its "#": the run of
// hexadecimal digits there is 3 or 6 digits (#rgb, #rrggbb), or 4 or 8 with an alpha (#rgba,
// #rrggbbaa). Whether the run may end where it does is the caller's.
struct HexColor
{
    QRgb color;          // opaque
    int alpha;           // 0 to 255; 255 where the digits give none
    qsizetype digits;    // how many the color took
    bool alphaGiven() const { return digits == 4 || digits == 8; }
};
std::optional<HexColor> hexColor(QStringView afterHash);

// n is 0 to 255; two lower-case hexadecimal digits, high digit first.
QString hexByte(int n);

// The code of a color (alpha ignored), and the opaque color of six hexadecimal digits (of either
// case; black for anything else).
QString fromRgb(QRgb color);
// The code's six digits written at out, for writers that build their text in place.
void writeCode(char16_t *out, QRgb color);
void writeCode(char *out, QRgb color);
QRgb toRgb(QStringView code);

} // namespace ColorCode
