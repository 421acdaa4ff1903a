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
    if (!names.isEmpty())
        lines << names.join(QStringLiteral(", "));
    lines << QStringLiteral("Contrast with white: ") + Contrast::verdict(Contrast::ratio(color, qRgb(255, 255, 255)));
    lines << QStringLiteral("Contrast with black: ") + Contrast::verdict(Contrast::ratio(color, qRgb(0, 0, 0)));
    if (preview)
        lines << QStringLiteral("Contrast with the preview: ") + Contrast::verdict(Contrast::ratio(color, *preview));
    return lines.join(u'\n');
}
