// LibreOffice color tables (.soc), read.
#include "palette_lines.h"


#include <QCoreApplication>
#include <QXmlStreamReader>

namespace Palettes {

// Without a result from xmlElements() the palette carries only a refusal, and whether an error
// text was set decides which message it holds. A table with no colors is not refused here; it
// comes back without lines.
Imported readLibreOffice(const QByteArray &bytes)
{
    Imported imported;
    QString error;
    const std::optional<QList<QXmlStreamAttributes>> colors = xmlElements(bytes, u"ooo:color-table", u"draw:color", &error);
    if (!colors) {
        imported.refusal = error.isEmpty() ? QCoreApplication::translate("Palettes", "is not a LibreOffice color table")
                                           : QCoreApplication::translate("Palettes", "is not a whole LibreOffice color table: %1").arg(error);
        return imported;
    }
    for (const QXmlStreamAttributes &attributes : *colors) {
        // An element whose color hashHex() cannot read is passed over, with no note in leftOut,
        // and the others are still imported.
        if (const std::optional<QRgb> rgb = hashHex(attributes.value(QLatin1String("draw:color"))))
            imported.lines.append(colorLine(*rgb, attributes.value(QLatin1String("draw:name"))));
    }
    return imported;
}

} // namespace Palettes
