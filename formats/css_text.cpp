// Stylesheets and any other text: every CSS color in it read; a list written as CSS custom
// properties.
#include "palette_lines.h"

#include <QCoreApplication>

#include "written_value.h"

#include "color_code.h"
#include "color_formats.h"
#include "css_color.h"
#include "text_codec.h"


#include <QHash>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace Palettes {

namespace {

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
// It looks up to 400 characters ahead and 2000 back; what it found it keeps for the next color,
// so that a text dense with colors (a line of "#abc #abc …") is read in time linear in its size.
class ValuePlaces
{
public:
    explicit ValuePlaces(QStringView text)
        : m_text(text)
    {
    }

    bool standsAsValue(qsizetype at, qsizetype end)
    {
        const QStringView text = m_text;
        const qsizetype k = at - 1;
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
        if (const qsizetype stop = stopAfter(end); stop < text.size() && text[stop] == u'{')
            return false;
        if (startsLine)
            return true;
        // What comes before, over words, numbers and commas, back to where the value began.
        const qsizetype limit = std::max<qsizetype>(0, at - 2000);
        const qsizetype stop = stopBefore(k, limit);
        if (stop < 0)
            return !definedColorName(text.sliced(limit, at - limit)).isEmpty();
        const QChar c = text[stop];
        if (c == u'(')
            return !nameBefore(text, stop).endsWith(u"url", Qt::CaseInsensitive);
        if (c == u':' || c == u'=')
            return true;
        return !definedColorName(text.sliced(stop + 1, at - stop - 1)).isEmpty();
    }

private:
    static bool endsLine(QChar c) { return c == u';' || c == u'}' || c == u'\n' || c == u'\r' || c == u'{'; }
    static bool parenthesis(QChar c) { return c == u'(' || c == u')'; }
    static bool decides(QChar c)
    {
        return c == u':' || c == u'=' || c == u';' || c == u'{' || c == u'}' || c == u'"' || c == u'\'';
    }

    // The first of "{", ";", "}" or a line break from end on, within 400 characters; the text's
    // size where there is none (which is no "{").
    qsizetype stopAfter(qsizetype end)
    {
        const qsizetype size = m_text.size();
        const qsizetype window = std::min(size, end + 400);
        // Kept from the last look: the first such character at or after where it began, or how
        // far it went without one, from where this one goes on.
        qsizetype from = end;
        if (end >= m_aheadFrom && m_aheadFrom >= 0) {
            if (m_aheadStop >= end)
                return m_aheadStop < window ? m_aheadStop : size;
            if (m_aheadStop < 0 && end < m_aheadTo)
                from = m_aheadTo;
        }
        qsizetype f = from;
        while (f < window && !endsLine(m_text[f]))
            ++f;
        m_aheadFrom = end;
        m_aheadTo = f;
        m_aheadStop = f < window ? f : -1;
        return f < window ? f : size;
    }

    // Back from k to limit: the first character that decides, or "(" that opens what k stands in
    // (the parentheses closed on the way are passed over whole); -1 where there is none.
    qsizetype stopBefore(qsizetype k, qsizetype limit)
    {
        // Nothing that decides, and no parenthesis, since the last look back: it ends where that did.
        if (m_backFrom >= 0 && m_backFrom <= k) {
            qsizetype j = m_backFrom + 1;
            while (j <= k && !decides(m_text[j]) && !parenthesis(m_text[j]))
                ++j;
            if (j > k) {
                m_backFrom = k;
                return m_backStop >= limit ? m_backStop : -1;
            }
        }
        int depth = 0;
        qsizetype stop = -1;
        for (qsizetype j = k; j >= limit; --j) {
            const QChar c = m_text[j];
            if (c == u')') {
                ++depth;
            } else if (c == u'(') {
                if (depth > 0) {
                    --depth;
                    continue;
                }
                stop = j;
                break;
            } else if ((depth == 0 && (c == u':' || c == u'=')) || c == u';' || c == u'{' || c == u'}' || c == u'"' || c == u'\'') {
                stop = j;
                break;
            }
        }
        m_backFrom = k;
        m_backStop = stop;
        return stop;
    }

