// GIMP palettes (.gpl), read and written.
#include "palette_lines.h"

#include <QCoreApplication>

#include "line_sinks.h"
#include "color_code.h"
#include "color_list.h"
#include "text_codec.h"
#include "text_lines.h"


#include <QStringList>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <functional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Palettes {

namespace {

// ---- GIMP palette

// "R G B name" as GIMP reads it: three numbers 0-255 split by spaces or tabs, each read from
// its leading digits as C's atoi reads them ("1.5" is 1, "3name" is 3, "0x10" is 0), then the
// name after the blanks. A row without three such numbers, or with one out of 0-255, is not a
// color (GIMP warns of those).

// The numbers of a row and where its name begins, read from UTF-16 or from bytes alike: all the
// rule looks at is ASCII.
template <typename Unit>
std::optional<std::pair<QRgb, qsizetype>> gplNumbers(const Unit *line, qsizetype size)
{
    const auto blank = [](Unit u) { return u == Unit(' ') || u == Unit('\t'); };
    int values[3];
    qsizetype at = 0;
    for (int &value : values) {
        while (at < size && blank(line[at]))
            ++at;
        bool negative = false;
        if (at < size && (line[at] == Unit('+') || line[at] == Unit('-')))
            negative = line[at++] == Unit('-');
        const qsizetype digits = at;
        int number = 0;
        while (at < size && line[at] >= Unit('0') && line[at] <= Unit('9')) {
            number = std::min(number * 10 + int(line[at] - Unit('0')), 1000);
            ++at;
        }
        if (at == digits || (negative && number > 0) || number > 255)
            return std::nullopt;
        value = number;
        // The rest of the token is passed over, as atoi passes it over.
        while (at < size && !blank(line[at]))
            ++at;
    }
    // The name as GIMP takes it: without the blanks before it (and after it, which the caller cuts).
    while (at < size && blank(line[at]))
        ++at;
    return std::pair(qRgb(values[0], values[1], values[2]), at);
}

#if defined(__SSE2__)
// A row's first sixteen bytes as the quick readers below look at them, compared at once: which
// are blanks (space or tab) and which digits, and each byte less '0'.
struct RowBytes
{
    __m128i values;
    __m128i isDigit;
    unsigned blanks;
    unsigned digits;
};

RowBytes rowBytes(const char *line)
{
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(line));
    const __m128i values = _mm_sub_epi8(bytes, _mm_set1_epi8('0'));
    const __m128i isDigit = _mm_cmpeq_epi8(_mm_min_epu8(values, _mm_set1_epi8(9)), values);
    const unsigned blanks = unsigned(_mm_movemask_epi8(
        _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(' ')), _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\t')))));
    return {values, isDigit, blanks, unsigned(_mm_movemask_epi8(isDigit))};
}

// The rows GIMP writes, each value right-aligned in three places after a blank
// ("  7  42 255\tname"): the twelve bytes before the name have fixed places, so their numbers are
// read without finding where each begins, and without a branch on how many digits it has.
// Nothing for any other row.
std::optional<std::pair<QRgb, qsizetype>> gimpWrittenNumbers(const RowBytes &row)
{
    // Each place of three holds its number's digits at its end, blanks before them (a digit is
    // followed by a digit within the place), and a blank follows it.
    constexpr unsigned lastDigits = 0x444, blanksAfter = 0x888, notLast = 0x333;
    const unsigned digits = row.digits, blanks = row.blanks;
    if ((digits & lastDigits) != lastDigits || (blanks & blanksAfter) != blanksAfter
        || ((digits | blanks) & 0xfff) != 0xfff || (digits & ~(digits >> 1) & notLast) != 0)
        return std::nullopt;
    alignas(16) unsigned char value[16];
    _mm_store_si128(reinterpret_cast<__m128i *>(value), _mm_and_si128(row.values, row.isDigit));
    const auto number = [&value](int at) { return value[at] * 100 + value[at + 1] * 10 + value[at + 2]; };
    const int red = number(0), green = number(4), blue = number(8);
    if ((red | green | blue) > 255)
        return std::nullopt;
    const int at = 12 + std::countr_one(blanks >> 12);
    if (at >= 16)
        return std::nullopt;
    return std::pair(qRgb(red, green, blue), qsizetype(at));
}

// The rows most other palettes hold: three numbers of one to three digits, each after blanks and
// before a blank, within the row's first sixteen bytes; nothing for any other row.
std::optional<std::pair<QRgb, qsizetype>> plainGplNumbers(const RowBytes &row)
{
    const unsigned digits = row.digits, blanks = row.blanks;
    // The digits' values, with room after them for the two a number of fewer digits does not use.
    alignas(16) unsigned char value[32] = {};
    _mm_store_si128(reinterpret_cast<__m128i *>(value), row.values);
    // The runs of digits, each from its first digit (a digit after no digit) to its last; the
    // first three are the numbers, and nothing but blanks may stand before, between and just
    // after them.
    const unsigned firsts = digits & ~(digits << 1);
    const unsigned lasts = digits & ~(digits >> 1);
    const auto nth = [](unsigned bits, int n) {
        for (int k = 0; k < n; ++k)
            bits &= bits - 1;
        return std::countr_zero(bits);
    };
    const int starts[3] = {nth(firsts, 0), nth(firsts, 1), nth(firsts, 2)};
    const int ends[3] = {nth(lasts, 0), nth(lasts, 1), nth(lasts, 2)};
    // The third number ends before the window's last byte, which is the blank after it.
    if (ends[2] >= 15)
        return std::nullopt;
    const unsigned others = ~(digits | blanks) & ((2u << (ends[2] + 1)) - 1);
    if (others != 0 || !(blanks >> (ends[2] + 1) & 1u))
        return std::nullopt;
    int channels[3];
    for (int k = 0; k < 3; ++k) {
        const int count = ends[k] - starts[k] + 1;
        if (count > 3)
            return std::nullopt;
        const int d0 = value[starts[k]];
        const int d1 = value[starts[k] + 1];
        const int d2 = value[starts[k] + 2];
        channels[k] = count == 1 ? d0 : count == 2 ? d0 * 10 + d1 : d0 * 100 + d1 * 10 + d2;
        if (channels[k] > 255)
            return std::nullopt;
    }
    // The name after the blanks, where it begins within the sixteen bytes.
    const int at = ends[2] + 1 + std::countr_one(blanks >> (ends[2] + 1));
    if (at >= 16)
        return std::nullopt;
    return std::pair(qRgb(channels[0], channels[1], channels[2]), qsizetype(at));
}
#endif

// The numbers of a row of sixteen bytes or more where one of the quick readers above can read
// them (where the processor compares sixteen bytes at once); nothing for any other row, which
// gplNumbers reads.
std::optional<std::pair<QRgb, qsizetype>> quickGplNumbers(const char *line)
{
#if defined(__SSE2__)
    const RowBytes row = rowBytes(line);
    if (std::optional<std::pair<QRgb, qsizetype>> numbers = gimpWrittenNumbers(row))
        return numbers;
    return plainGplNumbers(row);
#else
    Q_UNUSED(line);
    return std::nullopt;
#endif
}

// Whether every byte from `from` to `to` is printable ASCII or a tab, as a name taken straight
// from the bytes must be: sixteen bytes at a time where sixteen can be read (up to `readable`).
bool printableAscii(const char *from, const char *to, const char *readable)
{
#if defined(__SSE2__)
    const auto printable = [](const char *at) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(at));
        const __m128i shown = _mm_andnot_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(0x7f)), _mm_cmpgt_epi8(v, _mm_set1_epi8(0x1f)));
        return unsigned(_mm_movemask_epi8(_mm_or_si128(shown, _mm_cmpeq_epi8(v, _mm_set1_epi8('\t')))));
    };
    for (; to - from >= 16; from += 16) {
        if (printable(from) != 0xffffu)
            return false;
    }
    if (readable - from >= 16) {
        const unsigned wanted = (1u << (to - from)) - 1;
        return (printable(from) & wanted) == wanted;
    }
