#include "color_code.h"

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

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

namespace {

constexpr char16_t digits[] = u"0123456789abcdef";

} // namespace

QString hexByte(int n)
{
    const char16_t pair[] = {digits[(n >> 4) & 0xf], digits[n & 0xf]};
    return QString(reinterpret_cast<const QChar *>(pair), 2);
}

QString fromRgb(QRgb color)
{
    char16_t code[6];
    for (int k = 5; k >= 0; --k, color >>= 4)
        code[k] = digits[color & 0xf];
    return QString(reinterpret_cast<const QChar *>(code), 6);
}

QRgb toRgb(QStringView code)
{
    if (code.size() != 6)
        return 0;
    QRgb value = 0;
    for (const QChar c : code) {
        const int digit = hexDigit(c);
        if (digit < 0)
            return 0;
        value = value * 16 + QRgb(digit);
    }
    return value;
}

} // namespace ColorCode
