// JASC palettes (.pal, Paint Shop Pro's text), read and written: "JASC-PAL", the version "0100",
// the number of colors, then a row "R G B" for each. A .pal file that starts "RIFF" is a RIFF
// palette.
#include "palette_lines.h"

#include "text_codec.h"

#include <QCoreApplication>

namespace Palettes {

namespace {

// A row's numbers, 0 to 255, three or (as some programs add an alpha) four of them.
std::optional<QRgb> jascRow(QStringView row)
{
    const QList<QStringView> parts = row.split(u' ', Qt::SkipEmptyParts);
    if (parts.size() != 3 && parts.size() != 4)
        return std::nullopt;
    int v[3];
    for (int k = 0; k < 3; ++k) {
        bool ok = false;
        v[k] = parts[k].toInt(&ok);
        if (!ok || v[k] < 0 || v[k] > 255)
            return std::nullopt;
    }
    return qRgb(v[0], v[1], v[2]);
}

} // namespace

Imported readPal(const QByteArray &bytes)
{
    if (bytes.startsWith("RIFF"))
        return readRiffPalette(bytes);
    const QString text = TextCodec::decodeText(bytes);
    QList<QStringView> lines = QStringView(text).split(u'\n');
    for (QStringView &line : lines)
        line = line.trimmed();
    if (lines.size() < 3 || lines[0] != u"JASC-PAL")
        return refused(QCoreApplication::translate("Palettes", "is not a JASC palette"));
    bool counted = false;
    const int count = lines[2].toInt(&counted);
    if (lines[1] != u"0100" || !counted || count < 0)
        return refused(QCoreApplication::translate("Palettes", "is a JASC palette of a version other than 0100"));
    Imported imported;
    for (qsizetype n = 3; n < lines.size() && n < 3 + qsizetype(count); ++n) {
        if (const std::optional<QRgb> color = jascRow(lines[n]))
            imported.lines.append(colorLine(*color, QString()));
        else
            imported.leftOut.append(int(n + 1));
    }
    return imported;
}

// With the line breaks of the program that made the format.
QByteArray jascPalette(const QList<Entry> &entries)
{
    QByteArray bytes = "JASC-PAL\r\n0100\r\n" + QByteArray::number(entries.size()) + "\r\n";
    for (const Entry &entry : entries)
        bytes += QByteArray::number(qRed(entry.color)) + ' ' + QByteArray::number(qGreen(entry.color)) + ' '
               + QByteArray::number(qBlue(entry.color)) + "\r\n";
    return bytes;
}

} // namespace Palettes