#else
    Q_UNUSED(readable);
#endif
    return std::all_of(from, to, [](char c) { return (c >= 0x20 && c < 0x7f) || c == '\t'; });
}

std::optional<Line> gplRow(QStringView line)
{
    const auto numbers = gplNumbers(line.utf16(), line.size());
    if (!numbers)
        return std::nullopt;
    QStringView name = line.sliced(numbers->second);
    while (!name.isEmpty() && isBlank(name.back()))
        name.chop(1);
    return colorLine(numbers->first, name);
}

// A GIMP palette read from its bytes line by line into a sink: a row whose name is printable ASCII
// straight from the bytes, any other line decoded and read as text. False when it is no GIMP
// palette. The sink takes row(color, name) for the first kind of row, line(Line) for other rows
// and comments, columns(count) and leftOut(line number from 1).
template <typename Sink>
bool scanGpl(const QByteArray &bytes, Sink &sink)
{
    // The file's encoding (UTF-8 where all of it is, else Latin-1) matters only to a line that
    // is not ASCII, which both read alike: it is told at the first such line decoded, or at once
    // where a byte order mark may need to go.
    std::optional<TextCodec::Encoding> encoding;
    if (bytes.startsWith("\xef\xbb\xbf"))
        encoding = TextCodec::encodingOf(bytes);
    const auto text = [&encoding, &bytes](QByteArrayView line) {
        if (!encoding && !std::all_of(line.begin(), line.end(), [](char c) { return uchar(c) < 0x80; }))
            encoding = TextCodec::encodingOf(bytes);
        return TextCodec::decodePiece(line, encoding.value_or(TextCodec::Encoding::Latin1));
    };
    TextLines::ByteReader lines(encoding ? TextCodec::withoutByteOrderMark(bytes, *encoding) : QByteArrayView(bytes));
    const char *const readable = bytes.constData() + bytes.size();
    for (int number = 1; !lines.atEnd(); ++number) {
        const QByteArrayView whole = lines.next().text;
        const char *const line = whole.data();
        const qsizetype length = whole.size();
        if (number == 1) {
            if (!QByteArrayView(line, length).startsWith("GIMP Palette"))
                return false;
        } else {
            qsizetype first = 0;
            while (first < length && (line[first] == ' ' || line[first] == '\t'))
                ++first;
            if (first < length && line[first] >= '0' && line[first] <= '9') {
                // Most lines are rows, and most rows plain.
                std::optional<std::pair<QRgb, qsizetype>> numbers = length >= 16 ? quickGplNumbers(line) : std::nullopt;
                if (!numbers)
                    numbers = gplNumbers(line, length);
                if (!numbers) {
                    sink.leftOut(number);
                } else {
                    qsizetype nameEnd = length;
                    while (nameEnd > numbers->second && (line[nameEnd - 1] == ' ' || line[nameEnd - 1] == '\t'))
                        --nameEnd;
                    const QByteArrayView name(line + numbers->second, nameEnd - numbers->second);
                    if (printableAscii(name.begin(), name.end(), readable))
                        sink.row(numbers->first, QLatin1StringView(name));
                    else
                        sink.line(*gplRow(text(whole)));
                }
            } else {
                const QString decoded = text(whole);
                const QStringView trimmed = QStringView(decoded).trimmed();
                if (trimmed.isEmpty() || trimmed.startsWith(u'#')) {
                } else if (trimmed.startsWith(u"Name:")) {
                    sink.line(commentLine(QStringLiteral("Name: ") + trimmed.sliced(5).trimmed().toString()));
                } else if (trimmed.startsWith(u"Columns:")) {
                    bool ok = false;
                    const int columns = trimmed.sliced(8).trimmed().toInt(&ok);
                    sink.columns(ok && columns >= 1 && columns <= 32 ? std::optional<int>(columns) : std::nullopt);
                } else if (std::optional<Line> row = gplRow(decoded)) {
                    sink.line(std::move(*row));
                } else {
                    sink.leftOut(number);
                }
            }
        }
    }
    return true;
}