    QStringView m_text;
    qsizetype m_aheadFrom = -1; // where the last look ahead began, how far it went, what it found
    qsizetype m_aheadTo = -1;
    qsizetype m_aheadStop = -1;
    qsizetype m_backFrom = -1;  // where the last look back began, and what it found
    qsizetype m_backStop = -1;
};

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
QStringView givenName(QStringView text, qsizetype lineStart, qsizetype p)
{
    const QStringView before = text.sliced(lineStart, p - lineStart);
    if (const QStringView defined = definedColorName(before); !defined.isEmpty())
        return defined;
    const qsizetype colon = before.lastIndexOf(QChar(u':'));
    if (colon < 0)
        return {};
    qsizetype end = colon;
    while (end > 0 && isBlank(before[end - 1]))
        --end;
    if (end > 0 && (before[end - 1] == u'"' || before[end - 1] == u'\'')) {
        const QChar quote = before[end - 1];
        // A quote alone before the colon opens nothing (a search from -1 would start at the end).
        const qsizetype open = end >= 2 ? before.lastIndexOf(quote, end - 2) : -1;
        return open < 0 ? QStringView() : before.sliced(open + 1, end - 2 - open);
    }
    qsizetype start = end;
    while (start > 0 && isIdentifierChar(before[start - 1]))
        --start;
    if (start > 0 && (before[start - 1] == u'$' || before[start - 1] == u'@'))
        return before.sliced(start - 1, end - start + 1);
    const QStringView name = before.sliced(start, end - start);
    return name.startsWith(u"--") && name.size() > 2 ? name : QStringView();
}

// Whether the text from preludeStart to at is the condition of an at-rule (@supports, @media,
// @container …): a color there is a test, not a palette color. A Less variable (@name:) and a GTK
// color definition (@define-color) are no such rule.
bool inAtRuleCondition(QStringView text, qsizetype preludeStart, qsizetype at)
{
    const QStringView prelude = text.sliced(preludeStart, at - preludeStart).trimmed();
    if (!prelude.startsWith(u'@') || prelude.startsWith(u"@define-color"))
        return false;
    qsizetype k = 1;
    while (k < prelude.size() && isIdentifierChar(prelude[k]))
        ++k;
    while (k < prelude.size() && isBlank(prelude[k]))
        ++k;
    return k < prelude.size() && prelude[k] != u':';
}

// Whether a color from start to end is the whole value of the custom property whose ":" comes
// before it: only blanks and line breaks between them, and after it only blanks, "!important"
// and the declaration's end. A shadow, a gradient or a border is more than a color.
bool isWholeValue(QStringView text, qsizetype start, qsizetype end)
{
    qsizetype k = start;
    while (k > 0 && (isBlank(text[k - 1]) || text[k - 1] == u'\n' || text[k - 1] == u'\r'))
        --k;
    if (k == 0 || text[k - 1] != u':')
        return false;
    QStringView after = text.sliced(end);
    while (!after.isEmpty() && isBlank(after.front()))
        after = after.sliced(1);
    if (after.startsWith(u"!important", Qt::CaseInsensitive))
        after = after.sliced(10).trimmed();
    return after.isEmpty() || after.front() == u';' || after.front() == u'}' || after.front() == u'\n' || after.front() == u'\r';
}

// A name, a written value as the text gives it (its runs of blanks and line breaks one space
// each) and the notes, a space between each two that are there: made at once, as a big
// stylesheet makes one for most of its colors.
QString describedAs(QStringView name, QStringView written, const QString &notes)
{
    // Written into a text of the greatest length, then cut to what it holds.
    QString out(name.size() + written.size() + notes.size() + 2, Qt::Uninitialized);
    QChar *const first = out.data();
    QChar *at = std::copy(name.begin(), name.end(), first);
    bool blank = at != first;
    for (const QChar c : written) {
        if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f') {
            blank = true;
            continue;
        }
        if (blank && at != first)
            *at++ = u' ';
        blank = false;
        *at++ = c;
    }
    if (!notes.isEmpty()) {
        if (at != first)
            *at++ = u' ';
        at = std::copy(notes.begin(), notes.end(), at);
    }
    out.truncate(at - first);
    return out;
}

