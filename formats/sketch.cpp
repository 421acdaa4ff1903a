// Sketch palettes (.sketchpalette, JSON), read and written: version 1.4 keeps each color's
// components from 0 to 1 and its alpha, the older versions a hex string.
#include "palette_lines.h"

#include "color_formats.h"
#include "css_color.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace Palettes {

namespace {

// Both notations of a color are brought to one pair, an opaque color and its alpha from 0 to 1,
// which the reader turns into lines; a value that fits neither gives nothing and is skipped. The
// writer uses the component form only, with numbers cut to four significant digits.
std::optional<std::pair<QRgb, double>> colorOf(const QJsonValue &value)
{
    if (value.isString()) {
        const std::optional<CssColor::Color> css = CssColor::color(value.toString());
        // The leading # is asked for as well, so that other CSS notations are not taken as colors
        // here.
        if (!css || !value.toString().startsWith(u'#'))
            return std::nullopt;
        return std::pair {css->rgb, css->alphaGiven ? css->alpha : 1.0};
    }
    const QJsonObject object = value.toObject();
    const QJsonValue red = object.value(QLatin1String("red")), green = object.value(QLatin1String("green")),
                     blue = object.value(QLatin1String("blue")), alpha = object.value(QLatin1String("alpha"));
    // Alpha may be absent, which counts as 1, but an alpha of another type, such as text or null,
    // drops the color.
    if (!red.isDouble() || !green.isDouble() || !blue.isDouble() || (!alpha.isUndefined() && !alpha.isDouble()))
        return std::nullopt;
    return std::pair {qRgb(channel(red.toDouble()), channel(green.toDouble()), channel(blue.toDouble())),
                      std::clamp(alpha.toDouble(1), 0.0, 1.0)};
}

// A component as few digits as give its byte back.
QJsonValue component(int byte)
{
    // 128 / 255 is written as 0.502, and 0.502 * 255 = 128.01 rounds back to 128. Neighboring
    // bytes lie about 0.0039 apart, far more than the rounding moves a value.
    return QString::number(byte / 255.0, 'g', 4).toDouble();
}

} // namespace

Imported readSketch(const QByteArray &bytes)
{
    // Text that does not parse, or whose top level is a list, gives an empty object and is refused
    // below. An empty colors array is accepted and gives no lines.
    const QJsonObject palette = QJsonDocument::fromJson(bytes).object();
    if (!palette.value(QLatin1String("colors")).isArray())
        return refused(QCoreApplication::translate("Palettes", "is not a Sketch palette"));
    Imported imported;
    for (const QJsonValue value : palette.value(QLatin1String("colors")).toArray()) {
        const std::optional<std::pair<QRgb, double>> color = colorOf(value);
        // A color that cannot be seen at all is none to show, as every reader here has it.
        if (!color || color->second == 0)
            continue;
        // A color kept as a string is no object, so its name comes out empty.
        const QString name = value.toObject().value(QLatin1String("name")).toString();
        imported.lines.append(colorLine(color->first, withNotes(name, ColorFormats::colorNotes(color->second, false))));
    }
    return imported;
}

QByteArray sketchPalette(const QList<Entry> &entries)
{
    QJsonArray colors;
    for (const Entry &entry : entries) {
        // The alpha is worked out from the entry's description together with its color, not from
        // the color's own alpha byte.
        const double alpha = WrittenValue::split(entry.description, entry.color).alpha;
        colors.append(QJsonObject {{QLatin1String("red"), component(qRed(entry.color))},
                                   {QLatin1String("green"), component(qGreen(entry.color))},
                                   {QLatin1String("blue"), component(qBlue(entry.color))},
                                   {QLatin1String("alpha"), QString::number(alpha, 'g', 4).toDouble()}});
    }
    const QJsonObject palette {{QLatin1String("compatibleVersion"), QLatin1String("1.4")},
                               {QLatin1String("pluginVersion"), QLatin1String("1.4")},
                               {QLatin1String("colors"), colors}};
    return QJsonDocument(palette).toJson();
}

} // namespace Palettes
