// Tailwind CSS themes: written as an @theme block of --color-* properties; read as a stylesheet.
#include "palette_lines.h"


namespace Palettes {

QByteArray tailwindTheme(const QList<Entry> &entries)
{
    const QList<WrittenValue::Described> described = describedOf(entries);
    return customProperties(entries, described, uniqueNames(described, tailwindName), "@theme", QStringLiteral("--color-"), tailwindName);
}

} // namespace Palettes
