#include "contrast.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Contrast {

namespace {

// The linear light of each 8-bit channel value, worked out once.
double linear(int channel)
{
    static const auto table = [] {
        std::array<double, 256> values {};
        for (int i = 0; i < 256; ++i) {
            const double c = i / 255.0;
            values[size_t(i)] = c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return values;
    }();
    return table[size_t(channel)];
}

} // namespace

double luminance(QRgb color)
{
    return 0.2126 * linear(qRed(color)) + 0.7152 * linear(qGreen(color)) + 0.0722 * linear(qBlue(color));
}

double ratio(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Level level(double ratio)
{
    if (ratio >= 7)
        return Level::Aaa;
    if (ratio >= 4.5)
        return Level::Aa;
    if (ratio >= 3)
        return Level::AaLarge;
    return Level::Fail;
}

QRgb readableOn(QRgb back)
{
    const QRgb black = qRgb(0, 0, 0);
    const QRgb white = qRgb(255, 255, 255);
    return ratio(back, black) >= ratio(back, white) ? black : white;
}

int tenths(double ratio)
{
    // ratio * 10 may round up to the next whole number: the tenths never exceed the ratio.
    int result = int(std::floor(ratio * 10));
    if (double(result) / 10 > ratio)
        --result;
    return result;
}

QString ratioText(double ratio)
{
    const int t = tenths(ratio);
    return QString::number(t / 10) + u'.' + QString::number(t % 10);
}

QString levelText(Level level)
{
    switch (level) {
    case Level::Aaa:
        return QStringLiteral("AAA");
    case Level::Aa:
        return QStringLiteral("AA");
    case Level::AaLarge:
        return QStringLiteral("AA large");
    case Level::Fail:
        break;
    }
    return QStringLiteral("fail");
}

QString verdict(double ratio)
{
    return ratioText(ratio) + u' ' + levelText(level(ratio));
}

} // namespace Contrast
