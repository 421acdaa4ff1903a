#pragma once

#include <QRgb>
#include <QString>
#include <QStringView>

// Color codes: six characters "rrggbb" of 0-9 and a-f, lower case, the program's own way of
// writing a color; and the names every list file shares.
namespace ColorCode {

inline const QString defaultCode = QStringLiteral("c0ffc0"); // the code the program starts with
inline const QString listSuffix = QStringLiteral(".vtrl");   // the extension of color list files

// Six characters of 0-9 and a-f; upper case is not a code.
bool isColorCode(QStringView text);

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

// n is 0 to 255; two lower-case hexadecimal digits, high digit first.
QString hexByte(int n);

// The code of a color (alpha ignored), and the color of six hexadecimal digits (of either case;
// 0 for anything else).
QString fromRgb(QRgb color);
// The code's six digits written at out, for writers that build their text in place.
void writeCode(char16_t *out, QRgb color);
void writeCode(char *out, QRgb color);
QRgb toRgb(QStringView code);

} // namespace ColorCode
