#include "module1.h"

#include <string_view>

namespace Module1 {

bool IsColorCode(const QString &text)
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

QString HexByte(int n)
{
    int high = n / 16;
    int low = n - high * 16;
    if (high > 9)
        high += nHexGap;
    if (low > 9)
        low += nHexGap;
    const QChar digits[] = {QChar(high + '0'), QChar(low + '0')};
    return QString(digits, 2);
}

int CodeToColor(const QString &code)
{
    static constexpr char order[] = "563412";
    int result = 0;
    for (const char position : std::string_view(order)) {
        int digit = code.at(position - '1').unicode() - '0';
        if (digit > 9)
            digit -= nHexGap;
        result = result * 16 + digit;
    }
    return result;
}

} // namespace Module1
