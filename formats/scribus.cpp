// Scribus color sets (SCRIBUSCOLORS in an .xml), read.
#include "palette_lines.h"

#include <QCoreApplication>

#include "color_code.h"


#include <QXmlStreamReader>

namespace Palettes {

// Each COLOR element gives at most one line: its RGB value is used when it parses, and only
// otherwise is its CMYK value converted. An element with neither is skipped, so the file is
// refused only when no list of elements comes back.
Imported readScribus(const QByteArray &bytes)
{
    Imported imported;
    const std::optional<QList<QXmlStreamAttributes>> colors = xmlElements(bytes, u"SCRIBUSCOLORS", u"COLOR");
    if (!colors) {
        imported.refusal = QCoreApplication::translate("Palettes", "is not a Scribus color set");
        return imported;
    }
    for (const QXmlStreamAttributes &attributes : *colors) {
        const QStringView name = attributes.value(QLatin1String("NAME"));
        if (const std::optional<QRgb> rgb = hashHex(attributes.value(QLatin1String("RGB")))) {
            imported.lines.append(colorLine(*rgb, name));
            continue;
        }
        // CMYK as "#ccmmyykk", each 0 to 255.
        const QStringView cmyk = attributes.value(QLatin1String("CMYK"));
        if (cmyk.size() != 9 || cmyk.front() != u'#')
            continue;
        int v[4];
        bool ok = true;
        for (int k = 0; k < 4; ++k) {
            const int high = ColorCode::hexDigit(cmyk[1 + 2 * k]), low = ColorCode::hexDigit(cmyk[2 + 2 * k]);
            // One bad digit drops the color; v is not used before ok is checked.
            ok = ok && high >= 0 && low >= 0;
            v[k] = high * 16 + low;
        }
        if (!ok)
            continue;
        // Black scales what each ink leaves: #00ff0080 gives 1 * (1 - 128 / 255), about 0.498, for
        // red and blue, and 0 for green.
        const auto part = [&](int c) { return channel((1 - c / 255.0) * (1 - v[3] / 255.0)); };
        imported.lines.append(colorLine(qRgb(part(v[0]), part(v[1]), part(v[2])), name.toString() + QStringLiteral(" (from CMYK)")));
    }
    return imported;
}

} // namespace Palettes
