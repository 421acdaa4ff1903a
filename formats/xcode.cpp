// Xcode asset catalogs (NAME.xcassets), written: a folder with a Contents.json, and a
// COLOR.colorset folder with its own Contents.json for each color, in sRGB or, where its written
// value is one, in Display P3.
#include "palette_lines.h"

#include "color_spaces.h"
#include "css_color.h"

namespace Palettes {

namespace {

constexpr char info[] = "  \"info\" : {\n    \"author\" : \"xcode\",\n    \"version\" : 1\n  }\n";

// An asset's name: the description's words in ASCII, joined by "-"; a file name of any system.
QString assetName(const QString &description)
{
    return codeName(asciiName(description), NameCase::Kebab);
}

QByteArray hexComponent(int byte)
{
    return "\"0x" + QByteArray::number(byte, 16).rightJustified(2, '0').toUpper() + '"';
}

QByteArray decimal(double value)
{
    return '"' + QByteArray::number(std::clamp(value, 0.0, 1.0), 'f', 3) + '"';
}

// A color's components as Xcode writes them: 8-bit sRGB in hex, a Display P3 written value in
// decimals.
QByteArray colorJson(const Entry &entry, const WrittenValue::Described &described)
{
    QByteArray space = "srgb";
    QByteArray red = hexComponent(qRed(entry.color)), green = hexComponent(qGreen(entry.color)), blue = hexComponent(qBlue(entry.color));
    if (const std::optional<CssColor::InSpace> written = described.written.isEmpty() ? std::nullopt : CssColor::inSpace(described.written);
        written && written->space == ColorSpaces::Space::DisplayP3) {
        const ColorSpaces::Coords p3 = written->resolved();
        space = "display-p3";
        red = decimal(p3[0]);
        green = decimal(p3[1]);
        blue = decimal(p3[2]);
    }
    return "{\n  \"colors\" : [\n    {\n      \"color\" : {\n        \"color-space\" : \"" + space + "\",\n"
           "        \"components\" : {\n          \"alpha\" : " + decimal(described.alpha) + ",\n          \"blue\" : " + blue
         + ",\n          \"green\" : " + green + ",\n          \"red\" : " + red + "\n        }\n      },\n"
           "      \"idiom\" : \"universal\"\n    }\n  ],\n" + info + "}\n";
}

} // namespace

QList<std::pair<QString, QByteArray>> xcodeAssetCatalog(const QList<Entry> &entries)
{
    const QList<WrittenValue::Described> described = describedOf(entries);
    const QStringList names = uniqueNames(described, assetName);
    QList<std::pair<QString, QByteArray>> files {{QStringLiteral("Contents.json"), QByteArray("{\n") + info + "}\n"}};
    for (qsizetype n = 0; n < entries.size(); ++n)
        files.append({names[n] + QStringLiteral(".colorset/Contents.json"), colorJson(entries[n], described[n])});
    return files;
}

} // namespace Palettes
