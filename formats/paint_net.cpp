// Paint.NET palettes (.txt), read and written: ";" comments, and a line AARRGGBB for each color,
// its alpha first.
#include "palette_lines.h"

#include "color_code.h"
#include "color_formats.h"
#include "text_codec.h"

#include <QCoreApplication>

namespace Palettes {

namespace {

std::optional<quint32> eightHexDigits(QStringView line)
{
    if (line.size() != 8)
        return std::nullopt;
    quint32 value = 0;
    for (const QChar c : line) {
        const int digit = ColorCode::hexDigit(c);
        if (digit < 0)
            return std::nullopt;
        value = value << 4 | quint32(digit);
    }
    return value;
}

// What a color's alpha is written as: its written value's, else opaque.
int alphaByte(const Entry &entry)
{
    return channel(WrittenValue::split(entry.description, entry.color).alpha);
}

} // namespace

Imported readPaintNet(const QByteArray &bytes)
{
    const QString text = TextCodec::decodeText(bytes);
    Imported imported;
    for (QStringView line : QStringView(text).split(u'\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        const std::optional<quint32> argb = eightHexDigits(line);
        if (!argb)
            return refused(QCoreApplication::translate("Palettes", "is not a Paint.NET palette"));
        // A color that cannot be seen at all is none to show, as every reader here has it.
        const int alpha = qAlpha(*argb);
        if (alpha == 0)
            continue;
        imported.lines.append(colorLine(qRgb(qRed(*argb), qGreen(*argb), qBlue(*argb)), ColorFormats::colorNotes(alpha / 255.0, false)));
    }
    if (imported.lines.isEmpty())
        return refused(QCoreApplication::translate("Palettes", "is not a Paint.NET palette"));
    return imported;
}

// The colors Paint.NET keeps (the first 96), each with its written value's alpha.
QByteArray paintNetPalette(const QList<Entry> &entries)
{
    QByteArray bytes = "; paint.net Palette File\r\n; Lines that start with a semicolon are comments.\r\n"
                       "; Colors are written as 8-digit hexadecimal numbers: aarrggbb.\r\n";
    for (const Entry &entry : entries.first(std::min<qsizetype>(entries.size(), *mostColors(Format::PaintNet)))) {
        const QRgb argb = qRgba(qRed(entry.color), qGreen(entry.color), qBlue(entry.color), alphaByte(entry));
        bytes += QByteArray::number(argb, 16).rightJustified(8, '0').toUpper() + "\r\n";
    }
    return bytes;
}

} // namespace Palettes
