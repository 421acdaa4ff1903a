/*
 * Checks a UTF-8 text against the JSON grammar by recursive descent and reports what it reads to
 * an Events object on the way. scan() makes a Scanner for one call; document() asks for one value,
 * value() picks a method by the first character, and object() and array() call value() again one
 * level deeper. They all move one shared position, m_at, and a failure goes straight up and ends
 * the scan. Events already sent are not taken back, so after a false result a begin() may have had
 * no end().
 */
#include "json_scan.h"

#include "color_code.h"

#include <QChar>

#include <cmath>
#include <optional>

namespace Json {

namespace {

class Scanner
{
public:
    Scanner(QByteArrayView text, Events &events) : m_text(text), m_events(events) {}

    bool document()
    {
        if (!value(0, QByteArrayView()))
            return false;
        // Blanks may follow the value but nothing else: "1 2" gives false, though the event for 1
        // has gone out by then.
        skipBlanks();
        return m_at == m_text.size();
    }

private:
    bool more() const { return m_at < m_text.size(); }
    // Does no bounds check of its own; more() must hold before the call.
    char peek() const { return m_text[m_at]; }

    void skipBlanks()
    {
        while (more() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r'))
            ++m_at;
    }

    // Moves m_at only on a match, so value() can try one word after another from the same place.
    // It matches a prefix: for "truex" the x is refused later, by next() or document().
    bool literal(QByteArrayView word)
    {
        if (!m_text.sliced(m_at).startsWith(word))
            return false;
        m_at += word.size();
        return true;
    }

    // After a member or an item: a comma for another, or the closing bracket.
    enum class Next { Another, Closed, Broken };
    // After a comma the caller's loop demands a further member or item, so "[1,]" fails: value()
    // finds a bracket that begins no value.
    Next next(char closing)
    {
        skipBlanks();
        if (more() && peek() == ',') {
            ++m_at;
            return Next::Another;
        }
        if (more() && peek() == closing) {
            ++m_at;
            return Next::Closed;
        }
        return Next::Broken;
    }

    // depth counts the objects and arrays around the value. One at depth maxDepth is still read,
    // so an empty array may stand there, but an item inside it is refused before the recursion
    // goes on.
    bool value(int depth, QByteArrayView key)
    {
        skipBlanks();
        if (!more() || depth > maxDepth)
            return false;
        const char c = peek();
        if (c == '{')
            return object(depth, key);
        if (c == '[')
            return array(depth, key);
        if (c == '"') {
            const std::optional<QByteArrayView> text = string(m_valueCopy);
            if (!text)
                return false;
            m_events.scalar(Kind::String, key, *text, 0);
            return true;
        }
        if (literal("true") || literal("false")) {
            m_events.scalar(Kind::Bool, key, {}, 0);
            return true;
        }
        if (literal("null")) {
            m_events.scalar(Kind::Null, key, {}, 0);
            return true;
        }
        const std::optional<double> n = number();
        if (!n)
            return false;
        m_events.scalar(Kind::Number, key, {}, *n);
        return true;
    }

    bool object(int depth, QByteArrayView key)
    {
        ++m_at;
        // Sent before the first member is read, because key may be a view of m_keyCopy, which the
        // next name with an escape overwrites.
        m_events.begin(Kind::Object, key);
        skipBlanks();
        if (more() && peek() == '}') {
            ++m_at;
            m_events.end();
            return true;
        }
        for (;;) {
            skipBlanks();
            const std::optional<QByteArrayView> name = string(m_keyCopy);
            skipBlanks();
            if (!name || !more() || peek() != ':')
                return false;
            ++m_at;
            if (!value(depth + 1, *name))
                return false;
            switch (next('}')) {
            case Next::Another:
                continue;
            case Next::Closed:
                m_events.end();
                return true;
            case Next::Broken:
                return false;
            }
        }
    }

    bool array(int depth, QByteArrayView key)
    {
        ++m_at;
        m_events.begin(Kind::Array, key);
        skipBlanks();
        if (more() && peek() == ']') {
            ++m_at;
            m_events.end();
            return true;
        }
        for (;;) {
            if (!value(depth + 1, QByteArrayView()))
                return false;
            switch (next(']')) {
            case Next::Another:
                continue;
            case Next::Closed:
                m_events.end();
                return true;
            case Next::Broken:
                return false;
            }
        }
    }

    std::optional<double> number()
    {
        const qsizetype start = m_at;
        const auto digits = [&] {
            const qsizetype from = m_at;
            while (more() && peek() >= '0' && peek() <= '9')
                ++m_at;
            return m_at > from;
        };
        if (more() && peek() == '-')
            ++m_at;
        // A leading zero is the whole integer part: "012" stops after the 0, and the 1 is then
        // refused as neither comma, bracket nor end.
        if (more() && peek() == '0')
            ++m_at;
        else if (!digits())
            return std::nullopt;
        if (more() && peek() == '.') {
            ++m_at;
            if (!digits())
                return std::nullopt;
        }
        if (more() && (peek() == 'e' || peek() == 'E')) {
            ++m_at;
            if (more() && (peek() == '+' || peek() == '-'))
                ++m_at;
            if (!digits())
                return std::nullopt;
        }
        bool ok = false;
        const double n = m_text.sliced(start, m_at - start).toDouble(&ok);
        // A number too large for a double, such as 1e999, fails the scan rather than reaching the
        // events as infinity.
        if (!ok || !std::isfinite(n))
            return std::nullopt;
        return n;
    }

    // A string at the quote: a view of the text where it holds no escape, else of copy decoded.
    std::optional<QByteArrayView> string(QByteArray &copy)
    {
        if (!more() || peek() != '"')
            return std::nullopt;
        const qsizetype start = ++m_at;
        // The cast matters where char is signed: bytes of 0x80 and above, found in any non-ASCII
        // UTF-8, would be negative and pass for control characters.
        while (more() && peek() != '"' && peek() != '\\' && static_cast<unsigned char>(peek()) >= 0x20)
            ++m_at;
        if (!more() || static_cast<unsigned char>(peek()) < 0x20)
            return std::nullopt;
        // The length is taken from m_at before it steps past the closing quote, so the view leaves
        // the quote out.
        if (peek() == '"')
            return m_text.sliced(start, m_at++ - start);
        // m_at stands on the first backslash. What came before it moves to copy, and the loop goes
        // on from there, byte by byte.
        copy.clear();
        copy.append(m_text.sliced(start, m_at - start));
        while (more()) {
            const char c = m_text[m_at++];
            if (c == '"')
                return QByteArrayView(copy);
            if (static_cast<unsigned char>(c) < 0x20)
                return std::nullopt;
            if (c != '\\') {
                copy.append(c);
                continue;
            }
            if (!more())
                return std::nullopt;
            switch (m_text[m_at++]) {
            case '"':
                copy.append('"');
                break;
            case '\\':
                copy.append('\\');
                break;
            case '/':
                copy.append('/');
                break;
            case 'b':
                copy.append('\b');
                break;
            case 'f':
                copy.append('\f');
                break;
            case 'n':
                copy.append('\n');
                break;
            case 'r':
                copy.append('\r');
                break;
            case 't':
                copy.append('\t');
                break;
            case 'u':
                if (!escapedCharacter(copy))
                    return std::nullopt;
                break;
            default:
                return std::nullopt;
            }
        }
        return std::nullopt;
    }

    // The character of "\\uXXXX" (or of a pair of them for a surrogate pair), in UTF-8. A
    // surrogate stands only as half of a pair; alone it is a stand-in character.
    bool escapedCharacter(QByteArray &copy)
    {
        const std::optional<char16_t> unit = escapedUnit();
        if (!unit)
            return false;
        char16_t units[2] = {*unit, 0};
        qsizetype count = 1;
        if (QChar::isHighSurrogate(*unit) && m_text.sliced(m_at).startsWith("\\u")) {
            const qsizetype at = m_at;
            m_at += 2;
            const std::optional<char16_t> low = escapedUnit();
            if (low && QChar::isLowSurrogate(*low)) {
                units[1] = *low;
                count = 2;
            } else {
                m_at = at;
            }
        }
        if (count == 1 && QChar::isSurrogate(units[0]))
            units[0] = QChar::ReplacementCharacter;
        copy.append(QStringView(units, count).toUtf8());
        return true;
    }

    // Four hexadecimal digits after "\\u".
    std::optional<char16_t> escapedUnit()
    {
        // This one check covers the four reads in the loop below.
        if (m_at + 4 > m_text.size())
            return std::nullopt;
        char16_t unit = 0;
        for (int k = 0; k < 4; ++k) {
            const int digit = ColorCode::hexDigit(QChar(char16_t(static_cast<unsigned char>(m_text[m_at++]))));
            if (digit < 0)
                return std::nullopt;
            // Each digit shifts the earlier ones up by four bits: 00e9 goes 0, 0, 14, then 14 * 16
            // + 9 = 233.
            unit = char16_t(unit * 16 + digit);
        }
        return unit;
    }

    QByteArrayView m_text;
    Events &m_events;
    qsizetype m_at = 0;
    // Two buffers, as a member's key and its string value reach scalar() together; with one,
    // decoding the value would overwrite the key.
    QByteArray m_keyCopy;
    QByteArray m_valueCopy;
};

} // namespace

// The Scanner is gone when this returns, and its decoded copies with it, so events must copy any
// text they keep.
bool scan(QByteArrayView text, Events &events)
{
    return Scanner(text, events).document();
}

} // namespace Json
