#include "palette_formats.h"

#include "byte_buffer.h"
#include "color_code.h"
#include "color_formats.h"
#include "color_list.h"

#include <QDataStream>
#include <QIODevice>

#include <QSet>

#include <algorithm>
#include <functional>


namespace Palettes {

// Written beside the readers of design tokens.
QByteArray designTokens(const QList<Entry> &entries, const QString &listName);

namespace {

// Right-aligned in three places, as GIMP writes it, then the character after.
char *putChannel(char *out, int value, char after)
{
    out[0] = value >= 100 ? char('0' + value / 100) : ' ';
    out[1] = value >= 10 ? char('0' + value / 10 % 10) : ' ';
    out[2] = char('0' + value % 10);
    out[3] = after;
    return out + 4;
}

// At most this many bytes for each UTF-16 unit of a text that putPrintable writes.
constexpr qsizetype printableBytesPerUnit = 3;

// A text in UTF-8 as printable() leaves it: a control character or a lone surrogate is written
// as U+FFFD.
char *putPrintable(char *out, QStringView text)
{
    const auto put = [&out](char32_t point) {
        if (point < 0x80) {
            *out++ = char(point);
        } else if (point < 0x800) {
            *out++ = char(0xc0 | point >> 6);
            *out++ = char(0x80 | (point & 0x3f));
        } else if (point < 0x10000) {
            *out++ = char(0xe0 | point >> 12);
            *out++ = char(0x80 | (point >> 6 & 0x3f));
            *out++ = char(0x80 | (point & 0x3f));
        } else {
            *out++ = char(0xf0 | point >> 18);
            *out++ = char(0x80 | (point >> 12 & 0x3f));
            *out++ = char(0x80 | (point >> 6 & 0x3f));
            *out++ = char(0x80 | (point & 0x3f));
        }
    };
    const qsizetype size = text.size();
    for (qsizetype k = 0; k < size; ++k) {
        const char16_t u = text[k].unicode();
        if ((u >= 0x20 && u < 0x7f) || u == u'\t') {
            *out++ = char(u);
        } else if (u < 0x20 || (u >= 0x7f && u <= 0x9f)) {
            put(QChar::ReplacementCharacter);
        } else if (QChar::isHighSurrogate(u) && k + 1 < size && QChar::isLowSurrogate(text[k + 1].unicode())) {
            put(QChar::surrogateToUcs4(u, text[k + 1].unicode()));
            ++k;
        } else {
            put(QChar::isSurrogate(u) ? char32_t(QChar::ReplacementCharacter) : char32_t(u));
        }
    }
    return out;
}

QByteArray gimpHead(const QString &listName, std::optional<int> columns)
{
    // A name with a line break or an escape sequence in it would add rows or reach a terminal.
    QString name = printable(listName);
    name.replace(u'\t', QChar(QChar::ReplacementCharacter));
    return QByteArrayLiteral("GIMP Palette\nName: ") + name.toUtf8() + QByteArrayLiteral("\nColumns: ")
         + QByteArray::number(columns.value_or(0)) + QByteArrayLiteral("\n#\n");
}

// A description's bytes in UTF-8 as putPrintable() writes the text they decode to: valid UTF-8
// goes over as it is but for its control characters, Latin-1 is made UTF-8.
char *putPrintableBytes(char *out, QByteArrayView bytes, TextCodec::Encoding encoding)
{
    const auto replacement = [&out] {
        *out++ = char(0xef);
        *out++ = char(0xbf);
        *out++ = char(0xbd);
    };
    for (qsizetype k = 0; k < bytes.size(); ++k) {
        const uchar b = uchar(bytes[k]);
        if ((b >= 0x20 && b < 0x7f) || b == '\t') {
            *out++ = char(b);
        } else if (b < 0x20 || b == 0x7f) {
            replacement();
        } else if (encoding == TextCodec::Encoding::Latin1) {
            if (b <= 0x9f) {
                replacement();
            } else {
                *out++ = char(0xc0 | b >> 6);
                *out++ = char(0x80 | (b & 0x3f));
            }
        } else if (b == 0xc2 && k + 1 < bytes.size() && uchar(bytes[k + 1]) <= 0x9f) {
            // U+0080 to U+009F, the C1 controls
            replacement();
            ++k;
        } else {
            *out++ = char(b);
        }
    }
    return out;
}

// A GIMP palette's row up to its name: the color's channels.
char *putGimpRow(char *out, QRgb color)
{
    out = putChannel(out, qRed(color), ' ');
    out = putChannel(out, qGreen(color), ' ');
    return putChannel(out, qBlue(color), '\t');
}

// The rows of a GIMP palette, written as a color list is read and handed on a buffer at a time;
// a failed hand-over stops the rows.
class GimpRows : public ColorSink
{
public:
    static constexpr qsizetype pieceSize = 64 * 1024;

