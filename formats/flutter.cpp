// Flutter colors (.dart), written: a class of Color constants, named after the list.
#include "palette_lines.h"

namespace Palettes {

namespace {

// camelCase, ASCII (Dart takes no other letters in a name), no Dart keyword.
QString dartName(const QString &description)
{
    return codeName(asciiName(description), NameCase::Camel,
                    {"abstract", "as", "assert", "async", "await", "base", "break", "case", "catch", "class", "const",
                     "continue", "covariant", "default", "deferred", "do", "dynamic", "else", "enum", "export",
                     "extends", "extension", "external", "factory", "false", "final", "finally", "for", "Function",
                     "get", "hide", "if", "implements", "import", "in", "interface", "is", "late", "library", "mixin",
                     "new", "null", "of", "on", "operator", "part", "required", "rethrow", "return", "sealed", "set",
                     "show", "static", "super", "switch", "sync", "this", "throw", "true", "try", "type", "typedef",
                     "var", "void", "when", "while", "with", "yield"});
}

// The list's name in PascalCase before "Palette" ("BrandPalette"; "Palette2024" where it starts
// with a digit), or "Palette".
QByteArray className(const QString &listName)
{
    const QString words = asciiName(listName);
    if (words.isEmpty())
        return "Palette";
    QString pascal;
    for (const QString &word : words.split(u'-'))
        pascal += word.front().toUpper() + word.sliced(1);
    return pascal.front().isDigit() ? "Palette" + pascal.toLatin1() : pascal.toLatin1() + "Palette";
}

} // namespace

QByteArray flutterColors(const QList<Entry> &entries, const QString &listName)
{
    const QByteArray name = className(listName);
    QByteArray bytes = "import 'dart:ui';\n\nclass " + name + " {\n  " + name + "._();\n\n";
    for (const CodeColor &color : codeColors(entries, dartName, u"")) {
        if (!color.description.isEmpty())
            bytes += "  /// " + color.description.toUtf8() + '\n';
        bytes += "  static const Color " + color.name.toUtf8() + " = Color(0x" + argbHex(color) + ");\n";
    }
    bytes += "}\n";
    return bytes;
}

} // namespace Palettes