// Whether the scan is inside an @supports block.
bool inSupports(const QStringList &selectors)
{
    return std::any_of(selectors.cbegin(), selectors.cend(), [](const QString &block) { return block.startsWith(u"@supports"); });
}

QString simplified(QStringView text)
{
    return text.toString().simplified();
}

// What cssComment wrote: "\\" a backslash, "\/" a slash.
QString unescapedComment(QStringView comment)
{
    if (!comment.contains(u'\\'))
        return comment.toString();
    QString text;
    text.reserve(comment.size());
    for (qsizetype k = 0; k < comment.size(); ++k) {
        if (comment[k] == u'\\' && k + 1 < comment.size() && (comment[k + 1] == u'\\' || comment[k + 1] == u'/'))
            ++k;
        text += comment[k];
    }
    return text;
}

// The comment that this program's CSS and Tailwind exports put after a custom property whose
// name could not keep the description: on the same line, just after the declaration, and the
// name made from it is the property's.
std::optional<QString> exportComment(QStringView text, qsizetype at, QStringView property, QRgb color)
{
    if (!property.startsWith(u"--"))
        return std::nullopt;
    while (at < text.size() && isBlank(text[at]))
        ++at;
    if (at < text.size() && text[at] == u';')
        ++at;
    while (at < text.size() && isBlank(text[at]))
        ++at;
    const QStringView name = property.sliced(2);
    // An empty description is an empty comment.
    if (text.sliced(at).startsWith(u"/**/"))
        return isNamedAfter(name, QString()) ? std::optional(QString()) : std::nullopt;
    if (at + 3 > text.size() || text[at] != u'/' || text[at + 1] != u'*' || text[at + 2] != u' ')
        return std::nullopt;
    const qsizetype close = text.indexOf(u" */", at + 3);
    if (close < 0)
        return std::nullopt;
    const QStringView comment = text.sliced(at + 3, close - at - 3);
    if (std::any_of(comment.begin(), comment.end(), [](QChar c) { return c == u'\r' || c == u'\n'; }))
        return std::nullopt;
    // A quick no for most comments of other stylesheets: the name made of an ASCII comment
    // (without its written value) begins with its first letter or digit, after the property's
    // "color-" or without it.
    const QStringView named = WrittenValue::split(comment, color).name;
    if (std::all_of(named.begin(), named.end(), [](QChar c) { return c.unicode() < 0x80; })) {
        const auto first = std::find_if(named.begin(), named.end(), [](QChar c) { return c.isLetterOrNumber(); });
        if (first != named.end()) {
            const QChar lower = first->toLower();
            const bool afterColor = name.startsWith(u"color-") && name.size() > 6 && name[6] == lower;
            if (!name.startsWith(lower) && !afterColor)
                return std::nullopt;
        }
    }
    const QString description = unescapedComment(comment);
    if (!isNamedAfter(name, description, color))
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
    UniqueLines(QList<Line> &lines, qsizetype expected) : m_lines(lines), m_firstLine(lines.size())
    {
        size_t count = 1024;
        while (count < size_t(2 * expected))
            count *= 2;
        m_slots.resize(count);
        m_pairs.reserve(expected);
        m_lines.reserve(expected);
    }
    ~UniqueLines() { flush(); }

    // A pair's name: a view of the text read, which outlives the table, or of a text of its own
    // (owned), which the table keeps once the pair is taken; and the notes the color has, which
    // are as much of the name.
    struct Key
    {
        QStringView name;
        QString owned;
        QString notes;

        static Key of(QString text)
        {
            Key key{QStringView(), std::move(text), QString()};
            key.name = key.owned;
            return key;
        }
    };

    // The line, unless a line of this code was given this name (key) before.
    void add(QRgb color, Key key, Line line)
    {
        m_pending[m_waiting++] = {color, std::move(key), std::move(line), 0};
        if (m_waiting == queueLength)
            flush();
    }

    void flush()
    {
        for (int k = 0; k < m_waiting; ++k) {
            Pending &p = m_pending[size_t(k)];
            p.hash = hashOf(p.color, p.key.name, p.key.notes);
            __builtin_prefetch(&m_slots[p.hash & (m_slots.size() - 1)]);
        }
        for (int k = 0; k < m_waiting; ++k) {
            Pending &p = m_pending[size_t(k)];
            if (!insert(p.color, p.key, p.hash))
                continue;
            m_lines.append(std::move(p.line));
            // The table's view of the name stays valid: it is of the text read, or of a text the
            // names aside keep.
            if (!p.key.owned.isNull())
                m_aside.append(std::move(p.key.owned));
        }
        m_waiting = 0;
    }

    // The last line given a name (without its notes), of any code; the names are indexed at the
    // first question, which only a stylesheet that declares a property again asks.
    Line *lastNamed(QStringView name)
    {
        flush();
        if (!m_byName) {
            m_byName.emplace();
            for (qsizetype place = 0; place < m_pairs.size(); ++place)
                m_byName->insert(ColorFormats::withoutNotes(m_pairs[place].name), place);
        }
        const auto found = m_byName->constFind(name);
        return found == m_byName->cend() ? nullptr : &m_lines[m_firstLine + *found];
    }

    // A line of the table given another color and text; its old text, which the table's view of
    // its name may share, is kept aside.
    void renew(Line &line, QRgb color, QString text)
    {
        m_aside.append(std::exchange(line.text, std::move(text)));
        line.color = color;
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
        Key key;
        Line line;
        size_t hash = 0;
    };

    struct Pair
    {
        QRgb color;
        QStringView name;
        QString notes;
    };

    static size_t hashOf(QRgb color, QStringView name, const QString &notes)
    {
        const size_t hash = qHash(name, size_t(color) * 0x9e3779b97f4a7c15ULL);
        return notes.isEmpty() ? hash : qHash(notes, hash);
    }

    bool insert(QRgb color, const Key &key, size_t hash)
    {
        if (2 * (m_pairs.size() + 1) > qsizetype(m_slots.size()))
            grow();
        const quint32 tag = quint32(hash >> 32) | 1;
        const size_t mask = m_slots.size() - 1;
        for (size_t at = hash & mask;; at = (at + 1) & mask) {
            Slot &slot = m_slots[at];
            if (slot.tag == 0) {
                slot = {tag, quint32(m_pairs.size())};
                if (m_byName)
                    m_byName->insert(ColorFormats::withoutNotes(key.name), m_pairs.size());
                m_pairs.append({color, key.name, key.notes});
                return true;
            }
            const Pair &pair = m_pairs[slot.place];
            if (slot.tag == tag && pair.color == color && pair.name == key.name && pair.notes == key.notes)
                return false;
        }
    }

    void grow()
    {
        std::vector<Slot> table(2 * m_slots.size());
        const size_t mask = table.size() - 1;
        for (qsizetype place = 0; place < m_pairs.size(); ++place) {
            const Pair &pair = m_pairs[place];
            const size_t hash = hashOf(pair.color, pair.name, pair.notes);
            size_t at = hash & mask;
            while (table[at].tag != 0)
                at = (at + 1) & mask;
            table[at] = {quint32(hash >> 32) | 1, quint32(place)};
        }
        m_slots = std::move(table);
    }

    QList<Line> &m_lines;
    qsizetype m_firstLine; // the lines' place of the first pair
    std::vector<Slot> m_slots;
    QList<Pair> m_pairs;
    std::optional<QHash<QStringView, qsizetype>> m_byName; // the last place of each name
    QList<QString> m_aside;
    std::array<Pending, queueLength> m_pending;
    int m_waiting = 0;
};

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

