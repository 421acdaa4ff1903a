#include "palette_formats.h"

#include "byte_buffer.h"
#include "color_code.h"
#include "color_formats.h"
#include "color_list.h"
#include "color_spaces.h"
#include "conversions.h"
#include "css_color.h"
#include "text_codec.h"
#include "text_lines.h"

#include <QDataStream>

#include <QFileInfo>
#include <QHash>
#include <QStringList>
#include <QXmlStreamReader>

#include <algorithm>
#include <array>
#include <cstring>
#include <cmath>
#include <vector>

namespace Palettes {

namespace {

// A space or a tab: what separates the parts of a line in every format read here.
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// A control character other than the tab (NUL, BEL, ESC, the C1 controls): a hostile palette
// could send escape sequences to a terminal with it.
bool isControl(QChar c)
{
    const char16_t u = c.unicode();
    return (u < 0x20 && u != u'\t') || (u >= 0x7f && u <= 0x9f);
}

// A description or comment as one line that the list reader gives back as it stands: no line
// break in it, no spaces at either end, nothing but printable characters.
bool isOneLine(QStringView text)
{
    return (text.isEmpty() || (text.front() != u' ' && text.back() != u' '))
        && std::none_of(text.begin(), text.end(), [](QChar c) { return isControl(c) || c.isSurrogate(); });
}

QString oneLine(QStringView text)
{
    if (isOneLine(text))
        return text.toString();
    QString clean = text.toString();
    for (QChar &c : clean) {
        if (c == u'\r' || c == u'\n')
            c = u' ';
    }
    clean = printable(clean);
    return Conv::trimmed(clean).toString();
}

Line colorLine(QRgb color, QStringView description)
{
    return {false, color, oneLine(description)};
}

Line colorLine(QRgb color, QString &&description)
{
    return {false, color, isOneLine(description) ? std::move(description) : oneLine(description)};
}

Line commentLine(QStringView text)
{
    return {true, 0, oneLine(text)};
}

int channel(double value)
{
    return int(std::lround(std::clamp(value, 0.0, 1.0) * 255));
}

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
    const TextCodec::Encoding encoding = TextCodec::encodingOf(bytes);
    const auto text = [encoding](QByteArrayView line) { return TextCodec::decodePiece(line, encoding); };
    TextLines::ByteReader lines(TextCodec::withoutByteOrderMark(bytes, encoding));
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
                // Most lines are rows.
                const auto numbers = gplNumbers(line, length);
                if (!numbers) {
                    sink.leftOut(number);
                } else {
                    qsizetype nameEnd = length;
                    while (nameEnd > numbers->second && (line[nameEnd - 1] == ' ' || line[nameEnd - 1] == '\t'))
                        --nameEnd;
                    const QByteArrayView name(line + numbers->second, nameEnd - numbers->second);
                    if (std::all_of(name.begin(), name.end(), [](char c) { return (c >= 0x20 && c < 0x7f) || c == '\t'; }))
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

// What a palette's reading gives: its lines, its columns, the lines left out.
struct ImportedSink
{
    Imported &imported;
    void row(QRgb color, QLatin1StringView name) { imported.lines.append({false, color, QString(name)}); }
    void line(Line &&line) { imported.lines.append(std::move(line)); }
    void columns(std::optional<int> count) { imported.columns = count; }
    void leftOut(int number) { imported.leftOut.append(number); }
};

// ---- any text

bool isIdentifierChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'-';
}

struct Found
{
    QRgb color;
    std::optional<double> alpha; // 0 to 1, where the text gives one
    qsizetype end;               // where the color's text ends
    bool outside = false;        // mapped into sRGB
};

// #rgb, #rgba, #rrggbb, #rrggbbaa at i (the "#").
std::optional<Found> hashColor(QStringView text, qsizetype i)
{
    const std::optional<ColorCode::HexColor> hex = ColorCode::hexColor(text.sliced(i + 1));
    const qsizetype end = i + 1 + (hex ? hex->digits : 0);
    if (!hex || (end < text.size() && isIdentifierChar(text[end])))
        return std::nullopt;
    return Found {hex->color, hex->alphaGiven() ? std::optional(hex->alpha / 255.0) : std::nullopt, end, false};
}

// GTK themes name their colors "@define-color NAME VALUE;": the name the line gives it.
QStringView definedColorName(QStringView before)
{
    const QStringView line = before.trimmed();
    if (!line.startsWith(u"@define-color") || line.size() <= 13 || !isBlank(line[13]))
        return {};
    QStringView rest = line.sliced(14).trimmed();
    qsizetype end = 0;
    while (end < rest.size() && isIdentifierChar(rest[end]))
        ++end;
    return rest.first(end);
}

// The attribute or property name that ends just before position end (blanks skipped).
QStringView nameBefore(QStringView text, qsizetype end)
{
    while (end > 0 && isBlank(text[end - 1]))
        --end;
    qsizetype start = end;
    while (start > 0 && (isIdentifierChar(text[start - 1]) || text[start - 1] == u':'))
        --start;
    return text.sliced(start, end - start);
}

// Whether the #rgb color from at to end stands where a value does: the whole of a quoted value,
// or after the ":" of a declaration, the "=" of an attribute or an assignment, or inside a color
// function or a list of values; or alone at the start of a line, as lists of codes have it. Not
// in a selector (#add { }), a url() or href fragment, or inside a longer quoted string.
bool standsAsValue(QStringView text, qsizetype at, qsizetype end)
{
    qsizetype k = at - 1;
    if (k >= 0 && (text[k] == u'"' || text[k] == u'\'')) {
        if (end >= text.size() || text[end] != text[k])
            return false;
        qsizetype before = k - 1;
        while (before >= 0 && isBlank(text[before]))
            --before;
        if (before >= 0 && text[before] == u'=') {
            const QStringView attribute = nameBefore(text, before);
            if (attribute.compare(u"href", Qt::CaseInsensitive) == 0 || attribute.endsWith(u":href", Qt::CaseInsensitive)
                || attribute.compare(u"src", Qt::CaseInsensitive) == 0)
                return false;
        }
        return true;
    }
    // Alone at the start of a line (no block after it): a line of a list of codes.
    qsizetype lineStart = at;
    while (lineStart > 0 && isBlank(text[lineStart - 1]))
        --lineStart;
    const bool startsLine = lineStart == 0 || text[lineStart - 1] == u'\n' || text[lineStart - 1] == u'\r';
    // What follows on the line: a "{" first makes the color part of a selector.
    for (qsizetype f = end; f < text.size() && f < end + 400; ++f) {
        const QChar c = text[f];
        if (c == u'{')
            return false;
        if (c == u';' || c == u'}' || c == u'\n' || c == u'\r')
            break;
    }
    if (startsLine)
        return true;
    // What comes before, over words, numbers and commas, back to where the value began.
    int depth = 0;
    for (qsizetype limit = std::max<qsizetype>(0, at - 2000); k >= limit; --k) {
        const QChar c = text[k];
        if (c == u')') {
            ++depth;
        } else if (c == u'(') {
            if (depth > 0) {
                --depth;
                continue;
            }
            return !nameBefore(text, k).endsWith(u"url", Qt::CaseInsensitive);
        } else if (depth == 0 && (c == u':' || c == u'=')) {
            return true;
        } else if (c == u';' || c == u'{' || c == u'}' || c == u'"' || c == u'\'') {
            return !definedColorName(text.sliced(k + 1, at - k - 1)).isEmpty();
        }
    }
    return !definedColorName(text.sliced(std::max<qsizetype>(0, at - 2000), at - std::max<qsizetype>(0, at - 2000))).isEmpty();
}

// A color function at i (its name's first letter), in any letter case: the color, or where a
// color function that is not one here ends, so that nothing inside it is read as a color (a
// value that needs a variable, relative colors, light-dark()).
struct FunctionFound
{
    std::optional<Found> color;
    qsizetype skipTo = -1;
};

FunctionFound functionColor(QStringView text, qsizetype i)
{
    FunctionFound result;
    qsizetype nameEnd = i;
    while (nameEnd < text.size() && nameEnd - i < 12 && isIdentifierChar(text[nameEnd]))
        ++nameEnd;
    if (nameEnd >= text.size() || text[nameEnd] != u'(')
        return result;
    const QStringView name = text.sliced(i, nameEnd - i);
    const bool color = CssColor::isColorFunction(name);
    if (!color && name.compare(u"light-dark", Qt::CaseInsensitive) != 0)
        return result;
    // A color ends with its own ")"; whatever else is passed over to its closing parenthesis.
    if (color) {
        if (const std::optional<CssColor::Color> css = CssColor::colorAt(text, i)) {
            result.color = Found {css->rgb, css->alphaGiven ? std::optional<double>(css->alpha) : std::nullopt, css->end,
                                  css->outside};
            return result;
        }
    }
    result.skipTo = CssColor::functionEnd(text, i);
    return result;
}

// A CSS color name that is the whole value of the declaration whose ":" is at i.
std::optional<Found> namedValue(QStringView text, qsizetype i)
{
    qsizetype at = i + 1;
    while (at < text.size() && isBlank(text[at]))
        ++at;
    const qsizetype start = at;
    while (at < text.size() && text[at].isLetter() && text[at].unicode() < 0x80)
        ++at;
    if (at == start || at - start > 20)
        return std::nullopt;
    const qsizetype end = at;
    while (at < text.size() && isBlank(text[at]))
        ++at;
    if (at < text.size() && !QStringView(u";}!\r\n").contains(text[at]))
        return std::nullopt;
    const std::optional<QRgb> color = ColorFormats::parsePasted(text.sliced(start, end - start).toString());
    if (!color)
        return std::nullopt;
    return Found {*color, std::nullopt, end, false};
}

// The name the line gives the value that starts at p: the property, variable or key before the
// last ":" ahead of it, where it is a custom property, a Sass or Less variable or a JSON key.
QString givenName(QStringView text, qsizetype lineStart, qsizetype p)
{
    const QStringView before = text.sliced(lineStart, p - lineStart);
    if (const QStringView defined = definedColorName(before); !defined.isEmpty())
        return defined.toString();
    const qsizetype colon = before.lastIndexOf(QChar(u':'));
    if (colon < 0)
        return QString();
    qsizetype end = colon;
    while (end > 0 && isBlank(before[end - 1]))
        --end;
    if (end > 0 && (before[end - 1] == u'"' || before[end - 1] == u'\'')) {
        const QChar quote = before[end - 1];
        const qsizetype open = before.lastIndexOf(quote, end - 2);
        return open < 0 ? QString() : before.sliced(open + 1, end - 2 - open).toString();
    }
    qsizetype start = end;
    while (start > 0 && isIdentifierChar(before[start - 1]))
        --start;
    if (start > 0 && (before[start - 1] == u'$' || before[start - 1] == u'@'))
        return before.sliced(start - 1, end - start + 1).toString();
    const QStringView name = before.sliced(start, end - start);
    return name.startsWith(u"--") && name.size() > 2 ? name.toString() : QString();
}

QString simplified(QStringView text)
{
    return text.toString().simplified();
}

// The comment that this program's CSS and Tailwind exports put after a custom property whose
// name could not keep the description: on the same line, just after the declaration, and the
// name made from it is the property's.
std::optional<QString> exportComment(QStringView text, qsizetype at, const QString &property)
{
    if (!property.startsWith(u"--"))
        return std::nullopt;
    while (at < text.size() && isBlank(text[at]))
        ++at;
    if (at < text.size() && text[at] == u';')
        ++at;
    while (at < text.size() && isBlank(text[at]))
        ++at;
    if (at + 3 > text.size() || text[at] != u'/' || text[at + 1] != u'*' || text[at + 2] != u' ')
        return std::nullopt;
    const qsizetype close = text.indexOf(u" */", at + 3);
    if (close < 0)
        return std::nullopt;
    const QStringView comment = text.sliced(at + 3, close - at - 3);
    if (std::any_of(comment.begin(), comment.end(), [](QChar c) { return c == u'\r' || c == u'\n'; }))
        return std::nullopt;
    // A quick no for most comments of other stylesheets: the name made of an ASCII comment
    // begins with its first letter or digit, after the property's "color-" or without it.
    const QStringView name = QStringView(property).sliced(2);
    if (std::all_of(comment.begin(), comment.end(), [](QChar c) { return c.unicode() < 0x80; })) {
        const auto first = std::find_if(comment.begin(), comment.end(), [](QChar c) { return c.isLetterOrNumber(); });
        if (first != comment.end()) {
            const QChar lower = first->toLower();
            const bool afterColor = name.startsWith(u"color-") && name.size() > 6 && name[6] == lower;
            if (!name.startsWith(lower) && !afterColor)
                return std::nullopt;
        }
    }
    const QString description = comment.toString();
    if (!isNamedAfter(name, description))
        return std::nullopt;
    return description;
}


// The color lines of a text, each pair of code and name once, in order of first appearance. The
// pairs seen are kept in an open-addressing table of hash tags and places, eight bytes a slot,
// and new lines wait in a short queue whose slots are fetched from memory together: in a big
// stylesheet nearly every pair is new, and the wait for its slot was most of the reader's time.
class UniqueLines
{
public:
    // Room for about expected pairs before the table grows.
    UniqueLines(QList<Line> &lines, qsizetype expected) : m_lines(lines)
    {
        size_t count = 1024;
        while (count < size_t(2 * expected))
            count *= 2;
        m_slots.resize(count);
        m_pairs.reserve(expected);
        m_lines.reserve(expected);
    }
    ~UniqueLines() { flush(); }

