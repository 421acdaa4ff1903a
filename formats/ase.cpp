// Adobe Swatch Exchange files (.ase), version 1, read and written.
#include "palette_lines.h"

#include <QCoreApplication>

#include "big_endian.h"

#include "color_formats.h"
#include "color_spaces.h"
#include "css_color.h"
#include "written_value.h"


#include <QDataStream>
#include <QIODevice>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>

namespace Palettes {

namespace {

// ---- Adobe Swatch Exchange

// A written value of the CIE or OK Lab families as a LAB swatch's three numbers: L (0 to 1), a, b
// in CIE L*a*b* D50; none for any other, and none where those numbers would not read back to the
// color (a value far outside what Lab holds).
std::optional<std::array<float, 3>> labSwatch(QStringView written, QRgb color)
{
    const std::optional<CssColor::InSpace> value = CssColor::inSpace(written);
    using ColorSpaces::Space;
    // Other notations, rgb() among them, end here, and swatchExchange then writes the entry as an
    // RGB swatch.
    if (!value || (value->space != Space::Lab && value->space != Space::Lch && value->space != Space::Oklab && value->space != Space::Oklch))
        return std::nullopt;
    const ColorSpaces::Coords lab = ColorSpaces::convert(value->space, Space::Lab, value->resolved());
    // Lightness goes from percent to a fraction, so 50 is stored as 0.5, while a and b keep their
    // scale.
    const std::array<float, 3> swatch {float(lab[0] / 100), float(lab[1]), float(lab[2])};
    // Reads the three numbers back the way readAse will, after they are narrowed to float, so a
    // LAB swatch is written only when it gives exactly the entry's color again.
    if (labLine(QString(), double(swatch[0]) * 100, swatch[1], swatch[2]).color != color)
        return std::nullopt;
    return swatch;
}

constexpr quint16 groupStart = 0xC001;
constexpr quint16 groupEnd = 0xC002;
constexpr quint16 colorEntry = 0x0001;

// A name of the block's own: a length in UTF-16 code units (with the closing zero), then those.
std::optional<QString> aseName(BigEndian &in, qsizetype blockEnd)
{
    // The length field must lie inside the block as well as inside the data, or a short block
    // would take its name from the next one.
    if (!in.has(2) || in.at() + 2 > blockEnd)
        return std::nullopt;
    const qsizetype units = in.u16();
    if (in.at() + 2 * units > blockEnd)
        return std::nullopt;
    QString name = in.utf16(units);
    // One closing zero is dropped if it is there; a name without it is accepted, and a length of 0
    // gives an empty name.
    if (name.endsWith(QChar(0)))
        name.chop(1);
    return name;
}

} // namespace

// Checks the 12-byte header, then walks the counted blocks, each a type, a length and a body that
// must fill that length exactly. One malformed block refuses the whole file, with no partial list.
Imported readAse(const QByteArray &bytes)
{
    Imported imported;
    const QString broken = QCoreApplication::translate("Palettes", "is not a whole Adobe Swatch Exchange file");
    BigEndian in(bytes);
    if (!in.has(12) || bytes.left(4) != "ASEF") {
        imported.refusal = bytes.startsWith("FESA") ? QCoreApplication::translate("Palettes", "is an Adobe Swatch Exchange file in little-endian byte order, which is not read")
                                                    : QCoreApplication::translate("Palettes", "is not an Adobe Swatch Exchange file");
        return imported;
    }
    in.bytes(4);
    const quint16 major = in.u16();
    in.u16();
    // 0x0100 is version 1 with its two bytes swapped: the signature reads correctly, but the
    // numbers are little-endian.
    if (major == 0x0100) {
        imported.refusal = QCoreApplication::translate("Palettes", "is an Adobe Swatch Exchange file in little-endian byte order, which is not read");
        return imported;
    }
    if (major != 1) {
        imported.refusal = QCoreApplication::translate("Palettes", "is an Adobe Swatch Exchange file of a version other than 1");
        return imported;
    }
    const quint32 blocks = in.u32();
    // The names of the groups still open, innermost last, so that each group end can be labeled
    // with the name of its start.
    QStringList groups;
    // The count is not trusted for any allocation: one that is too large runs out of data at the
    // next check and refuses the file.
    for (quint32 n = 0; n < blocks; ++n) {
        if (!in.has(6))
            return refused(broken);
        const quint16 type = in.u16();
        const quint32 length = in.u32();
        if (!in.has(qsizetype(length)))
            return refused(broken);
        const qsizetype blockEnd = in.at() + qsizetype(length);
        // A group end has no body, not even a name, so it is handled before aseName would look for
        // one.
        if (type == groupEnd) {
            if (length != 0)
                return refused(broken);
            imported.lines.append(commentLine(QStringLiteral("End of group: ") + (groups.isEmpty() ? QString() : groups.takeLast())));
            continue;
        }
        const std::optional<QString> name = aseName(in, blockEnd);
        if (!name)
            return refused(broken);
        if (type == groupStart) {
            if (in.at() != blockEnd)
                return refused(broken);
            groups.append(*name);
            imported.lines.append(commentLine(QStringLiteral("Group: ") + *name));
            continue;
        }
        if (type != colorEntry || in.at() + 4 > blockEnd)
            return refused(broken);
        const QByteArray model = in.bytes(4);
        // Model names are four characters, padded with a space where shorter; 0 marks an unknown
        // model.
        const int values = model == "RGB " || model == "LAB " ? 3 : model == "CMYK" ? 4 : model == "Gray" ? 1 : 0;
        // After the model come the 4-byte floats and a 2-byte color type, 14 bytes for RGB, and
        // they must end the block exactly. This also covers the reads below, as blockEnd lies
        // within the data.
        if (values == 0 || in.at() + 4 * values + 2 != blockEnd)
            return refused(broken);
        std::array<double, 4> v {};
        for (int k = 0; k < values; ++k) {
            v[size_t(k)] = in.f32();
            if (!std::isfinite(v[size_t(k)]))
                return refused(QCoreApplication::translate("Palettes", "holds a color value that is not a finite number"));
        }
        in.u16(); // global, spot or normal: all are colors here
        if (model == "RGB ") {
            imported.lines.append(colorLine(qRgb(channel(v[0]), channel(v[1]), channel(v[2])), *name));
        } else if (model == "Gray") {
            imported.lines.append(colorLine(qRgb(channel(v[0]), channel(v[0]), channel(v[0])), *name));
        } else if (model == "CMYK") {
            // Here 0 is no ink, the reverse of the .aco format: a cyan of 0.2 with a black of 0.5
            // gives red 0.8 * 0.5 = 0.4.
            const auto part = [&](double c) { return channel((1 - c) * (1 - v[3])); };
            imported.lines.append(colorLine(qRgb(part(v[0]), part(v[1]), part(v[2])), *name + QStringLiteral(" (from CMYK)")));
        } else {
            imported.lines.append(labLine(*name, v[0] * 100, v[1], v[2]));
        }
    }
    // Bytes left after the last counted block mean that the count or a length is wrong.
    if (!in.atEnd())
        return refused(broken);
    return imported;
}

// Big-endian, as the format is, with 32-bit floats.
QByteArray swatchExchange(const QList<Entry> &entries)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Without this QDataStream would write each float as 8 bytes, and the block lengths below
    // count 4.
    out.setFloatingPointPrecision(QDataStream::SinglePrecision);
    out.writeRawData("ASEF", 4);
    // No groups are written, so the number of blocks is the number of entries.
    out << quint16(1) << quint16(0) << quint32(entries.size());
    for (const Entry &entry : entries) {
        // A color written in lab(), lch(), oklab() or oklch() is a LAB swatch named without it.
        const WrittenValue::Described described = WrittenValue::split(entry.description, entry.color);
        const std::optional<std::array<float, 3>> lab = described.written.isEmpty() ? std::nullopt : labSwatch(described.written, entry.color);
        // The cut at 65534 units leaves room for the closing zero, as the length field counts it
        // too and holds at most 65535.
        const QString name = printable((lab ? described.name.toString() : entry.description).left(0xfffe));
        // The block length counts the name's length field, the name with its zero, the model,
        // three floats and the color type: for "Red", 2 + 8 + 4 + 12 + 2 = 28. LAB and RGB both
        // have three values, so one formula serves both.
        out << quint16(0x0001) << quint32(2 + 2 * (name.size() + 1) + 4 + 3 * 4 + 2) << quint16(name.size() + 1);
        for (const QChar c : name)
            out << quint16(c.unicode());
        out << quint16(0);
        if (lab) {
            out.writeRawData("LAB ", 4);
            out << (*lab)[0] << (*lab)[1] << (*lab)[2];
        } else {
            out.writeRawData("RGB ", 4);
            out << float(qRed(entry.color) / 255.0) << float(qGreen(entry.color) / 255.0) << float(qBlue(entry.color) / 255.0);
        }
        out << quint16(0); // global
    }
    return bytes;
}

} // namespace Palettes