// A description as a CSS comment, which exportComment reads back as it was: "*/" would end it
// early and is written "*\/", a backslash "\\"; control characters but the tab (a NUL would make
// the file no text at all) become spaces. An empty description is "/**/".
QByteArray cssComment(const QString &description)
{
    if (description.isEmpty())
        return " /**/";
    QString comment;
    comment.reserve(description.size() + 8);
    for (qsizetype k = 0; k < description.size(); ++k) {
        const QChar c = description[k];
        if ((c.unicode() < 0x20 && c != u'\t') || c.unicode() == 0x7f)
            comment += u' ';
        else if (c == u'\\')
            comment += u"\\\\";
        else if (c == u'*' && k + 1 < description.size() && description[k + 1] == u'/')
            comment += u"*\\";
        else
            comment += c;
    }
    return " /* " + comment.toUtf8() + " */";
}



} // namespace

Imported readText(const QByteArray &bytes)
{
    Imported imported;
    if (!TextCodec::isText(bytes)) {
        imported.refusal = QCoreApplication::translate("Palettes", "is not text");
        return imported;
    }
    const QString all = TextCodec::decodeTextWithStandIns(bytes);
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
    ValuePlaces places(text);
    QStringList selectors;      // the blocks the scan is in, innermost last
    qsizetype preludeStart = 0; // where the text before the next "{" began
    qsizetype lineStart = 0;
    qsizetype declarationColon = -1; // the first ":" since preludeStart, if any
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
                if (found && !places.standsAsValue(i, found->end))
                    found.reset();
            }
            break;
        case u':':
            if (declarationColon < preludeStart)
                declarationColon = i;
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
        // A fully transparent color is no color to show, nor one an at-rule's condition tests.
        if ((found->alpha && *found->alpha == 0) || inAtRuleCondition(text, preludeStart, i)) {
            i = found->end - 1;
            continue;
        }
        const qsizetype valueStart = c == u':' ? i + 1 : i;
        // The name is a view of the text, but for a selector's (below): the blocks' list lets go
        // of a block's name at its end, so that name gets a text of its own.
        QStringView description = givenName(text, lineStart, valueStart);
        // A value that goes on from a line above is its declaration's, named by its property.
        if (description.isEmpty() && declarationColon >= preludeStart && declarationColon < lineStart)
            description = givenName(text, preludeStart, declarationColon + 1);
        // A custom property whose value is more than the color (a shadow, a gradient) gives none.
        if (c != u':' && description.startsWith(u"--") && !isWholeValue(text, i, found->end)) {
            i = found->end - 1;
            continue;
        }
        QString selectorName;
        if (description.isEmpty() && !selectors.isEmpty()) {
            selectorName = selectors.last();
            description = selectorName;
        }
        const QString notes = ColorFormats::colorNotes(found->alpha.value_or(1), found->outside);
        const auto noted = [&notes](QStringView named) { return notes.isEmpty() ? named.toString() : describedAs(named, {}, notes); };
        // A color written in another form than "#rrggbb" keeps its text, as its written value;
        // an export's comment that holds one is the whole description, notes and all.
        const bool written = c != u':' && (c != u'#' || (found->alpha && *found->alpha < 1));
        const auto writtenAfter = [&](QStringView named) { return describedAs(named, text.sliced(i, found->end - i), notes); };
        // A custom property declared again where the browser reads a form (as the CSS export
        // and Radix's P3 files write it) is the color declared before, now as that written
        // value says.
        if (written && inSupports(selectors) && description.startsWith(u"--")) {
            if (Line *earlier = lines.lastNamed(description)) {
                lines.renew(*earlier, found->color, oneLine(writtenAfter(WrittenValue::split(earlier->text, earlier->color).name)));
                i = found->end - 1;
                continue;
            }
        }
        // What makes a color once: its code and the name the text gives it, with its notes.
        UniqueLines::Key key = selectorName.isNull() ? UniqueLines::Key{description, QString(), QString()}
                                                     : UniqueLines::Key::of(std::move(selectorName));
        key.notes = notes;
        // The description's characters stay where they were: a selector's name went into the key
        // whole.
        const std::optional<QString> comment = exportComment(text, found->end, description, found->color);
        QString described;
        if (comment && !written)
            described = noted(*comment);
        else if (comment)
            described = WrittenValue::split(*comment, found->color).written.isEmpty()
                ? writtenAfter(ColorFormats::withoutNotes(*comment)) : *comment;
        else if (written)
            described = writtenAfter(description);
        else
            // The line shares the name's own text where it has one.
            described = notes.isEmpty() && !key.owned.isNull() ? key.owned : noted(key.name);
        Line line = colorLine(found->color, std::move(described));
        lines.add(found->color, std::move(key), std::move(line));
        i = found->end - 1;
    }
    lines.flush();
    return imported;
}