    // The line, unless a line of this code was given this name (key) before.
    void add(QRgb color, QString key, Line line)
    {
        m_pending[m_waiting++] = {color, std::move(key), std::move(line), 0};
        if (m_waiting == queueLength)
            flush();
    }

    void flush()
    {
        for (int k = 0; k < m_waiting; ++k) {
            Pending &p = m_pending[size_t(k)];
            p.hash = qHash(QStringView(p.key), size_t(p.color) * 0x9e3779b97f4a7c15ULL);
            __builtin_prefetch(&m_slots[p.hash & (m_slots.size() - 1)]);
        }
        for (int k = 0; k < m_waiting; ++k) {
            Pending &p = m_pending[size_t(k)];
            if (!insert(p.color, p.key, p.hash))
                continue;
            m_lines.append(std::move(p.line));
            // The table's view of the name stays valid: the line shares its characters, or
            // the names aside keep them.
            if (m_lines.last().text.constData() != p.key.constData())
                m_aside.append(p.key);
        }
        m_waiting = 0;
    }

private:
    static constexpr int queueLength = 16;

    struct Slot
    {
        quint32 tag = 0; // 0 marks an empty slot
        quint32 place = 0;
    };
    struct Pending
    {
        QRgb color = 0;
        QString key;
        Line line;
        size_t hash = 0;
    };

