// Procreate swatches (.swatches), read and written: a ZIP archive of Swatches.json, a list of
// palettes, each a name and up to 30 swatches of hue, saturation and brightness from 0 to 1 (an
// empty slot null).
#include "palette_lines.h"

#include "color_formats.h"
#include "color_spaces.h"
#include "palette_files.h"
#include "zip_archive.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace Palettes {

namespace {

// Reading unpacks one archive member, parses it as JSON and turns each usable swatch into a text
// line; writing goes from entries to JSON objects and back into an archive. Both directions share
// the member name below. A refusal is for the file as a whole, while a single unusable swatch is
// passed over.
constexpr char swatchesFile[] = "Swatches.json";

QJsonObject swatchOf(const Entry &entry)
{
    const ColorSpaces::Coords hwb = ColorSpaces::fromRgb(entry.color, ColorSpaces::Space::Hwb);
    // Whiteness is v * (1 - s) and blackness is 1 - v, so both can be solved for: 20 % white and
    // 20 % black give v = 0.8 and s = 1 - 0.2 / 0.8 = 0.75. Black has v = 0, where the division
    // has no answer, and takes s = 0.
    const double v = 1 - hwb[2] / 100, s = v > 0 ? 1 - hwb[1] / 100 / v : 0;
    const auto rounded = [](double value) { return QString::number(value, 'g', 6).toDouble(); };
    // A hue that is not a number is written as 0, since JSON has no NaN; degrees become a share of
    // the circle, 180 giving 0.5.
    return {{QLatin1String("hue"), rounded(std::isnan(hwb[0]) ? 0 : hwb[0] / 360)},
            {QLatin1String("saturation"), rounded(s)},
            {QLatin1String("brightness"), rounded(v)},
            {QLatin1String("alpha"), rounded(WrittenValue::split(entry.description, entry.color).alpha)},
            {QLatin1String("colorSpace"), 0}};
}

} // namespace

Imported readProcreate(const QByteArray &bytes)
{
    const ZipArchive::Files archive = ZipArchive::read(bytes, {QLatin1String(swatchesFile)}, PaletteFiles::maxImportBytes);
    if (!archive.refusal.isEmpty())
        return refused(archive.refusal);
    const QJsonDocument document = QJsonDocument::fromJson(archive.files.value(QLatin1String(swatchesFile)));
    // A list of palettes, or (as some programs write it) one palette alone.
    const QJsonArray palettes = document.isArray() ? document.array() : QJsonArray {document.object()};
    // One palette with a swatches array is enough. An empty list is refused too, as is text that
    // does not parse.
    if (document.isNull() || std::none_of(palettes.begin(), palettes.end(), [](const QJsonValue &p) { return p.toObject().value(QLatin1String("swatches")).isArray(); }))
        return refused(QCoreApplication::translate("Palettes", "is not a Procreate swatches file"));
    Imported imported;
    for (const QJsonValue palette : palettes) {
        const QJsonObject set = palette.toObject();
        if (palettes.size() > 1)
            imported.lines.append(commentLine(QStringLiteral("Palette: ") + set.value(QLatin1String("name")).toString()));
        for (const QJsonValue value : set.value(QLatin1String("swatches")).toArray()) {
            const QJsonObject swatch = value.toObject();
            // An empty slot, null, becomes an object without a hue and is skipped here.
            if (!swatch.value(QLatin1String("hue")).isDouble())
                continue;
            const double alpha = std::clamp(swatch.value(QLatin1String("alpha")).toDouble(1), 0.0, 1.0);
            if (alpha == 0)
                continue;
            const QRgb rgb = rgbOfHsb(swatch.value(QLatin1String("hue")).toDouble(), swatch.value(QLatin1String("saturation")).toDouble(),
                                      swatch.value(QLatin1String("brightness")).toDouble());
            imported.lines.append(colorLine(rgb, ColorFormats::colorNotes(alpha, false)));
        }
    }
    return imported;
}

// Palettes of 30 swatches, as Procreate keeps them: the list's name, then "NAME 2", "NAME 3" …
QByteArray procreateSwatches(const QList<Entry> &entries, const QString &listName)
{
    constexpr qsizetype perSet = 30;
    QJsonArray palettes;
    // With 65 entries the sets start at 0, 30 and 60, and the last holds 5.
    for (qsizetype first = 0; first < entries.size(); first += perSet) {
        QJsonArray swatches;
        for (const Entry &entry : entries.mid(first, perSet))
            swatches.append(swatchOf(entry));
        const QString name = printable(listName) + (first == 0 ? QString() : u' ' + QString::number(first / perSet + 1));
        palettes.append(QJsonObject {{QLatin1String("name"), name}, {QLatin1String("swatches"), swatches}});
    }
    // A failed write comes back as empty bytes.
    return ZipArchive::write({{QLatin1String(swatchesFile), QJsonDocument(palettes).toJson(QJsonDocument::Compact)}}, false).value_or(QByteArray());
}

} // namespace Palettes