    explicit GimpRows(const std::function<bool(QByteArrayView)> &write)
        : m_write(write)
    {
    }

    qsizetype colors = 0;

    bool appendColor(QStringView code, QStringView description) override
    {
        char *at = putGimpRow(m_out.room(13 + printableBytesPerUnit * description.size()), ColorCode::toRgb(code));
        at = putPrintable(at, description);
        return wrote(at);
    }
    bool appendColorBytes(QRgb color, QByteArrayView description, TextCodec::Encoding encoding) override
    {
        char *at = putGimpRow(m_out.room(13 + 3 * description.size()), color);
        at = putPrintableBytes(at, description, encoding);
        return wrote(at);
    }
    // Hands on what is left; false where a hand-over failed.
    bool finish() { return m_failed ? false : handOver(); }

private:
    bool wrote(char *at)
    {
        *at++ = '\n';
        m_out.wrote(at);
        ++colors;
        return m_out.size() < pieceSize || handOver();
    }
    bool handOver()
    {
        if (m_out.size() == 0)
            return true;
        m_failed = !m_write(QByteArrayView(m_out.data(), m_out.size()));
        m_out.clear();
        return !m_failed;
    }

    const std::function<bool(QByteArrayView)> &m_write;
    // A piece and some rows more: the same buffer every time, grown only for a row longer than
    // that.
    ByteBuffer m_out{pieceSize + 4096};
    bool m_failed = false;
};

// Only counts: where the list's last column line is, and whether it has colors.
struct ColorCount : ColorSink
{
    bool appendColor(QStringView, QStringView) override { return true; }
    bool appendColorBytes(QRgb, QByteArrayView, TextCodec::Encoding) override { return true; }
};

// Written straight into UTF-8 bytes of at least the right size: 32768 colors take a millisecond
// or two.
QByteArray gimpPalette(const QList<Entry> &entries, const QString &listName, std::optional<int> columns)
{
    const QByteArray head = gimpHead(listName, columns);
    qsizetype size = head.size();
    for (const Entry &entry : entries)
        size += 13 + printableBytesPerUnit * entry.description.size();
    QByteArray bytes(size, Qt::Uninitialized);
    char *out = std::copy(head.cbegin(), head.cend(), bytes.data());
    for (const Entry &entry : entries) {
        out = putGimpRow(out, entry.color);
        out = putPrintable(out, entry.description);
        *out++ = '\n';
    }
    bytes.truncate(out - bytes.constData());
    return bytes;
}

// The letters and digits of a text in lower case, by code point: what a name keeps of it.
QList<char32_t> lettersOf(QStringView text)
{
    QList<char32_t> letters;
    for (const char32_t point : text.toUcs4()) {
        if (QChar::isLetterOrNumber(point))
            letters.append(QChar::toLower(point));
    }
    return letters;
}

// A description as a CSS comment: "*/" would end it early, and control characters (a NUL)
// would make the file no text at all.
QByteArray cssComment(const QString &description)
{
    QString comment = description;
    for (QChar &c : comment) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = u' ';
    }
    comment.replace(QStringLiteral("*/"), QStringLiteral("* /"));
    return " /* " + comment.toUtf8() + " */";
}

// Custom properties in a block: each name after its prefix, and the description in a comment
// wherever the property alone would not give it back.
QByteArray customProperties(const QList<Entry> &entries, const QByteArray &block, const QString &prefix,
                            QString (*rule)(const QString &))
{
    QByteArray bytes = block + " {\n";
    const QStringList names = uniqueNames(entries, rule);
    for (qsizetype n = 0; n < entries.size(); ++n) {
        const Entry &entry = entries[n];
        const QString property = prefix + names[n];
        bytes += "  " + property.toUtf8() + ": #" + ColorCode::fromRgb(entry.color).toLatin1() + ';';
        // CSS custom properties say in a comment what letters the name lost; a Tailwind theme
        // whatever its property alone would not give back, so that the theme reads back whole.
        const bool css = prefix == u"--";
        const bool comment = css ? lettersOf(entry.description) != lettersOf(rule(entry.description))
                                 : !entry.description.isEmpty() && property != entry.description;
        if (comment)
            bytes += cssComment(entry.description);
        bytes += '\n';
    }
    bytes += "}\n";
    return bytes;
}

// Big-endian, as the format is, with 32-bit floats.
QByteArray swatchExchange(const QList<Entry> &entries)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setFloatingPointPrecision(QDataStream::SinglePrecision);
    out.writeRawData("ASEF", 4);
    out << quint16(1) << quint16(0) << quint32(entries.size());
    for (const Entry &entry : entries) {
        const QString name = printable(entry.description.left(0xfffe));
        out << quint16(0x0001) << quint32(2 + 2 * (name.size() + 1) + 4 + 3 * 4 + 2) << quint16(name.size() + 1);
        for (const QChar c : name)
            out << quint16(c.unicode());
        out << quint16(0);
        out.writeRawData("RGB ", 4);
        out << float(qRed(entry.color) / 255.0) << float(qGreen(entry.color) / 255.0) << float(qBlue(entry.color) / 255.0);
        out << quint16(0); // global
    }
    return bytes;
}