    bool insert(QRgb color, QStringView name, size_t hash)
    {
        if (2 * (m_pairs.size() + 1) > qsizetype(m_slots.size()))
            grow();
        const quint32 tag = quint32(hash >> 32) | 1;
        const size_t mask = m_slots.size() - 1;
        for (size_t at = hash & mask;; at = (at + 1) & mask) {
            Slot &slot = m_slots[at];
            if (slot.tag == 0) {
                slot = {tag, quint32(m_pairs.size())};
                m_pairs.append({color, name});
                return true;
            }
            if (slot.tag == tag && m_pairs[slot.place].first == color && m_pairs[slot.place].second == name)
                return false;
        }
    }

    void grow()
    {
        std::vector<Slot> table(2 * m_slots.size());
        const size_t mask = table.size() - 1;
        for (qsizetype place = 0; place < m_pairs.size(); ++place) {
            const auto &[color, name] = m_pairs[place];
            const size_t hash = qHash(name, size_t(color) * 0x9e3779b97f4a7c15ULL);
            size_t at = hash & mask;
            while (table[at].tag != 0)
                at = (at + 1) & mask;
            table[at] = {quint32(hash >> 32) | 1, quint32(place)};
        }
        m_slots = std::move(table);
    }

    QList<Line> &m_lines;
    std::vector<Slot> m_slots;
    QList<std::pair<QRgb, QStringView>> m_pairs;
    QList<QString> m_aside;
    std::array<Pending, queueLength> m_pending;
    int m_waiting = 0;
};

// ---- Adobe Swatch Exchange

// The big-endian reading of an ASE file: its numbers through QDataStream, its place in the bytes
// to check each block's length against.
class BigEndian
{
public:
    explicit BigEndian(const QByteArray &bytes)
        : m_size(bytes.size())
        , m_in(bytes)
    {
        m_in.setFloatingPointPrecision(QDataStream::SinglePrecision);
    }

