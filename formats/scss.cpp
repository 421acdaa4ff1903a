// SCSS variables (.scss), written: a variable a color and a map of them all, for @each.
#include "palette_lines.h"

#include "color_code.h"

namespace Palettes {

namespace {

// kebab-case; Sass takes letters of every script in a name. "palette" is the map's.
QString scssName(const QString &description)
{
    return codeName(propertyName(description), NameCase::Kebab, {"palette"});
}

} // namespace

// A color with alpha as rgba(), which every Sass compiler reads.
QByteArray scssColor(const CodeColor &color)
{
    if (color.alpha < 1)
        return "rgba(" + QByteArray::number(qRed(color.color)) + ", " + QByteArray::number(qGreen(color.color)) + ", "
             + QByteArray::number(qBlue(color.color)) + ", " + fraction(color.alpha) + ')';
    return '#' + ColorCode::fromRgb(color.color).toLatin1();
}

QByteArray scssVariables(const QList<Entry> &entries)
{
    const QList<CodeColor> colors = codeColors(entries, scssName, u"-");
    QByteArray bytes;
    for (const CodeColor &color : colors) {
        bytes += '$' + color.name.toUtf8() + ": " + scssColor(color) + ';';
        if (!color.description.isEmpty())
            bytes += " // " + color.description.toUtf8();
        bytes += '\n';
    }
    // Its keys quoted, so that a name such as "red" stays a name and not a color.
    bytes += "\n$palette: (\n";
    for (qsizetype n = 0; n < colors.size(); ++n)
        bytes += "  \"" + colors[n].name.toUtf8() + "\": $" + colors[n].name.toUtf8() + (n + 1 < colors.size() ? ",\n" : "\n");
    bytes += ");\n";
    return bytes;
}

} // namespace Palettes
