#include "core/module1.h"

#include <string_view>

namespace Module1 {

void assignSettings()
{
    sDefCode = QStringLiteral("c0ffc0");
    nHexGap = 'a' - '9' - 1;
    sExt = QStringLiteral(".vtrl");
}

void resetSettings()
{
    sMixCode.clear();
    sDefCode.clear();
    sExt.clear();
    sFile.clear();
    nHexGap = 0;
}

bool IsColorCode(const QString &text)
{
    if (text.size() != 6)
        return false;
    for (const QChar c : text) {
        if (c < u'0')
            return false;
        if (c > u'9' && c < u'a')
            return false;
        if (c > u'f')
            return false;
    }
    return true;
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
