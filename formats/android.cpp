// Android color resources (res/values/colors.xml), written: a <color> a color, #AARRGGBB.
#include "palette_lines.h"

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

QByteArray argbHex(const CodeColor &color)
{
    const quint32 argb = quint32(channel(color.alpha)) << 24 | (color.color & 0xffffff);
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
