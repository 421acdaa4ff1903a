// Photoshop swatches (.aco), read and written: a section of version 1 (colors only), then one of
// version 2 (the same colors, with names), each color a space and four 16-bit numbers.
#include "palette_lines.h"

#include "big_endian.h"

#include <QCoreApplication>
#include <QtEndian>

namespace Palettes {

namespace {

enum AcoSpace : quint16 { Rgb = 0, Hsb = 1, Cmyk = 2, Lab = 7, Grayscale = 8 };

struct Swatch
{
    quint16 space = Rgb;
    std::array<quint16, 4> values {};
    QString name;
};

// One section: its version, its count, then the swatches; none where it breaks off.
std::optional<QList<Swatch>> section(BigEndian &in, quint16 version)
{
    if (!in.has(4) || in.u16() != version)
        return std::nullopt;
    const quint16 count = in.u16();
    QList<Swatch> swatches;
    swatches.reserve(count);
    for (quint16 n = 0; n < count; ++n) {
        if (!in.has(10))
            return std::nullopt;
        Swatch swatch;
        swatch.space = in.u16();
        for (quint16 &value : swatch.values)
            value = in.u16();
        if (version == 2) {
            if (!in.has(4))
                return std::nullopt;
            const quint32 units = in.u32();
            if (!in.has(2 * qsizetype(units)))
                return std::nullopt;
            swatch.name = in.utf16(units);
            if (swatch.name.endsWith(QChar(0)))
                swatch.name.chop(1);
        }
        swatches.append(std::move(swatch));
    }
    return swatches;
}

// A swatch as Photoshop's file format document defines its values: RGB and HSB from 0 to 65535
// (a hue of 65535 a whole turn), CMYK with 0 as full ink, Lab's lightness from 0 to 10000 and its
// a and b as signed hundredths, grayscale from 0 (black) to 10000.
std::optional<Line> lineOf(const Swatch &swatch)
{
    const auto unit = [&](int k) { return swatch.values[size_t(k)] / 65535.0; };
    switch (swatch.space) {
    case Rgb:
        return colorLine(qRgb(channel(unit(0)), channel(unit(1)), channel(unit(2))), swatch.name);
    case Hsb:
        return colorLine(rgbOfHsb(unit(0), unit(1), unit(2)), swatch.name);
    case Cmyk: {
        const auto part = [&](int k) { return channel(unit(k) * unit(3)); };
        return colorLine(qRgb(part(0), part(1), part(2)), swatch.name + QStringLiteral(" (from CMYK)"));
    }
    case Lab:
        return labLine(swatch.name, std::min(swatch.values[0], quint16(10000)) / 100.0, qint16(swatch.values[1]) / 100.0,
                       qint16(swatch.values[2]) / 100.0);
    case Grayscale: {
        const int gray = channel(std::min(swatch.values[0], quint16(10000)) / 10000.0);
        return colorLine(qRgb(gray, gray, gray), swatch.name);
    }
    default:
        return std::nullopt;
    }
}

} // namespace

Imported readAco(const QByteArray &bytes)
{
    BigEndian in(bytes);
    const quint16 first = bytes.size() >= 2 ? qFromBigEndian<quint16>(bytes.constData()) : 0;
    if (first != 1 && first != 2)
        return refused(QCoreApplication::translate("Palettes", "is not a Photoshop swatches file"));
    std::optional<QList<Swatch>> swatches = section(in, first);
    if (!swatches)
        return refused(QCoreApplication::translate("Palettes", "is not a whole Photoshop swatches file"));
    // The names are in the second section; where it is broken, the first one's colors count.
    if (first == 1 && !in.atEnd()) {
        if (std::optional<QList<Swatch>> named = section(in, 2); named && named->size() == swatches->size())
            swatches = std::move(named);
    }
    Imported imported;
    for (const Swatch &swatch : std::as_const(*swatches)) {
        if (std::optional<Line> line = lineOf(swatch))
            imported.lines.append(std::move(*line));
        else
            ++imported.otherSpaces;
    }
    return imported;
}

// Version 1, then version 2 with the names, every color in RGB; a name is the whole description.
QByteArray photoshopSwatches(const QList<Entry> &entries)
{
    const qsizetype count = std::min<qsizetype>(entries.size(), *mostColors(Format::Aco));
    QByteArray bytes;
    // Big-endian, QDataStream's own order.
    QDataStream out(&bytes, QIODevice::WriteOnly);
    for (const quint16 version : {1, 2}) {
        out << version << quint16(count);
        for (qsizetype n = 0; n < count; ++n) {
            const QRgb color = entries[n].color;
            out << quint16(Rgb);
            for (const int value : {qRed(color), qGreen(color), qBlue(color), 0})
                out << quint16(value * 257);
            if (version == 1)
                continue;
            const QString name = printable(entries[n].description.left(0xfffe));
            out << quint16(0) << quint16(name.size() + 1);
            for (const QChar c : name)
                out << quint16(c.unicode());
            out << quint16(0);
        }
    }
    return bytes;
}

} // namespace Palettes