// Each value right-aligned in three places, as GIMP writes it: a table, since the number of
// digits of a palette's values is as good as random and a branch on it is mostly mistaken.
constexpr std::array<std::array<char, 3>, 256> channelTexts = [] {
    std::array<std::array<char, 3>, 256> texts {};
    for (int value = 0; value < 256; ++value) {
        texts[size_t(value)] = {value >= 100 ? char('0' + value / 100) : ' ', value >= 10 ? char('0' + value / 10 % 10) : ' ',
                                char('0' + value % 10)};
    }
    return texts;
}();

// A value right-aligned in three places, then the character after.
char *putChannel(char *out, int value, char after)
{
    std::memcpy(out, channelTexts[size_t(value)].data(), 3);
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

// How many bytes from the start are printable ASCII (a tab counts as not, for the caller's own
// look): eight bytes at a time, since the writer does not know how far past the text it may read
// (printableAscii does, and reads sixteen). Subtracting 0x20 from each byte and adding 1 marks a
// byte below 0x20 or at 0x7f with its top bit, as the byte's own top bit marks one above; a
// borrow or a carry reaches only the bytes after a marked one, so the first mark is exact.
qsizetype printableRun(const char *from, qsizetype size)
{
    constexpr quint64 ones = 0x0101010101010101ULL;
    qsizetype k = 0;
    for (; k + 8 <= size; k += 8) {
        quint64 word;
        std::memcpy(&word, from + k, 8);
        if (const quint64 marked = ((word - 0x20 * ones) | word | (word + ones)) & (0x80 * ones)) {
            if constexpr (std::endian::native == std::endian::little)
                return k + std::countr_zero(marked) / 8;
            else
                return k + std::countl_zero(marked) / 8;
        }
    }
    while (k < size && uchar(from[k]) >= 0x20 && uchar(from[k]) < 0x7f)
        ++k;
    return k;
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
    // Runs of printable ASCII, most of every description, go over as they are; the bytes
    // between them are looked at one by one.
    for (qsizetype k = 0; k < bytes.size(); ++k) {
        const qsizetype run = printableRun(bytes.data() + k, bytes.size() - k);
        if (run > 0) {
            std::memcpy(out, bytes.data() + k, size_t(run));
            out += run;
            k += run;
            if (k == bytes.size())
                break;
        }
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

    // The head, where given, goes before the first row: a list without colors writes nothing.
    // A failed hand-over stops the rows.
    explicit GimpRows(const std::function<bool(QByteArrayView)> &write, const QByteArray &head = QByteArray())
        : m_write(write)
        , m_head(head)
    {
    }

    qsizetype colors = 0;

    bool appendColor(QStringView code, QStringView description) override
    {
        if (!headFirst())
            return false;
        char *at = putGimpRow(m_out.room(13 + printableBytesPerUnit * description.size()), ColorCode::toRgb(code));
        at = putPrintable(at, description);
        return wrote(at);
    }
    bool appendColorBytes(QRgb color, QByteArrayView description, TextCodec::Encoding encoding) override
    {
        if (!headFirst())
            return false;
        char *at = putGimpRow(m_out.room(13 + 3 * description.size()), color);
        at = putPrintableBytes(at, description, encoding);
        return wrote(at);
    }
    // Hands on what is left; false where a hand-over failed.
    bool finish() { return m_failed ? false : handOver(); }

private:
    // The head is handed over on its own, before the first row.
    bool headFirst()
    {
        if (colors == 0 && !m_head.isEmpty() && !m_failed)
            m_failed = !m_write(m_head);
        return !m_failed;
    }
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
    QByteArray m_head;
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

} // namespace

Imported readGpl(const QByteArray &bytes)
{
    Imported imported;
    imported.lines.reserve(bytes.count('\n'));
    ImportedSink sink{imported};
    if (!scanGpl(bytes, sink)) {
        imported = Imported();
        imported.refusal = QCoreApplication::translate("Palettes", "is not a GIMP palette");
    }
    return imported;
}

ListText gplAsColorList(const QByteArray &bytes, const QString &sourceName, bool columnsAsComment)
{
    ListText listed;
    // A row's line has about as many bytes as its row.
    ListTextSink sink(listed, sourceName, columnsAsComment, bytes.size() + bytes.size() / 8 + 3 * sourceName.size() + 64);
    if (!scanGpl(bytes, sink))
        return {QByteArray(), 0, QCoreApplication::translate("Palettes", "is not a GIMP palette"), {}};
    sink.finish();
    return listed;
}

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

qsizetype writeGimpPaletteOfList(QByteArrayView list, const QString &listName,
                                 const std::function<bool(QByteArrayView)> &write)
{
    // The head names the columns of the list's last column line, so that line is found first;
    // a list without an "=" has none, and is read once, the head going before its first row.
    if (!list.contains('=')) {
        GimpRows rows(write, gimpHead(listName, std::nullopt));
        readColorList(list, rows);
        return rows.finish() ? rows.colors : 0;
    }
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

} // namespace Palettes