    bool has(qsizetype n) const { return n >= 0 && at() + n <= m_size; }
    qsizetype at() const { return qsizetype(m_in.device()->pos()); }
    bool atEnd() const { return at() == m_size; }
    quint16 u16() { return take<quint16>(); }
    quint32 u32() { return take<quint32>(); }
    float f32() { return take<float>(); }
    QByteArray bytes(qsizetype n)
    {
        QByteArray part(std::clamp<qsizetype>(n, 0, m_size - at()), Qt::Uninitialized);
        m_in.readRawData(part.data(), int(part.size()));
        return part;
    }

private:
    template<typename T>
    T take()
    {
        T value {};
        m_in >> value;
        return value;
    }

    qsizetype m_size;
    QDataStream m_in;
};

// CIE L*a*b* (D50, as ASE keeps it) to sRGB, clipped.
QRgb labToRgb(double L, double a, double b)
{
    using ColorSpaces::Space;
    return ColorSpaces::rgbOfSrgb(ColorSpaces::convert(Space::Lab, Space::Srgb, {L, a, b}));
}

constexpr quint16 groupStart = 0xC001;
constexpr quint16 groupEnd = 0xC002;
constexpr quint16 colorEntry = 0x0001;

// A name of the block's own: a length in UTF-16 code units (with the closing zero), then those.
std::optional<QString> aseName(BigEndian &in, qsizetype blockEnd)
{
    if (!in.has(2) || in.at() + 2 > blockEnd)
        return std::nullopt;
    const qsizetype units = in.u16();
    if (in.at() + 2 * units > blockEnd)
        return std::nullopt;
    const QByteArray raw = in.bytes(2 * units);
    QString name;
    for (qsizetype k = 0; k + 1 < raw.size(); k += 2)
        name.append(QChar(char16_t(quint8(raw[k]) << 8 | quint8(raw[k + 1]))));
    if (name.endsWith(QChar(0)))
        name.chop(1);
    return name;
}

} // namespace

Line colorLineOf(QRgb color, QString description)
{
    return colorLine(color, std::move(description));
}

QString printable(const QString &text)
{
    const auto bad = [&](qsizetype k) {
        const QChar c = text[k];
        if (isControl(c))
            return true;
        if (c.isHighSurrogate())
            return !(k + 1 < text.size() && text[k + 1].isLowSurrogate());
        return c.isLowSurrogate() && !(k > 0 && text[k - 1].isHighSurrogate());
    };
    qsizetype k = 0;
    while (k < text.size() && !bad(k))
        ++k;
    if (k == text.size())
        return text;
    QString clean = text;
    for (; k < clean.size(); ++k) {
        if (bad(k))
            clean[k] = QChar(QChar::ReplacementCharacter);
    }
    return clean;
}

QString colorNotes(double alpha, bool outside)
{
    QString notes;
    if (alpha < 1)
        notes = QStringLiteral("(") + QString::number(std::lround(alpha * 100)) + QStringLiteral(" % opaque)");
    if (outside)
        notes = withNotes(notes, QStringLiteral("(outside sRGB)"));
    return notes;
}

// One allocation for the two parts and the space between them.
QString withNotes(const QString &description, const QString &notes)
{
    if (description.isEmpty() || notes.isEmpty())
        return description.isEmpty() ? notes : description;
    QString both;
    both.reserve(description.size() + 1 + notes.size());
    both += description;
    both += u' ';
    both += notes;
    return both;
}

Kind kindOf(const QString &fileName)
{
    const QString lower = fileName.toLower();
    if (lower.endsWith(QStringLiteral(".gpl")))
        return Kind::Gpl;
    if (lower.endsWith(QStringLiteral(".ase")))
        return Kind::Ase;
    if (lower.endsWith(QStringLiteral(".vtrl")) || lower.endsWith(QStringLiteral(".hex")))
        return Kind::ColorList;
    if (lower.endsWith(QStringLiteral(".tokens")) || lower.endsWith(QStringLiteral(".tokens.json")))
        return Kind::Tokens;
    if (lower.endsWith(QStringLiteral(".soc")))
        return Kind::LibreOffice;
    for (const char *picture : {".png", ".jpg", ".jpeg", ".gif", ".webp", ".bmp"}) {
        if (lower.endsWith(QLatin1String(picture)))
            return Kind::Picture;
    }
    return Kind::Text;
}

Imported readGpl(const QByteArray &bytes)
{
    Imported imported;
    imported.lines.reserve(bytes.count('\n'));
    ImportedSink sink{imported};
    if (!scanGpl(bytes, sink)) {
        imported = Imported();
        imported.refusal = QStringLiteral("is not a GIMP palette");
    }
    return imported;
}

Imported readText(const QByteArray &bytes)
{
    Imported imported;
    if (bytes.contains('\0')) {
        imported.refusal = QStringLiteral("is not text");
        return imported;
    }
    const QString all = TextCodec::decodeText(bytes);
    const QStringView text(all);
    const char16_t *data = text.utf16();
    // The characters where something can begin; every other one is passed over.
    static const auto interesting = [] {
        std::array<bool, 128> table {};
        for (const char c : {'\n', '\r', '/', '{', '}', ';', '#', ':', 'r', 'R', 'h', 'H', 'l', 'L', 'o', 'O', 'c', 'C'})
            table[size_t(c)] = true;
        return table;
    }();
    // A color takes some 40 bytes of a stylesheet at the least.
    UniqueLines lines(imported.lines, bytes.size() / 40);
    QStringList selectors;      // the blocks the scan is in, innermost last
    qsizetype preludeStart = 0; // where the text before the next "{" began
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (data[i] >= 128 || !interesting[data[i]])
            continue;
        const QChar c = text[i];
        std::optional<Found> found;
        switch (c.unicode()) {
        case u'\n':
        case u'\r':
            lineStart = i + 1;
            continue;
        case u'/':
            if (i + 1 < text.size() && text[i + 1] == u'*') {
                const qsizetype close = text.indexOf(u"*/", i + 2);
                const qsizetype end = close < 0 ? text.size() : close + 2;
                const QStringView comment = text.sliced(i, end - i);
                const qsizetype lastBreak = std::max(comment.lastIndexOf(u'\n'), comment.lastIndexOf(u'\r'));
                if (lastBreak >= 0)
                    lineStart = i + lastBreak + 1;
                i = end - 1;
                preludeStart = end;
            }
            continue;
        case u'{':
            selectors.append(simplified(text.sliced(preludeStart, i - preludeStart)));
            preludeStart = i + 1;
            continue;
        case u'}':
            if (!selectors.isEmpty())
                selectors.removeLast();
            preludeStart = i + 1;
            continue;
        case u';':
            preludeStart = i + 1;
            continue;
        case u'#':
            if (i == 0 || (text[i - 1] != u'&' && !isIdentifierChar(text[i - 1]))) {
                found = hashColor(text, i);
                if (found && !standsAsValue(text, i, found->end))
                    found.reset();
            }
            break;
        case u':':
            found = namedValue(text, i);
            break;
        case u'r':
        case u'R':
        case u'h':
        case u'H':
        case u'l':
        case u'L':
        case u'o':
        case u'O':
        case u'c':
        case u'C':
            if (i == 0 || !isIdentifierChar(text[i - 1])) {
                const FunctionFound function = functionColor(text, i);
                if (!function.color && function.skipTo > i) {
                    i = function.skipTo - 1;
                    continue;
                }
                found = function.color;
            }
            break;
        default:
            continue;
        }
        if (!found)
            continue;
        // A fully transparent color is no color to show.
        if (found->alpha && *found->alpha == 0) {
            i = found->end - 1;
            continue;
        }
        const qsizetype valueStart = c == u':' ? i + 1 : i;
        QString description = givenName(text, lineStart, valueStart);
        if (description.isEmpty() && !selectors.isEmpty())
            description = selectors.last();
        const QString notes = colorNotes(found->alpha.value_or(1), found->outside);
        const auto noted = [&notes](const QString &named) { return withNotes(named, notes); };
        // What makes a color once: its code and the name the text gives it, with its notes.
        QString key = noted(description);
        const std::optional<QString> comment = exportComment(text, found->end, description);
        Line line = colorLine(found->color, comment ? noted(*comment) : QString(key));
        lines.add(found->color, std::move(key), std::move(line));
        i = found->end - 1;
    }
    lines.flush();
    return imported;
}

