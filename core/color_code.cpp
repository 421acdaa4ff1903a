#include "color_code.h"

#include <array>
#include <cstring>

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

// Each byte's two digits, for the codes written into bytes a line at a time.
constexpr std::array<std::array<char, 2>, 256> digitPairs = [] {
    std::array<std::array<char, 2>, 256> pairs {};
    for (int n = 0; n < 256; ++n)
        pairs[size_t(n)] = {char(digits[n >> 4]), char(digits[n & 0xf])};
    return pairs;
}();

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
    std::memcpy(out, digitPairs[qRed(color)].data(), 2);
    std::memcpy(out + 2, digitPairs[qGreen(color)].data(), 2);
    std::memcpy(out + 4, digitPairs[qBlue(color)].data(), 2);
}

QString fromRgb(QRgb color)
{
    char16_t code[6];
    writeCode(code, color);
    return QString(reinterpret_cast<const QChar *>(code), 6);
}

QRgb toRgb(QStringView code)
{
    const std::optional<QRgb> color = code.size() == 6 ? sixDigits(code.utf16()) : std::nullopt;
    return color.value_or(qRgb(0, 0, 0));
}

std::optional<HexColor> hexColor(QStringView afterHash)
{
    int values[8];
    qsizetype n = 0;
    for (; n < afterHash.size() && n < 9; ++n) {
        const int digit = hexDigit(afterHash[n]);
        if (digit < 0)
            break;
        if (n < 8)
            values[n] = digit;
    }
    if (n != 3 && n != 4 && n != 6 && n != 8)
        return std::nullopt;
    const auto byte = [&](int k) { return n <= 4 ? values[k] * 17 : values[2 * k] * 16 + values[2 * k + 1]; };
    return HexColor {qRgb(byte(0), byte(1), byte(2)), n == 4 || n == 8 ? byte(3) : 255, n};
}

} // namespace ColorCode