// What the text reader gives of a custom property whose value is its written value, or hex.
QString readBack(const QString &property, const WrittenValue::Described &described)
{
    if (described.written.isEmpty())
        return property;
    return withNotes(joined(property, described.written.toString()), ColorFormats::colorNotes(described.alpha, described.outside));
}

// Custom properties in a block: each name after its prefix, and the description in a comment
// wherever the property alone would not give it back.
QByteArray customProperties(const QList<Entry> &entries, const QList<WrittenValue::Described> &described, const QStringList &names,
                            const QByteArray &block, const QString &prefix, QString (*rule)(const QString &))
{
    QByteArray bytes = block + " {\n";
    for (qsizetype n = 0; n < entries.size(); ++n) {
        const Entry &entry = entries[n];
        const QString property = prefix + names[n];
        const bool css = prefix == u"--";
        // A Tailwind theme gives a color as it was written where it was (oklch(), an alpha).
        const WrittenValue::Described plain {described[n].name, {}, {}, 1, false};
        const WrittenValue::Described &value = css ? plain : described[n];
        bytes += "  " + property.toUtf8() + ": "
               + (value.written.isEmpty() ? '#' + ColorCode::fromRgb(entry.color).toLatin1() : value.written.toUtf8()) + ';';
        // CSS custom properties say in a comment what letters the name lost (an import's notes
        // among them, which no name takes); a Tailwind theme whatever its property and value would
        // not give back, so that the theme reads back whole.
        const QString name = value.name.toString();
        const bool comment = css ? lettersOf(entry.description) != lettersOf(rule(name)) : readBack(property, value) != entry.description;
        // Where the value gives its written value back, the comment needs only the name.
        if (comment)
            bytes += cssComment(!value.written.isEmpty() && readBack(name, value) == entry.description ? name : entry.description);
        bytes += '\n';
    }
    bytes += "}\n";
    return bytes;
}