namespace {

Imported refused(const QString &why)
{
    Imported imported;
    imported.refusal = why;
    return imported;
}

} // namespace

Imported readAse(const QByteArray &bytes)
{
    Imported imported;
    const QString broken = QStringLiteral("is not a whole Adobe Swatch Exchange file");
    BigEndian in(bytes);
    if (!in.has(12) || bytes.left(4) != "ASEF") {
        imported.refusal = bytes.startsWith("FESA") ? QStringLiteral("is an Adobe Swatch Exchange file in little-endian byte order, which is not read")
                                                    : QStringLiteral("is not an Adobe Swatch Exchange file");
        return imported;
    }
    in.bytes(4);
    const quint16 major = in.u16();
    in.u16();
    if (major == 0x0100) {
        imported.refusal = QStringLiteral("is an Adobe Swatch Exchange file in little-endian byte order, which is not read");
        return imported;
    }
    if (major != 1) {
        imported.refusal = QStringLiteral("is an Adobe Swatch Exchange file of a version other than 1");
        return imported;
    }
    const quint32 blocks = in.u32();
    QStringList groups;
    for (quint32 n = 0; n < blocks; ++n) {
        if (!in.has(6))
            return refused(broken);
        const quint16 type = in.u16();
        const quint32 length = in.u32();
        if (!in.has(qsizetype(length)))
            return refused(broken);
        const qsizetype blockEnd = in.at() + qsizetype(length);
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
        const int values = model == "RGB " || model == "LAB " ? 3 : model == "CMYK" ? 4 : model == "Gray" ? 1 : 0;
        if (values == 0 || in.at() + 4 * values + 2 != blockEnd)
            return refused(broken);
        std::array<double, 4> v {};
        for (int k = 0; k < values; ++k) {
            v[size_t(k)] = in.f32();
            if (!std::isfinite(v[size_t(k)]))
                return refused(QStringLiteral("holds a color value that is not a finite number"));
        }
        in.u16(); // global, spot or normal: all are colors here
        if (model == "RGB ") {
            imported.lines.append(colorLine(qRgb(channel(v[0]), channel(v[1]), channel(v[2])), *name));
        } else if (model == "Gray") {
            imported.lines.append(colorLine(qRgb(channel(v[0]), channel(v[0]), channel(v[0])), *name));
        } else if (model == "CMYK") {
            const auto part = [&](double c) { return channel((1 - c) * (1 - v[3])); };
            imported.lines.append(colorLine(qRgb(part(v[0]), part(v[1]), part(v[2])), *name + QStringLiteral(" (from CMYK)")));
        } else {
            imported.lines.append(colorLine(labToRgb(v[0] * 100, v[1], v[2]), *name + QStringLiteral(" (from LAB)")));
        }
    }
    if (!in.atEnd())
        return refused(broken);
    return imported;
}

