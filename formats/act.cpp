// Photoshop color tables (.act), read and written: 256 RGB triplets, and in the longer form the
// number of colors used and the place of the transparent one.
#include "palette_lines.h"

#include <QCoreApplication>

namespace Palettes {

namespace {

constexpr qsizetype tableBytes = 256 * 3;
constexpr quint16 noTransparent = 0xffff;

quint16 big16(const QByteArray &bytes, qsizetype at)
{
    return quint16(quint8(bytes[at]) << 8 | quint8(bytes[at + 1]));
}

} // namespace

Imported readAct(const QByteArray &bytes)
{
    if (bytes.size() != tableBytes && bytes.size() != tableBytes + 4)
        return refused(QCoreApplication::translate("Palettes", "is not a Photoshop color table"));
    qsizetype count = 256;
    quint16 transparent = noTransparent;
    if (bytes.size() == tableBytes + 4) {
        const quint16 used = big16(bytes, tableBytes);
        if (used > 0 && used <= 256)
            count = used;
        transparent = big16(bytes, tableBytes + 2);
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
    bytes[tableBytes] = char(count >> 8);
    bytes[tableBytes + 1] = char(count & 0xff);
    bytes[tableBytes + 2] = char(noTransparent >> 8);
    bytes[tableBytes + 3] = char(noTransparent & 0xff);
    return bytes;
}

} // namespace Palettes
