// Krita palettes (.kpl), read and written: a ZIP archive of a "mimetype" file, colorset.xml (the
// color set: its name, its columns, entries with a color each, and groups of entries) and
// profiles.xml (the ICC profiles it carries, none here).
#include "palette_lines.h"

#include "palette_files.h"
#include "zip_archive.h"

#include <QCoreApplication>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace Palettes {

namespace {

constexpr char mimeType[] = "krita/x-colorset";
// The profile Krita gives its own sRGB colors.
constexpr char srgbProfile[] = "sRGB-elle-V2-srgbtrc.icc";

double number(const QXmlStreamAttributes &attributes, const char *name)
{
    return attributes.value(QLatin1String(name)).toDouble();
}

// A color element of Krita's color XML: RGB, CMYK and gray from 0 to 1, Lab with L from 0 to
// 100; none for a model not read.
std::optional<Line> entryLine(QStringView model, const QXmlStreamAttributes &color, const QString &name)
{
    if (model == u"RGB" || model == u"sRGB")
        return colorLine(qRgb(channel(number(color, "r")), channel(number(color, "g")), channel(number(color, "b"))), name);
    if (model == u"Gray") {
        const int gray = channel(number(color, "g"));
        return colorLine(qRgb(gray, gray, gray), name);
    }
    if (model == u"CMYK") {
        const double k = number(color, "k");
        const auto part = [&](const char *ink) { return channel((1 - number(color, ink)) * (1 - k)); };
        return colorLine(qRgb(part("c"), part("m"), part("y")), name + QStringLiteral(" (from CMYK)"));
    }
    if (model == u"Lab")
        return labLine(name, number(color, "L"), number(color, "a"), number(color, "b"));
    return std::nullopt;
}

// A text as XML can hold it: printable, and the two noncharacters XML has no room for (which Qt's
// writer would drop) as stand-ins too.
QString xmlText(const QString &text)
{
    QString safe = printable(text);
    for (QChar &c : safe) {
        if (c.unicode() == 0xfffe || c.unicode() == 0xffff)
            c = QChar(QChar::ReplacementCharacter);
    }
    return safe;
}

} // namespace

Imported readKrita(const QByteArray &bytes)
{
    const ZipArchive::Files archive = ZipArchive::read(bytes, {QStringLiteral("colorset.xml")}, PaletteFiles::maxImportBytes);
    if (!archive.refusal.isEmpty())
        return refused(archive.refusal);
    if (!archive.files.contains(QStringLiteral("colorset.xml")))
        return refused(QCoreApplication::translate("Palettes", "is not a Krita palette"));
    QXmlStreamReader xml(archive.files.value(QStringLiteral("colorset.xml")));
    if (!xml.readNextStartElement() || xml.name() != u"ColorSet")
        return refused(QCoreApplication::translate("Palettes", "is not a Krita palette"));
    Imported imported;
    const int columns = xml.attributes().value(QLatin1String("columns")).toInt();
    if (columns >= 1 && columns <= 32)
        imported.columns = columns;
    const QString title = xml.attributes().value(QLatin1String("name")).toString();
    if (!title.isEmpty())
        imported.lines.append(commentLine(QStringLiteral("Name: ") + title));
    QString entryName;
    bool entryHasColor = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == u"Group") {
            imported.lines.append(commentLine(QStringLiteral("End of group")));
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == u"Group") {
            imported.lines.append(commentLine(QStringLiteral("Group: ") + attributes.value(QLatin1String("name")).toString()));
        } else if (xml.name() == u"ColorSetEntry") {
            entryName = attributes.value(QLatin1String("name")).toString();
            entryHasColor = false;
        } else if (!entryHasColor && xml.name() != u"Position") {
            // An entry's first color is its color.
            if (std::optional<Line> line = entryLine(xml.name(), attributes, entryName)) {
                imported.lines.append(std::move(*line));
                entryHasColor = true;
            } else {
                ++imported.otherSpaces;
                entryHasColor = true;
            }
        }
    }
    if (xml.hasError())
        return refused(QCoreApplication::translate("Palettes", "is not a whole Krita palette: %1 (line %2)")
                           .arg(xml.errorString()).arg(xml.lineNumber()));
    return imported;
}

// The list's colors as sRGB entries, named by their descriptions, the list's Col= as the set's
// columns (16 without one) and each entry's place in them.
QByteArray kritaPalette(const QList<Entry> &entries, const QString &listName, std::optional<int> columns)
{
    const int across = columns.value_or(16);
    QByteArray colorSet;
    QXmlStreamWriter xml(&colorSet);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("ColorSet"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    xml.writeAttribute(QStringLiteral("readonly"), QStringLiteral("false"));
    xml.writeAttribute(QStringLiteral("name"), xmlText(listName));
    xml.writeAttribute(QStringLiteral("comment"), QString());
    xml.writeAttribute(QStringLiteral("columns"), QString::number(across));
    xml.writeAttribute(QStringLiteral("rows"), QString::number((entries.size() + across - 1) / across));
    for (qsizetype n = 0; n < entries.size(); ++n) {
        const Entry &entry = entries[n];
        xml.writeStartElement(QStringLiteral("ColorSetEntry"));
        xml.writeAttribute(QStringLiteral("name"), xmlText(entry.description));
        xml.writeAttribute(QStringLiteral("id"), QString::number(n + 1));
        xml.writeAttribute(QStringLiteral("spot"), QStringLiteral("false"));
        xml.writeAttribute(QStringLiteral("bitdepth"), QStringLiteral("U8"));
        xml.writeEmptyElement(QStringLiteral("RGB"));
        xml.writeAttribute(QStringLiteral("space"), QLatin1String(srgbProfile));
        xml.writeAttribute(QStringLiteral("r"), QString::fromLatin1(fraction(qRed(entry.color) / 255.0)));
        xml.writeAttribute(QStringLiteral("g"), QString::fromLatin1(fraction(qGreen(entry.color) / 255.0)));
        xml.writeAttribute(QStringLiteral("b"), QString::fromLatin1(fraction(qBlue(entry.color) / 255.0)));
        xml.writeEmptyElement(QStringLiteral("Position"));
        xml.writeAttribute(QStringLiteral("column"), QString::number(n % across));
        xml.writeAttribute(QStringLiteral("row"), QString::number(n / across));
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    const std::optional<QByteArray> archive =
        ZipArchive::write({{QStringLiteral("mimetype"), QByteArray(mimeType)},
                           {QStringLiteral("colorset.xml"), colorSet},
                           {QStringLiteral("profiles.xml"), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Profiles/>\n")}},
                          true);
    return archive.value_or(QByteArray());
}

} // namespace Palettes