namespace {

struct Collect : ColorSink
{
    QList<Entry> entries;
    bool appendColor(QStringView code, QStringView description) override
    {
        entries.append({ColorCode::toRgb(code), description.toString()});
        return true;
    }
};

} // namespace

ListColors colorsOf(const QString &text)
{
    Collect collect;
    // A color line takes seven characters at the least, and lists hold little else.
    collect.entries.reserve(text.size() / 16);
    const ColorListRead read = ::readColorList(text, collect);
    return {collect.entries, read.columns};
}

QString titleOf(const QString &text)
{
    for (TextLines::Reader reader(text); !reader.atEnd();) {
        const QStringView line = reader.next().text;
        if (line == u"****")
            break;
        if (line.size() >= 6 && ColorCode::sixDigits(line.utf16()))
            continue;
        if (line.startsWith(u"col=", Qt::CaseInsensitive))
            continue;
        QStringView title = line.trimmed();
        while (title.startsWith(u'#'))
            title = title.sliced(1).trimmed();
        if (!title.isEmpty())
            return title.toString();
    }
    return QString();
}

namespace {

// "#rrggbb" of an XML attribute, nothing else.
std::optional<QRgb> hashHex(QStringView value)
{
    return value.size() == 7 && value.front() == u'#' ? ColorFormats::parsePasted(value.toString()) : std::nullopt;
}

// The elements named element of an XML palette whose root is root, in order: their attributes.
std::optional<QList<QXmlStreamAttributes>> xmlElements(const QByteArray &bytes, QStringView root, QStringView element)
{
    QXmlStreamReader xml(bytes);
    QList<QXmlStreamAttributes> found;
    bool rootSeen = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (!rootSeen) {
            if (xml.qualifiedName() != root)
                return std::nullopt;
            rootSeen = true;
        } else if (xml.qualifiedName() == element) {
            found.append(xml.attributes());
        }
    }
    if (xml.hasError() || !rootSeen)
        return std::nullopt;
    return found;
}

} // namespace

