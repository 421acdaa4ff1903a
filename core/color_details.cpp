#include "color_details.h"

#include "color_code.h"
#include "color_spaces.h"
#include "css_color.h"
#include "written_value.h"

#include <QCoreApplication>

#include "color_formats.h"
#include "contrast.h"

namespace {

// A written value, what the swatch shows of it, and, where the color lies outside sRGB and
// today's browsers, which clip each channel, show other digits, those.
QString writtenLine(QRgb color, const WrittenValue::Described &described)
{
    const QString code = ColorCode::fromRgb(color);
    const QString written = described.written.toString();
    const std::optional<CssColor::InSpace> value = described.outside ? CssColor::inSpace(written) : std::nullopt;
    if (!value)
        return QCoreApplication::translate("ColorDetails", "%1 · shown as %2").arg(written, code);
    const QRgb clipped = ColorSpaces::rgbOfSrgb(ColorSpaces::convert(value->space, ColorSpaces::Space::Srgb, value->resolved()));
    if (clipped == color)
        return QCoreApplication::translate("ColorDetails", "%1 · shown as %2 (CSS gamut mapping)").arg(written, code);
    return QCoreApplication::translate("ColorDetails", "%1 · shown as %2 (CSS gamut mapping) · browsers today: %3 (clipped)")
        .arg(written, code, ColorCode::fromRgb(clipped));
}

} // namespace

QString colorDetails(QRgb color, QStringView description, std::optional<QRgb> preview)
{
    QStringList lines;
    if (!description.isEmpty())
        lines << description.toString();
    if (const WrittenValue::Described described = WrittenValue::split(description, color); !described.written.isEmpty())
        lines << writtenLine(color, described);
    for (const ColorFormats::Format format : ColorFormats::allFormats)
        lines << ColorFormats::formatted(color, format);
    const QStringList names = ColorFormats::cssNames(color);
    //: The CSS name of the nearest named color: "near teal". The name stays as CSS writes it.
    lines << (names.isEmpty() ? QCoreApplication::translate("ColorDetails", "near %1").arg(ColorFormats::nearestCssName(color))
                              : names.join(QStringLiteral(", ")));
    // A pair that fails AA gets the nearest color of the same hue that passes.
    const auto contrastWith = [color](const QString &withWhat, QRgb other) {
        const double ratio = Contrast::ratio(color, other);
        QString line = withWhat.arg(Contrast::verdict(ratio));
        if (ratio < Contrast::aaRatio) {
            if (const std::optional<QRgb> nearest = Contrast::nearestPassing(color, other, Contrast::aaRatio))
                //: A contrast line, then the nearest color of the same hue that passes AA.
                line = QCoreApplication::translate("ColorDetails", "%1 (nearest AA: %2)").arg(line, ColorFormats::formatted(*nearest, ColorFormats::Format::HashHex));
        }
        return line;
    };
    //: %1 is the ratio and its level: "4.6 AA".
    lines << contrastWith(QCoreApplication::translate("ColorDetails", "Contrast with white: %1"), qRgb(255, 255, 255));
    lines << contrastWith(QCoreApplication::translate("ColorDetails", "Contrast with black: %1"), qRgb(0, 0, 0));
    if (preview)
        lines << contrastWith(QCoreApplication::translate("ColorDetails", "Contrast with the preview: %1"), *preview);
    return lines.join(u'\n');
}
