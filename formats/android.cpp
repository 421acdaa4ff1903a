// Android color resources (res/values/colors.xml), read and written: a <color> a color, its
// value #RGB, #ARGB, #RRGGBB or #AARRGGBB (the alpha first, which CSS puts last).
#include "palette_lines.h"

#include "color_code.h"
#include "color_formats.h"

#include <QCoreApplication>
#include <QXmlStreamReader>

namespace Palettes {

namespace {

// snake_case, [a-z][a-z0-9_]*: a resource's name is a Java field's, so no Java keyword.
QString androidName(const QString &description)
{
    return codeName(asciiName(description), NameCase::Snake,
                    {"abstract", "assert", "boolean", "break", "byte", "case", "catch", "char", "class", "const",
                     "continue", "default", "do", "double", "else", "enum", "extends", "final", "finally", "float",
                     "for", "goto", "if", "implements", "import", "instanceof", "int", "interface", "long", "native",
                     "new", "package", "private", "protected", "public", "return", "short", "static", "strictfp",
                     "super", "switch", "synchronized", "this", "throw", "throws", "transient", "try", "void",
                     "volatile", "while", "true", "false", "null", "var", "yield", "record"});
}

} // namespace

namespace {

// #RGB, #ARGB, #RRGGBB or #AARRGGBB as the color and its alpha.
std::optional<std::pair<QRgb, double>> androidValue(QStringView value)
{
    value = value.trimmed();
    if (!value.startsWith(u'#') || (value.size() != 4 && value.size() != 5 && value.size() != 7 && value.size() != 9))
        return std::nullopt;
    QString digits;
    for (const QChar c : value.sliced(1)) {
        if (ColorCode::hexDigit(c) < 0)
            return std::nullopt;
        digits += value.size() <= 5 ? QString(2, c) : QString(c);
    }
    if (digits.size() == 6)
        digits.prepend(QStringLiteral("ff"));
    const uint argb = digits.toUInt(nullptr, 16);
    return std::pair {qRgb(qRed(argb), qGreen(argb), qBlue(argb)), qAlpha(argb) / 255.0};
}

} // namespace

Imported readAndroid(const QByteArray &bytes)
{
    QXmlStreamReader xml(bytes);
    if (!xml.readNextStartElement() || xml.name() != u"resources")
        return refused(QCoreApplication::translate("Palettes", "is not an Android resources file"));
    Imported imported;
    while (xml.readNextStartElement()) {
        if (xml.name() != u"color") {
            xml.skipCurrentElement();
            continue;
        }
        const QString name = xml.attributes().value(QLatin1String("name")).toString();
        const std::optional<std::pair<QRgb, double>> color = androidValue(xml.readElementText());
        // A color that cannot be seen at all is none to show, as every reader here has it.
        if (color && color->second > 0)
            imported.lines.append(colorLine(color->first, withNotes(name, ColorFormats::colorNotes(color->second, false))));
    }
    if (xml.hasError())
        return refused(QCoreApplication::translate("Palettes", "is not a whole Android resources file: %1 (line %2)").arg(xml.errorString()).arg(xml.lineNumber()));
    return imported;
}

QByteArray argbHex(const CodeColor &color)
{
    const QRgb argb = qRgba(qRed(color.color), qGreen(color.color), qBlue(color.color), channel(color.alpha));
    return QByteArray::number(argb, 16).rightJustified(8, '0').toUpper();
}

QByteArray androidColors(const QList<Entry> &entries)
{
    QByteArray bytes = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<resources>\n";
    for (const CodeColor &color : codeColors(entries, androidName, u"_"))
        bytes += "    <color name=\"" + color.name.toUtf8() + "\">#" + argbHex(color) + "</color>\n";
    bytes += "</resources>\n";
    return bytes;
}

} // namespace Palettes