Imported readLibreOffice(const QByteArray &bytes)
{
    Imported imported;
    const std::optional<QList<QXmlStreamAttributes>> colors = xmlElements(bytes, u"ooo:color-table", u"draw:color");
    if (!colors) {
        imported.refusal = QStringLiteral("is not a LibreOffice color table");
        return imported;
    }
    for (const QXmlStreamAttributes &attributes : *colors) {
        if (const std::optional<QRgb> rgb = hashHex(attributes.value(QLatin1String("draw:color"))))
            imported.lines.append(colorLine(*rgb, attributes.value(QLatin1String("draw:name"))));
    }
    return imported;
}

Imported readScribus(const QByteArray &bytes)
{
    Imported imported;
    const std::optional<QList<QXmlStreamAttributes>> colors = xmlElements(bytes, u"SCRIBUSCOLORS", u"COLOR");
    if (!colors) {
        imported.refusal = QStringLiteral("is not a Scribus color set");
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
            ok = ok && high >= 0 && low >= 0;
            v[k] = high * 16 + low;
        }
        if (!ok)
            continue;
        const auto part = [&](int c) { return channel((1 - c / 255.0) * (1 - v[3] / 255.0)); };
        imported.lines.append(colorLine(qRgb(part(v[0]), part(v[1]), part(v[2])), name.toString() + QStringLiteral(" (from CMYK)")));
    }
    return imported;
}

Imported readColorList(const QByteArray &bytes)
{
    const ListColors colors = colorsOf(TextCodec::decodeText(bytes));
    Imported imported;
    imported.columns = colors.columns;
    for (const Entry &entry : colors.entries)
        imported.lines.append(colorLine(entry.color, entry.description));
    return imported;
}

Imported read(const QString &fileName, const QByteArray &bytes, PictureReader pictures)
{
    switch (kindOf(fileName)) {
    case Kind::Gpl:
        return readGpl(bytes);
    case Kind::Ase:
        return readAse(bytes);
    case Kind::ColorList:
        return readColorList(bytes);
    case Kind::LibreOffice:
        return readLibreOffice(bytes);
    case Kind::Picture:
        if (!pictures) {
            Imported refused;
            refused.refusal = QStringLiteral("is a picture, which is read where the window is");
            return refused;
        }
        return pictures(bytes, QFileInfo(fileName).fileName(), maxPicturePixels);
    case Kind::Tokens:
    case Kind::Text:
        break;
    }
    if (fileName.endsWith(QStringLiteral(".xml"), Qt::CaseInsensitive)) {
        Imported scribus = readScribus(bytes);
        if (scribus.refusal.isEmpty())
            return scribus;
    }
    // A file without an extension may be a color list.
    if (QFileInfo(fileName).suffix().isEmpty()) {
        Imported list = readColorList(bytes);
        if (std::any_of(list.lines.cbegin(), list.lines.cend(), [](const Line &line) { return !line.comment; }))
            return list;
    }
    // Tokens where a file holds them; any other text, and a tokens file without tokens, is read
    // as text.
    if (kindOf(fileName) == Kind::Tokens || fileName.endsWith(QStringLiteral(".json"), Qt::CaseInsensitive)) {
        Imported tokens = readTokens(bytes);
        if (std::any_of(tokens.lines.cbegin(), tokens.lines.cend(), [](const Line &line) { return !line.comment; }))
            return tokens;
    }
    return readText(bytes);
}

