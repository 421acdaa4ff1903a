// RIFF palettes (.pal, "RIFF" … "PAL "), read: the entries of the data chunk, each red, green,
// blue and a flags byte.
#include "palette_lines.h"

#include <QCoreApplication>
#include <QtEndian>

namespace Palettes {

Imported readRiffPalette(const QByteArray &bytes)
{
    const QString broken = QCoreApplication::translate("Palettes", "is not a whole RIFF palette");
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "PAL ")
        return refused(QCoreApplication::translate("Palettes", "is not a RIFF palette"));
    // The chunks after the form's type, each an id, a length and its bytes (padded to an even
    // length); the data chunk holds a version, a count and the entries.
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const qint64 length = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
        at += 8;
        if (length > bytes.size() - at)
            return refused(broken);
        if (id == "data") {
            if (length < 4)
                return refused(broken);
            const qsizetype count = qFromLittleEndian<quint16>(bytes.constData() + at + 2);
            if (4 + 4 * qint64(count) > length)
                return refused(broken);
            Imported imported;
            for (qsizetype n = 0; n < count; ++n) {
                const qsizetype entry = at + 4 + 4 * n;
                imported.lines.append(colorLine(qRgb(quint8(bytes[entry]), quint8(bytes[entry + 1]), quint8(bytes[entry + 2])), QString()));
            }
            return imported;
        }
        at += length + (length & 1);
    }
    return refused(broken);
}

} // namespace Palettes