namespace {

// What an @supports condition tests for the form a written value takes: its function (with its
// color space for color()), or hex with an alpha.
QString supportsTest(QStringView written)
{
    if (written.startsWith(u'#'))
        return QStringLiteral("#0000");
    const QString function = written.first(written.indexOf(u'(')).toString().toLower();
    if (function == u"color") {
        const QStringView space = written.sliced(6).trimmed();
        const qsizetype end = space.indexOf(u' ');
        return QStringLiteral("color(") + space.first(end < 0 ? space.size() : end).toString().toLower() + QStringLiteral(" 0 0 0)");
    }
    if (function == u"color-mix")
        return QStringLiteral("color-mix(in srgb, red, red)");
    if (function == u"hwb" || function == u"hsl" || function == u"hsla")
        return function.first(3) + QStringLiteral("(0 0% 0% / 0)");
    return function.first(function == u"rgba" ? 3 : function.size()) + QStringLiteral("(0 0 0 / 0)");
}

} // namespace

// Every property in #rrggbb, which every browser reads; then, for the colors written in another
// form (oklch(), color(display-p3 …), an alpha), a block for each form that sets them to their
// written values where the browser reads that form. (A second declaration beside the first would
// be no fallback: a custom property's value is not checked where it is declared.)
QByteArray cssCustomProperties(const QList<Entry> &entries)
{
    const QList<WrittenValue::Described> described = describedOf(entries);
    const QStringList names = uniqueNames(described, propertyName);
    QByteArray bytes = customProperties(entries, described, names, ":root", QStringLiteral("--"), propertyName);
    QList<std::pair<QString, QByteArray>> blocks; // the test, and its declarations
    for (qsizetype n = 0; n < entries.size(); ++n) {
        const QStringView written = described[n].written;
        if (written.isEmpty())
            continue;
        const QString test = supportsTest(written);
        auto block = std::find_if(blocks.begin(), blocks.end(), [&](const auto &b) { return b.first == test; });
        if (block == blocks.end())
            block = blocks.insert(blocks.end(), {test, QByteArray()});
        block->second += "    --" + names[n].toUtf8() + ": " + written.toUtf8() + ";\n";
    }
    for (const auto &[test, declarations] : std::as_const(blocks))
        bytes += "@supports (color: " + test.toUtf8() + ") {\n  :root {\n" + declarations + "  }\n}\n";
    return bytes;
}

} // namespace Palettes
