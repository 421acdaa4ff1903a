// SwiftUI colors (.swift), written: an extension of Color with a constant a color.
#include "palette_lines.h"

namespace Palettes {

namespace {

// camelCase, ASCII; neither a Swift keyword nor one of Color's own colors, which a constant of
// the extension could not redeclare.
QString swiftName(const QString &description)
{
    return codeName(asciiName(description), NameCase::Camel,
                    {"associatedtype", "class", "deinit", "enum", "extension", "fileprivate", "func", "import", "init",
                     "inout", "internal", "let", "open", "operator", "private", "precedencegroup", "protocol", "public",
                     "rethrows", "static", "struct", "subscript", "typealias", "var", "break", "case", "catch",
                     "continue", "default", "defer", "do", "else", "fallthrough", "for", "guard", "if", "in", "repeat",
                     "return", "throw", "switch", "where", "while", "as", "false", "is", "nil", "self", "super",
                     "throws", "true", "try", "async", "await", "some", "any", "black", "blue", "brown", "clear",
                     "cyan", "gray", "green", "indigo", "mint", "orange", "pink", "purple", "red", "teal", "white",
                     "yellow", "primary", "secondary", "accentColor"});
}

} // namespace

QByteArray swiftColors(const QList<Entry> &entries)
{
    QByteArray bytes = "import SwiftUI\n\nextension Color {\n";
    for (const CodeColor &color : codeColors(entries, swiftName, u"")) {
        if (!color.description.isEmpty())
            bytes += "    /// " + color.description.toUtf8() + '\n';
        bytes += "    static let " + color.name.toUtf8() + " = Color(red: " + fraction(qRed(color.color) / 255.0)
               + ", green: " + fraction(qGreen(color.color) / 255.0) + ", blue: " + fraction(qBlue(color.color) / 255.0);
        if (color.alpha < 1)
            bytes += ", opacity: " + fraction(color.alpha);
        bytes += ")\n";
    }
    bytes += "}\n";
    return bytes;
}

} // namespace Palettes
