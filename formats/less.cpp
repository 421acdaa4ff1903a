// Less variables (.less), written: a variable a color.
#include "palette_lines.h"

namespace Palettes {

namespace {

// kebab-case, ASCII (Less reads no other letters in a name); a name of one of Less's own
// at-rules would be read as that rule.
QString lessName(const QString &description)
{
    return codeName(asciiName(description), NameCase::Kebab,
                    {"import", "media", "plugin", "charset", "namespace", "keyframes", "supports", "font-face", "page",
                     "document", "viewport", "arguments", "rest", "container", "layer", "property", "counter-style",
                     "font-feature-values", "when"});
}

} // namespace

QByteArray lessVariables(const QList<Entry> &entries)
{
    QByteArray bytes;
    for (const CodeColor &color : codeColors(entries, lessName, u"-")) {
        bytes += '@' + color.name.toUtf8() + ": " + scssColor(color) + ';';
        if (!color.description.isEmpty())
            bytes += " // " + color.description.toUtf8();
        bytes += '\n';
    }
    return bytes;
}

} // namespace Palettes
