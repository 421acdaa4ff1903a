#include "color_details.h"

#include "color_formats.h"
#include "contrast.h"

QString colorDetails(QRgb color, QStringView description, std::optional<QRgb> preview)
{
    QStringList lines;
    if (!description.isEmpty())
        lines << description.toString();
    for (const ColorFormats::Format format : ColorFormats::allFormats)
        lines << ColorFormats::formatted(color, format);
    const QStringList names = ColorFormats::cssNames(color);
    lines << (names.isEmpty() ? QStringLiteral("near ") + ColorFormats::nearestCssName(color) : names.join(QStringLiteral(", ")));
    // A pair that fails AA gets the nearest color of the same hue that passes.
    const auto contrastWith = [color](const QString &what, QRgb other) {
        const double ratio = Contrast::ratio(color, other);
        QString line = QStringLiteral("Contrast with ") + what + QStringLiteral(": ") + Contrast::verdict(ratio);
        if (ratio < Contrast::aaRatio) {
            if (const std::optional<QRgb> nearest = Contrast::nearestPassing(color, other, Contrast::aaRatio))
                line += QStringLiteral(" (nearest AA: ") + ColorFormats::formatted(*nearest, ColorFormats::Format::HashHex) + u')';
        }
        return line;
    };
    lines << contrastWith(QStringLiteral("white"), qRgb(255, 255, 255));
    lines << contrastWith(QStringLiteral("black"), qRgb(0, 0, 0));
    if (preview)
        lines << contrastWith(QStringLiteral("the preview"), *preview);
    return lines.join(u'\n');
}