QByteArray plainHex(const QList<Entry> &entries)
{
    QByteArray bytes;
    bytes.reserve(entries.size() * 7);
    for (const Entry &entry : entries)
        bytes += ColorCode::fromRgb(entry.color).toLatin1() + '\n';
    return bytes;
}

} // namespace

qsizetype writeGimpPaletteOfList(QByteArrayView list, const QString &listName,
                                 const std::function<bool(QByteArrayView)> &write)
{
    // The head names the columns of the list's last column line, so that line is found first.
    ColorCount count;
    const ColorListRead read = readColorList(list, count);
    if (read.colors == 0 || !write(gimpHead(listName, read.columns)))
        return 0;
    GimpRows rows(write);
    readColorList(list, rows);
    return rows.finish() ? rows.colors : 0;
}

QByteArray gimpPaletteOfList(QByteArrayView list, const QString &listName)
{
    QByteArray palette;
    palette.reserve(list.size() + list.size() / 4 + 64);
    writeGimpPaletteOfList(list, listName, [&palette](QByteArrayView piece) {
        palette += piece;
        return true;
    });
    return palette;
}

std::optional<Format> formatOfName(const QString &formatName)
{
    for (const Format format : allExportFormats) {
        if (name(format).compare(formatName, Qt::CaseInsensitive) == 0)
            return format;
    }
    return std::nullopt;
}

QString name(Format format)
{
    switch (format) {
    case Format::Gpl:
        return QStringLiteral("gpl");
    case Format::Css:
        return QStringLiteral("css");
    case Format::Ase:
        return QStringLiteral("ase");
    case Format::Hex:
        return QStringLiteral("hex");
    case Format::Tokens:
        return QStringLiteral("tokens");
    case Format::Tailwind:
        return QStringLiteral("tailwind");
    }
    return QString();
}

QString extension(Format format)
{
    switch (format) {
    case Format::Tokens:
        return QStringLiteral("tokens.json");
    case Format::Tailwind:
        return QStringLiteral("css");
    default:
        return name(format);
    }
}

