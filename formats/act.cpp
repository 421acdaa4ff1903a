// Photoshop color tables (.act), read and written: 256 RGB triplets, and in the longer form the
// number of colors used and the place of the transparent one.
#include "palette_lines.h"

#include <QCoreApplication>
#include <QtEndian>

namespace Palettes {

namespace {

constexpr qsizetype tableBytes = 256 * 3;
constexpr quint16 noTransparent = 0xffff;

} // namespace

Imported readAct(const QByteArray &bytes)
{
    if (bytes.size() != tableBytes && bytes.size() != tableBytes + 4)
        return refused(QCoreApplication::translate("Palettes", "is not a Photoshop color table"));
    qsizetype count = 256;
    quint16 transparent = noTransparent;
    if (bytes.size() == tableBytes + 4) {
        const quint16 used = qFromBigEndian<quint16>(bytes.constData() + tableBytes);
        if (used > 0 && used <= 256)
            count = used;
        transparent = qFromBigEndian<quint16>(bytes.constData() + tableBytes + 2);
    }
    Imported imported;
    for (qsizetype n = 0; n < count; ++n) {
        if (n == transparent)
            continue;
        const auto at = [&](int k) { return int(quint8(bytes[3 * n + k])); };
        imported.lines.append(colorLine(qRgb(at(0), at(1), at(2)), QString()));
    }
    return imported;
}

// The longer form: the colors, black up to 256, their number and no transparent color.
QByteArray photoshopColorTable(const QList<Entry> &entries)
{
    const qsizetype count = std::min<qsizetype>(entries.size(), 256);
    QByteArray bytes(tableBytes + 4, '\0');
    for (qsizetype n = 0; n < count; ++n) {
        bytes[3 * n] = char(qRed(entries[n].color));
        bytes[3 * n + 1] = char(qGreen(entries[n].color));
        bytes[3 * n + 2] = char(qBlue(entries[n].color));
    }
    qToBigEndian(quint16(count), bytes.data() + tableBytes);
    qToBigEndian(noTransparent, bytes.data() + tableBytes + 2);
    return bytes;
}

} // namespace Palettes
