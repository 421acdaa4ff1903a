#include "color_code.h"

#include <array>

namespace ColorCode {

bool isColorCode(QStringView text)
{
    if (text.size() != 6)
        return false;
    // Every character from "0" to "9" or from "a" to "f"; tested without a branch per character,
    // since reading a list asks this once for each of its lines.
    bool valid = true;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        valid &= (u >= u'0' && u <= u'9') | (u >= u'a' && u <= u'f');
    }
    return valid;
}

namespace {

constexpr char16_t digits[] = u"0123456789abcdef";

} // namespace

QString hexByte(int n)
{
    const char16_t pair[] = {digits[(n >> 4) & 0xf], digits[n & 0xf]};
    return QString(reinterpret_cast<const QChar *>(pair), 2);
}

void writeCode(char16_t *out, QRgb color)
{
    for (int k = 5; k >= 0; --k, color >>= 4)
        out[k] = digits[color & 0xf];
}

void writeCode(char *out, QRgb color)
{
    for (int k = 5; k >= 0; --k, color >>= 4)
        out[k] = char(digits[color & 0xf]);
}

QString fromRgb(QRgb color)
{
    char16_t code[6];
    writeCode(code, color);
    return QString(reinterpret_cast<const QChar *>(code), 6);
}

QRgb toRgb(QStringView code)
{
    // Reading a list asks this once for each of its lines: a table of the ASCII digits' values,
    // 16 for any other character.
    static constexpr auto values = [] {
        std::array<quint8, 128> table {};
        for (char16_t c = 0; c < 128; ++c) {
            const int digit = hexDigit(QChar(c));
            table[c] = quint8(digit < 0 ? 16 : digit);
        }
        return table;
    }();
    if (code.size() != 6)
        return qRgb(0, 0, 0);
    QRgb value = 0;
    unsigned invalid = 0;
    for (const QChar c : code) {
        const char16_t u = c.unicode();
        const unsigned digit = u < 128 ? values[u] : 16;
        invalid |= digit;
        value = value * 16 + (digit & 0xf);
    }
    return invalid & 16 ? qRgb(0, 0, 0) : 0xff000000u | value;
}

} // namespace ColorCode
