// LibreOffice color tables (.soc), read.
#include "palette_lines.h"


#include <QXmlStreamReader>

namespace Palettes {

Imported readLibreOffice(const QByteArray &bytes)
{
    Imported imported;
    const std::optional<QList<QXmlStreamAttributes>> colors = xmlElements(bytes, u"ooo:color-table", u"draw:color");
    if (!colors) {
        imported.refusal = QStringLiteral("is not a LibreOffice color table");
        return imported;
    }
    for (const QXmlStreamAttributes &attributes : *colors) {
        if (const std::optional<QRgb> rgb = hashHex(attributes.value(QLatin1String("draw:color"))))
            imported.lines.append(colorLine(*rgb, attributes.value(QLatin1String("draw:name"))));
    }
    return imported;
}

} // namespace Palettes