namespace {

// The first lines of a color list holding an import: the comment naming the source and the
// column line.
QString colorListHead(const QString &sourceName, std::optional<int> columns, bool columnsAsComment)
{
    QString head = QStringLiteral("# Imported from ") + oneLine(sourceName) + u'\n';
    if (columns)
        head += (columnsAsComment ? QStringLiteral("# Columns: ") : QStringLiteral("Col=")) + QString::number(*columns) + u'\n';
    return head;
}

void appendColorLine(QString &text, QRgb color, QStringView description)
{
    char16_t code[6];
    ColorCode::writeCode(code, color);
    text.append(reinterpret_cast<const QChar *>(code), 6);
    if (!description.isEmpty()) {
        text += u' ';
        text += description;
    }
    text += u'\n';
}

void appendListLine(QString &text, const Line &line)
{
    if (line.comment) {
        text += u"# ";
        text += line.text;
        text += u'\n';
    } else {
        appendColorLine(text, line.color, line.text);
    }
}

// A GIMP palette's lines written as they are read, in UTF-8. The head goes first with the columns
// seen before the first color (where GIMP writes them), and is written again at the end should a
// later line have changed them.
class ListTextSink
{
public:
    ListTextSink(ListText &listed, const QString &sourceName, bool columnsAsComment, qsizetype expectedSize)
        : m_listed(listed)
        , m_sourceName(sourceName)
        , m_columnsAsComment(columnsAsComment)
        , m_out(expectedSize)
    {
    }

    void row(QRgb color, QLatin1StringView name)
    {
        head();
        char *out = m_out.room(8 + name.size());
        ColorCode::writeCode(out, color);
        out += 6;
        if (!name.isEmpty()) {
            *out++ = ' ';
            out = std::copy(name.begin(), name.end(), out);
        }
        *out++ = '\n';
        m_out.wrote(out);
        ++m_listed.colors;
    }
    void line(Line &&line)
    {
        // Comments before the first color wait for the head, which waits for the columns.
        if (line.comment && m_headLength < 0) {
            appendListLine(m_beforeHead, line);
            return;
        }
        head();
        QString text;
        appendListLine(text, line);
        m_out.put(text.toUtf8());
        m_listed.colors += line.comment ? 0 : 1;
    }
    void columns(std::optional<int> count) { m_columns = count; }
    void leftOut(int number) { m_listed.leftOut.append(number); }
    void finish()
    {
        head();
        m_listed.text = m_out.take();
        if (m_headColumns != m_columns)
            m_listed.text.replace(0, m_headLength, colorListHead(m_sourceName, m_columns, m_columnsAsComment).toUtf8());
    }

private:
    void head()
    {
        if (m_headLength >= 0)
            return;
        m_out.put(colorListHead(m_sourceName, m_columns, m_columnsAsComment).toUtf8());
        m_headLength = m_out.size();
        m_headColumns = m_columns;
        m_out.put(m_beforeHead.toUtf8());
    }

    ListText &m_listed;
    const QString &m_sourceName;
    bool m_columnsAsComment;
    ByteBuffer m_out;
    std::optional<int> m_columns;
    std::optional<int> m_headColumns;
    qsizetype m_headLength = -1;
    QString m_beforeHead;
};

} // namespace

QString colorListText(const Imported &imported, const QString &sourceName, bool columnsAsComment)
{
    QString text = colorListHead(sourceName, imported.columns, columnsAsComment);
    text.reserve(text.size() + imported.lines.size() * 24);
    for (const Line &line : imported.lines)
        appendListLine(text, line);
    return text;
}

ListText readAsColorList(const QString &fileName, const QByteArray &bytes, const QString &sourceName, bool columnsAsComment,
                         PictureReader pictures)
{
    ListText listed;
    if (kindOf(fileName) == Kind::Gpl) {
        // A row's line has about as many bytes as its row.
        ListTextSink sink(listed, sourceName, columnsAsComment, bytes.size() + bytes.size() / 8 + 3 * sourceName.size() + 64);
        if (!scanGpl(bytes, sink))
            return {QByteArray(), 0, QStringLiteral("is not a GIMP palette"), {}};
        sink.finish();
        return listed;
    }
    const Imported imported = read(fileName, bytes, pictures);
    listed.refusal = imported.refusal;
    listed.leftOut = imported.leftOut;
    if (!imported.refusal.isEmpty())
        return listed;
    listed.colors = std::count_if(imported.lines.cbegin(), imported.lines.cend(), [](const Line &line) { return !line.comment; });
    listed.text = colorListText(imported, sourceName, columnsAsComment).toUtf8();
    return listed;
}

} // namespace Palettes