namespace {

// Lower-case letters, digits and hyphens of a text, a hyphen where anything else stood; letters
// of every script unless asciiOnly.
QString nameMadeOf(const QString &description, bool asciiOnly)
{
    // Lower case as Qt has it where a character is not ASCII (a capital dotted I becomes an i).
    const bool ascii = std::all_of(description.cbegin(), description.cend(), [](QChar c) { return c.unicode() < 0x80; });
    const QString lower = ascii ? description : description.toLower();
    QString name(lower.size() * 2, Qt::Uninitialized);
    QChar *out = name.data();
    const QChar *const start = out;
    bool gap = false;
    for (const QChar c : lower) {
        char16_t u = c.unicode();
        if (u >= u'A' && u <= u'Z')
            u = char16_t(u + (u'a' - u'A'));
        const bool kept = (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'-'
                       || (!asciiOnly && u >= 0x80 && c.isLetterOrNumber());
        if (kept) {
            if (gap && out != start)
                *out++ = QChar(u'-');
            *out++ = QChar(u);
            gap = false;
        } else {
            gap = true;
        }
    }
    qsizetype first = 0, last = out - start;
    while (first < last && start[first] == u'-')
        ++first;
    while (last > first && start[last - 1] == u'-')
        --last;
    name.resize(last);
    name.remove(0, first);
    return name;
}

} // namespace

QString propertyName(const QString &description)
{
    return nameMadeOf(description, false);
}

QString tailwindName(const QString &description)
{
    QStringView rest(description);
    if (rest.startsWith(u"--color-"))
        rest = rest.sliced(8);
    QString plain;
    for (const QChar c : rest.toString().normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing)
            plain += c;
    }
    return nameMadeOf(plain, true);
}

QStringList uniqueNames(const QList<Entry> &entries, QString (*rule)(const QString &))
{
    QStringList names;
    names.reserve(entries.size());
    // Views of the names given: a name's characters stay where they are while the list grows.
    QSet<QStringView> taken;
    taken.reserve(entries.size());
    for (qsizetype n = 0; n < entries.size(); ++n) {
        QString name = rule(entries[n].description);
        if (name.isEmpty())
            name = QStringLiteral("color-") + QString::number(n + 1);
        const QString base = name;
        for (int repeat = 2; taken.contains(name); ++repeat)
            name = base + u'-' + QString::number(repeat);
        names << std::move(name);
        taken.insert(names.last());
    }
    return names;
}

namespace {

// name, or name followed by "-" and digits.
bool isOrRepeats(QStringView property, QStringView name)
{
    if (name.isEmpty() || !property.startsWith(name))
        return false;
    const QStringView rest = property.sliced(name.size());
    return rest.isEmpty()
        || (rest.size() > 1 && rest.front() == u'-'
            && std::all_of(rest.begin() + 1, rest.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }));
}

} // namespace

bool isNamedAfter(QStringView property, const QString &description)
{
    const QString css = propertyName(description);
    if (isOrRepeats(property, css) || (css.isEmpty() && isOrRepeats(property, u"color")))
        return true;
    if (!property.startsWith(u"color-"))
        return false;
    // Accents make the only difference between the two names, but for a "--color-" the Tailwind
    // name leaves out.
    const bool ascii = std::all_of(description.cbegin(), description.cend(), [](QChar c) { return c.unicode() < 0x80; });
    const QString tailwind = ascii && !description.startsWith(u"--color-") ? css : tailwindName(description);
    const QStringView rest = property.sliced(6);
    return isOrRepeats(rest, tailwind) || (tailwind.isEmpty() && isOrRepeats(rest, u"color"));
}

QByteArray exported(Format format, const ListColors &colors, const QString &title, const QString &fileName)
{
    return write(format, colors.entries, format == Format::Tokens && !title.isEmpty() ? title : fileName, colors.columns);
}

QByteArray write(Format format, const QList<Entry> &entries, const QString &listName, std::optional<int> columns)
{
    switch (format) {
    case Format::Gpl:
        return gimpPalette(entries, listName, columns);
    case Format::Css:
        return customProperties(entries, ":root", QStringLiteral("--"), propertyName);
    case Format::Tailwind:
        return customProperties(entries, "@theme", QStringLiteral("--color-"), tailwindName);
    case Format::Tokens:
        return designTokens(entries, listName);
    case Format::Ase:
        return swatchExchange(entries);
    case Format::Hex:
        return plainHex(entries);
    }
    return QByteArray();
}

} // namespace Palettes
