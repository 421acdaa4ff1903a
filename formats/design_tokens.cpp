// Design tokens in and out: the Design Tokens Format Module 2025.10 of the W3C Community Group.
#include "palette_lines.h"

#include <QCoreApplication>

#include "json_scan.h"
#include "line_sinks.h"

#include "color_code.h"
#include "color_formats.h"
#include "color_spaces.h"
#include "css_color.h"
#include "text_codec.h"
#include "written_value.h"

#include <QHash>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace Palettes {

namespace {

// Pairs a name, compared exactly and with its case, with the space whose coordinates toRgb is to
// convert.
struct TokenSpace
{
    const char16_t *name;
    ColorSpaces::Space space;
};

// The color spaces of the format's color type, as it names them.
constexpr TokenSpace tokenSpaces[] = {
    {u"srgb", ColorSpaces::Space::Srgb},          {u"srgb-linear", ColorSpaces::Space::SrgbLinear},
    {u"hsl", ColorSpaces::Space::Hsl},            {u"hwb", ColorSpaces::Space::Hwb},
    {u"lab", ColorSpaces::Space::Lab},            {u"lch", ColorSpaces::Space::Lch},
    {u"oklab", ColorSpaces::Space::Oklab},        {u"oklch", ColorSpaces::Space::Oklch},
    {u"display-p3", ColorSpaces::Space::DisplayP3}, {u"a98-rgb", ColorSpaces::Space::A98Rgb},
    {u"prophoto-rgb", ColorSpaces::Space::ProphotoRgb}, {u"rec2020", ColorSpaces::Space::Rec2020},
    {u"xyz-d65", ColorSpaces::Space::XyzD65},     {u"xyz-d50", ColorSpaces::Space::XyzD50},
};

struct TokenColor
{
    QRgb rgb = 0;
    double alpha = 1;
    bool outside = false;
    QString written; // the color as CSS writes it, where it is not plain sRGB
};

// Where a kept string lies: in the file's bytes, or past them in the copies of strings that
// held escapes.
struct Span
{
    quint32 at = 0;
    quint32 size = 0;
};

// A "$type" as far as colors go: not given (the groups' counts), empty, "color", or another.
enum class TypeWord : quint8 { Unset, Empty, Color, Other };

TypeWord typeWord(QByteArrayView text)
{
    if (text.isEmpty())
        return TypeWord::Empty;
    return text == "color" ? TypeWord::Color : TypeWord::Other;
}

// The members whose first occurrence in an object says what the object is.
enum class Fact : quint8 { DollarValue, Value, DollarType, Type, DollarDescription, Comment, ColorSpace, Components, Hex, Alpha, None };

Fact factOf(QByteArrayView key)
{
    static constexpr std::pair<std::string_view, Fact> names[] = {
        {"$value", Fact::DollarValue},   {"value", Fact::Value},     {"$type", Fact::DollarType},
        {"type", Fact::Type},           {"$description", Fact::DollarDescription}, {"comment", Fact::Comment},
        {"colorSpace", Fact::ColorSpace}, {"components", Fact::Components}, {"hex", Fact::Hex},
        {"alpha", Fact::Alpha},
    };
    for (const auto &[name, fact] : names) {
        if (key == QByteArrayView(name.data(), qsizetype(name.size())))
            return fact;
    }
    return Fact::None;
}

enum class ValueKind : quint8 { Other, String, Color };

// A token's value as far as it can be a color: a string (a color's text or an alias), a color
// object that gave a color, or anything else.
struct TokenValue
{
    ValueKind kind = ValueKind::Other;
    Span text;
    TokenColor color;
};

// The three components of a color object: numbers, or "none" (0).
struct Components
{
    int count = 0;
    bool numbers = true;
    ColorSpaces::Coords coords {};
    std::array<bool, 3> missing {};
};

// What the members of an object say of it, each name's first member counting, as the format
// reads them.
struct Facts
{
    quint16 seen = 0;
    TokenValue value[2];                // "$value", and Style Dictionary's older "value"
    bool valueIsGroup = false;          // that "value" is an object with objects in it
    TypeWord type[2] = {};              // "$type", "type"
    std::optional<Span> description[2]; // "$description", "comment"
    const TokenSpace *space = nullptr;
    std::optional<Components> components;
    std::optional<QRgb> hex;
    std::optional<double> alpha;
    bool holdsObjects = false;

    // Whether this is the first member of its name.
    bool first(Fact fact)
    {
        if (fact == Fact::None)
            return false;
        const quint16 bit = quint16(1u << unsigned(fact));
        const bool isFirst = !(seen & bit);
        seen |= bit;
        return isFirst;
    }
    bool has(Fact fact) const { return seen & (1u << unsigned(fact)); }

    // The color object as CSS writes it, unless it is a plain sRGB color of 8 bits (as this
    // program's export writes every color), or its text would not read back to the same color.
    QString writtenValue(const TokenColor &color) const
    {
        const bool eightBits = std::all_of(components->coords.cbegin(), components->coords.cend(), [](double c) {
            return std::abs(c * 255 - std::round(c * 255)) < 0.05;
        });
        const bool none = std::find(components->missing.cbegin(), components->missing.cend(), true) != components->missing.cend();
        if (space->space == ColorSpaces::Space::Srgb && color.alpha == 1 && eightBits && !none)
            return QString();
        const QString text = CssColor::cssText({space->space, components->coords, components->missing, color.alpha, alpha.has_value()});
        const std::optional<CssColor::Color> css = CssColor::color(text);
        return css && css->rgb == color.rgb ? text : QString();
    }

    // The color of a color object: its components in its color space, or else its sRGB "hex".
    std::optional<TokenColor> colorObject() const
    {
        TokenColor color;
        if (alpha)
            color.alpha = std::clamp(*alpha, 0.0, 1.0);
        if (space && components && components->count == 3) {
            if (!components->numbers)
                return std::nullopt;
            const ColorSpaces::Mapped mapped = ColorSpaces::toRgb(space->space, components->coords);
            color.rgb = mapped.rgb;
            color.outside = mapped.outside;
            color.written = writtenValue(color);
            return color;
        }
        // A space this reader does not know still has its sRGB fallback.
        if (hex) {
            color.rgb = *hex;
            return color;
        }
        return std::nullopt;
    }
};

struct Group
{
    quint32 parent = 0;
    Span name;
    TypeWord type = TypeWord::Unset;
};

// A token as kept, in 32 bytes: a big file holds millions.
struct Token
{
    quint32 group = 0;
    Span name;
    Span description;   // where described
    Span text;          // a string value's; of a color object, text.at is its color's index
    ValueKind kind = ValueKind::Other;
    TypeWord type = TypeWord::Unset;
    bool described = false;
};

static_assert(sizeof(Token) == 32);

// A string of the file as it stands: a byte order mark in it is a character too.
QString utf16(QByteArrayView utf8)
{
    return TextCodec::decodePiece(utf8, TextCodec::Encoding::Utf8);
}

// The tokens of a design tokens file, read in one pass: a token or group is known only at the
// end of its object (its "$value" may come last), so what an object's members made is dropped
// again where the object turns out to be a token. Kept for each token are its place and its
// value's facts, not its text; the groups' types and the aliases are resolved after, in order.
class TokenFile : public Json::Events
{
public:
    explicit TokenFile(QByteArrayView text) : m_text(text)
    {
        // Every token takes a dozen bytes of the file at least: room for as many is taken, and
        // only what is written of it is used.
        m_tokens.reserve(size_t(text.size() / 12 + 16));
        m_groups.push_back(Group {});
        m_frames.reserve(Json::maxDepth + 2);
    }

    bool read() { return Json::scan(m_text, *this) && m_rootIsObject; }

    // Each token's color line, in order: sink.row() for a description of plain ASCII, sink.line()
    // for any other. The tokens whose aliases go too deep are counted.
    template<typename Sink>
    int lines(Sink &sink)
    {
        groupTypes();
        int tooDeep = 0;
        QByteArray description;
        for (quint32 n = 0; n < m_tokens.size(); ++n) {
            bool deep = false;
            QVarLengthArray<quint32, maxAliasDepth> visiting;
            const std::optional<TokenColor> color = resolve(n, visiting, deep);
            tooDeep += deep ? 1 : 0;
            if (!color)
                continue;
            const Token &token = m_tokens[n];
            pathOf(token, '-', description);
            const QString notes = ColorFormats::colorNotes(color->alpha, color->outside);
            // The written value after the name, before the notes.
            const auto line = [&](const QString &named) { sink.line(colorLineOf(color->rgb, withNotes(joined(named, color->written), notes))); };
            if (token.described) {
                const QString given = utf16(bytes(token.description));
                if (isNamedAfter(utf16(bytes(token.name)), given, color->rgb)) {
                    // A description that holds its written value already is the whole line's,
                    // as this program's export writes it.
                    if (WrittenValue::split(given, color->rgb).written.isEmpty())
                        line(given);
                    else
                        sink.line(colorLineOf(color->rgb, given));
                    continue;
                }
            }
            if (notes.isEmpty() && color->written.isEmpty() && isPlain(description))
                sink.row(color->rgb, QLatin1StringView(description));
            else
                line(utf16(description));
        }
        return tooDeep;
    }

private:
    struct Frame
    {
        Json::Kind kind = Json::Kind::Object;
        Fact fact = Fact::None; // what its key is to the object around it
        bool member = false;    // a member of a group, not named "$…": a token or a group
        bool live = false;      // a group whose members are read
        int depth = 0;          // its path's length
        quint32 group = 0;      // its group, where live
        size_t tokensAt = 0;    // the tokens and groups there were before it
        size_t groupsAt = 0;
        size_t colorsAt = 0;
        Span key;               // its name, where it is a member
        Facts facts;            // of an object
        Components items;       // of an array
    };

    // Groups deeper than this are not read.
    static constexpr int maxGroupDepth = 64;

    void begin(Json::Kind kind, QByteArrayView key) override
    {
        // Made in place: the frames are as many as the nesting is deep, and room for them was
        // made at the start.
        Frame &frame = m_frames.emplace_back();
        frame.kind = kind;
        frame.tokensAt = m_tokens.size();
        frame.groupsAt = m_groups.size();
        frame.colorsAt = m_colors.size();
        if (m_frames.size() == 1) {
            m_rootIsObject = kind == Json::Kind::Object;
            frame.live = m_rootIsObject;
        } else {
            Frame &parent = m_frames[m_frames.size() - 2];
            if (parent.kind == Json::Kind::Array) {
                ++parent.items.count;
                parent.items.numbers = false;
            } else {
                frame.fact = factOf(key);
                frame.member = parent.live && !key.startsWith('$');
                frame.depth = parent.depth + 1;
                if (frame.member)
                    frame.key = kept(key);
            }
            if (kind == Json::Kind::Object && frame.member && frame.depth <= maxGroupDepth) {
                frame.live = true;
                frame.group = quint32(m_groups.size());
                m_groups.push_back(Group {parent.group, frame.key, TypeWord::Unset});
            }
        }
    }

    void end() override
    {
        close(m_frames.back());
        m_frames.pop_back();
    }

    // What the frame ending says of its group, of the object around it, and of itself.
    void close(const Frame &frame)
    {
        if (frame.live)
            m_groups[frame.group].type = frame.facts.has(Fact::DollarType) ? frame.facts.type[0] : TypeWord::Unset;
        if (m_frames.size() < 2 || m_frames[m_frames.size() - 2].kind != Json::Kind::Object)
            return;
        Frame &parent = m_frames[m_frames.size() - 2];
        Facts &facts = parent.facts;
        if (frame.kind == Json::Kind::Array) {
            if (facts.first(frame.fact)) {
                if (frame.fact == Fact::Components)
                    facts.components = frame.items;
            }
            return;
        }
        facts.holdsObjects = true;
        if (facts.first(frame.fact)) {
            if (frame.fact == Fact::DollarValue || frame.fact == Fact::Value) {
                TokenValue &value = facts.value[frame.fact == Fact::Value];
                if (const std::optional<TokenColor> color = frame.facts.colorObject()) {
                    value.kind = ValueKind::Color;
                    value.color = *color;
                }
                if (frame.fact == Fact::Value)
                    facts.valueIsGroup = frame.facts.holdsObjects;
            }
        }
        if (!frame.member)
            return;
        // The format's own "$value", or Style Dictionary's older "value" (a group named "value"
        // holds groups or tokens of its own).
        const Facts &own = frame.facts;
        const bool legacy = !own.has(Fact::DollarValue) && own.has(Fact::Value) && !own.valueIsGroup;
        if (!own.has(Fact::DollarValue) && !legacy)
            return;
        m_tokens.resize(frame.tokensAt);
        m_groups.resize(frame.groupsAt);
        m_colors.resize(frame.colorsAt);
        const int form = legacy ? 1 : 0;
        const TokenValue &value = own.value[form];
        Token token {parent.group, frame.key, own.description[form].value_or(Span {}), value.text, value.kind, TypeWord::Unset,
                     own.description[form].has_value()};
        if (own.has(legacy ? Fact::Type : Fact::DollarType))
            token.type = own.type[form];
        if (value.kind == ValueKind::Color) {
            token.text.at = quint32(m_colors.size());
            m_colors.push_back(value.color);
        }
        m_tokens.push_back(token);
    }

    void scalar(Json::Kind kind, QByteArrayView key, QByteArrayView text, double number) override
    {
        if (m_frames.empty())
            return;
        Frame &parent = m_frames.back();
        if (parent.kind == Json::Kind::Array) {
            Components &items = parent.items;
            if (kind == Json::Kind::Number && items.count < 3) {
                items.coords[size_t(items.count)] = number;
            } else if (kind == Json::Kind::String && text == "none") {
                if (items.count < 3)
                    items.missing[size_t(items.count)] = true;
            } else {
                items.numbers = false;
            }
            ++items.count;
            return;
        }
        Facts &facts = parent.facts;
        const Fact fact = factOf(key);
        if (!facts.first(fact))
            return;
        const bool string = kind == Json::Kind::String;
        switch (fact) {
        case Fact::DollarValue:
        case Fact::Value:
            if (string)
                facts.value[fact == Fact::Value] = TokenValue {ValueKind::String, kept(text), {}};
            break;
        case Fact::DollarType:
        case Fact::Type:
            facts.type[fact == Fact::Type] = string ? typeWord(text) : TypeWord::Unset;
            break;
        case Fact::DollarDescription:
        case Fact::Comment:
            if (string)
                facts.description[fact == Fact::Comment] = kept(text);
            break;
        case Fact::ColorSpace:
            for (const TokenSpace &candidate : tokenSpaces) {
                if (string && QLatin1StringView(text) == QStringView(candidate.name))
                    facts.space = &candidate;
            }
            break;
        case Fact::Hex:
            if (string && text.startsWith('#')) {
                if (const std::optional<CssColor::Color> css = CssColor::color(utf16(text)))
                    facts.hex = css->rgb;
            }
            break;
        case Fact::Alpha:
            if (kind == Json::Kind::Number)
                facts.alpha = number;
            break;
        case Fact::Components:
        case Fact::None:
            break;
        }
    }

    // A string that lasts: where it is the file's own bytes, their place; else a copy's.
    Span kept(QByteArrayView text)
    {
        if (text.data() >= m_text.data() && text.data() + text.size() <= m_text.data() + m_text.size())
            return Span {quint32(text.data() - m_text.data()), quint32(text.size())};
        const Span span {quint32(m_text.size() + m_copies.size()), quint32(text.size())};
        m_copies.append(text);
        return span;
    }

    QByteArrayView bytes(Span span) const
    {
        if (span.at < m_text.size())
            return m_text.sliced(span.at, span.size);
        return QByteArrayView(m_copies).sliced(span.at - m_text.size(), span.size);
    }

    // Every group's type, its own or else its nearest enclosing group's (a group comes after
    // the groups around it).
    void groupTypes()
    {
        for (size_t g = 0; g < m_groups.size(); ++g) {
            Group &group = m_groups[g];
            if (group.type == TypeWord::Unset)
                group.type = g == 0 ? TypeWord::Empty : m_groups[group.parent].type;
        }
    }

    // A token's path, its groups' names and its own joined with separator.
    // The groups' part is kept from one token to the next, which is mostly of the same group.
    void pathOf(const Token &token, char separator, QByteArray &path)
    {
        Prefix &prefix = m_prefixes[separator == '.' ? 1 : 0];
        if (prefix.group != token.group) {
            prefix.group = token.group;
            prefix.bytes.truncate(0);
            QVarLengthArray<quint32, maxGroupDepth + 1> groups;
            for (quint32 g = token.group; g != 0; g = m_groups[g].parent)
                groups.append(g);
            for (qsizetype k = groups.size() - 1; k >= 0; --k) {
                prefix.bytes += bytes(m_groups[groups[k]].name);
                prefix.bytes += separator;
            }
        }
        path.truncate(0);
        path += prefix.bytes;
        path += bytes(token.name);
    }

    // A description a color row takes as it stands: printable ASCII, no blank at its ends.
    static bool isPlain(QByteArrayView text)
    {
        return (text.isEmpty() || (text.front() != ' ' && text.back() != ' '))
            && std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7f; });
    }

    // The token's color, through the aliases it names ("{group.token}", "{group.token.value}");
    // a missing or circular alias gives none, and one deeper than maxAliasDepth says so.
    std::optional<TokenColor> resolve(quint32 n, QVarLengthArray<quint32, maxAliasDepth> &visiting, bool &tooDeep)
    {
        const Token &token = m_tokens[n];
        const TypeWord type = token.type != TypeWord::Unset ? token.type : m_groups[token.group].type;
        if (type == TypeWord::Other)
            return std::nullopt;
        switch (token.kind) {
        case ValueKind::Other:
            return std::nullopt;
        case ValueKind::Color:
            return m_colors[token.text.at];
        case ValueKind::String:
            break;
        }
        const QByteArrayView text = bytes(token.text);
        if (text.startsWith('{') && text.endsWith('}')) {
            QByteArrayView target = text.size() >= 2 ? text.sliced(1, text.size() - 2) : QByteArrayView();
            std::optional<quint32> found = tokenAt(target);
            if (!found && target.endsWith(".value"))
                found = tokenAt(target.chopped(6));
            if (!found || visiting.contains(*found))
                return std::nullopt;
            if (visiting.size() >= maxAliasDepth) {
                tooDeep = true;
                return std::nullopt;
            }
            visiting.append(*found);
            return resolve(*found, visiting, tooDeep);
        }
        // A token without a type of its own or its groups' counts when its value is plainly a color.
        if (type == TypeWord::Empty && !text.startsWith('#'))
            return std::nullopt;
        // "#rrggbb", the value of most tokens, without a text made of it.
        if (text.size() == 7 && text.front() == '#') {
            if (const std::optional<QRgb> rgb = ColorCode::sixDigits(text.data() + 1))
                return TokenColor {*rgb, 1, false, {}};
        }
        const QString trimmed = utf16(text).trimmed();
        const std::optional<CssColor::Color> css = CssColor::color(trimmed);
        if (!css)
            return std::nullopt;
        const bool written = WrittenValue::split(trimmed, css->rgb).written.size() == trimmed.size();
        return TokenColor {css->rgb, css->alphaGiven ? css->alpha : 1, css->outside, written ? trimmed : QString()};
    }

    // The last token whose path joined with "." is path; the index is made at the first alias.
    std::optional<quint32> tokenAt(QByteArrayView path)
    {
        if (m_byPath.empty())
            indexPaths();
        const size_t mask = m_byPath.size() - 1;
        const size_t hash = hashOf(path);
        for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
            const Slot entry = m_byPath[slot];
            if (entry.token == noToken)
                return std::nullopt;
            if (entry.hash != quint32(hash))
                continue;
            pathOf(m_tokens[entry.token], '.', m_candidate);
            if (m_candidate == path)
                return entry.token;
        }
    }

    void indexPaths()
    {
        size_t size = 16;
        while (size < 2 * m_tokens.size())
            size *= 2;
        m_byPath.assign(size, Slot {});
        const size_t mask = size - 1;
        QByteArray path;
        // The paths' hashes a batch at a time, their slots fetched ahead: a slot is a load from
        // anywhere in a big table, and one at a time each would wait on memory.
        constexpr quint32 batch = 16;
        size_t hashes[batch];
        for (quint32 first = 0; first < m_tokens.size(); first += batch) {
            const quint32 count = std::min<quint32>(batch, quint32(m_tokens.size()) - first);
            for (quint32 k = 0; k < count; ++k) {
                pathOf(m_tokens[first + k], '.', path);
                hashes[k] = hashOf(path);
                __builtin_prefetch(&m_byPath[hashes[k] & mask], 1);
            }
            for (quint32 k = 0; k < count; ++k)
                insert(first + k, hashes[k], path);
        }
    }

    // A token into the index of paths, after any of the same path (path a buffer for its own).
    void insert(quint32 n, size_t hash, QByteArray &path)
    {
        const size_t mask = m_byPath.size() - 1;
        for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
            Slot &entry = m_byPath[slot];
            if (entry.token != noToken) {
                if (entry.hash != quint32(hash))
                    continue;
                pathOf(m_tokens[n], '.', path);
                pathOf(m_tokens[entry.token], '.', m_candidate);
                if (m_candidate != path)
                    continue;
            }
            entry = Slot {n, quint32(hash)}; // a later token of the same path stands for it
            return;
        }
    }

    static size_t hashOf(QByteArrayView text) { return qHash(text, QHashSeed::globalSeed()); }

    static constexpr quint32 noToken = 0xffffffff;
    struct Slot
    {
        quint32 token = noToken;
        quint32 hash = 0; // the low bits of its path's hash
    };
    struct Prefix
    {
        quint32 group = noToken;
        QByteArray bytes;
    };

    QByteArrayView m_text;
    QByteArray m_copies;
    bool m_rootIsObject = false;
    std::vector<Frame> m_frames;
    std::vector<Group> m_groups;
    std::vector<Token> m_tokens;
    std::vector<TokenColor> m_colors; // of the color objects
    std::vector<Slot> m_byPath;
    Prefix m_prefixes[2]; // joined with "-", with "."
    QByteArray m_candidate;
};

// The file's text as UTF-8 without stray control characters, as the scanner reads it: the bytes
// themselves where they are that already (past a byte order mark), else decoded with stand-ins.
QByteArrayView scannedText(const QByteArray &bytes, QByteArray &decoded)
{
    QByteArrayView text = bytes;
    if (text.startsWith(TextCodec::byteOrderMarkBytes))
        text = text.sliced(3);
    const bool plain = std::none_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return (u < 0x20 && u != '\t' && u != '\r' && u != '\n' && u != '\f') || u == 0x7f;
    });
    if (plain && !text.startsWith(TextCodec::byteOrderMarkBytes) && text.isValidUtf8())
        return text;
    decoded = TextCodec::decodeTextWithStandIns(bytes).toUtf8();
    return decoded;
}

// Bytes written at a position of a buffer made large enough beforehand.
class Writer
{
public:
    // No write is checked against the buffer's end; whoever makes the buffer must have counted
    // enough room.
    explicit Writer(char *at) : m_at(at) {}

    char *at() const { return m_at; }
    void put(std::string_view bytes)
    {
        std::memcpy(m_at, bytes.data(), bytes.size());
        m_at += bytes.size();
    }
    void put(char c) { *m_at++ = c; }

    // A JSON string in UTF-8, escaped as RFC 8259 requires; a lone surrogate is written escaped.
    // At most six bytes a character.
    void jsonString(QStringView text)
    {
        static constexpr char hex[] = "0123456789abcdef";
        put('"');
        for (qsizetype k = 0; k < text.size(); ++k) {
            const char16_t u = text[k].unicode();
            if (u >= 0x20 && u < 0x80 && u != u'"' && u != u'\\') {
                put(char(u));
            } else if (u == u'"' || u == u'\\') {
                put('\\');
                put(char(u));
            } else if (u == u'\n') {
                put("\\n");
            } else if (u == u'\r') {
                put("\\r");
            } else if (u == u'\t') {
                put("\\t");
            } else if (QChar::isHighSurrogate(u) && k + 1 < text.size() && QChar::isLowSurrogate(text[k + 1].unicode())) {
                // Taking the second half here moves k past it, so it is not met again as a lone
                // surrogate. The pair for U+1F600 becomes the four bytes f0 9f 98 80.
                const char32_t point = QChar::surrogateToUcs4(u, text[++k].unicode());
                put(char(0xf0 | (point >> 18)));
                put(char(0x80 | ((point >> 12) & 0x3f)));
                put(char(0x80 | ((point >> 6) & 0x3f)));
                put(char(0x80 | (point & 0x3f)));
            } else if (u < 0x20 || QChar::isSurrogate(u)) {
                const char code[] = {'\\', 'u', hex[u >> 12], hex[(u >> 8) & 0xf], hex[(u >> 4) & 0xf], hex[u & 0xf]};
                // The length is given because code has no terminating zero.
                put(std::string_view(code, 6));
            } else if (u < 0x800) {
                // Two bytes for U+0080 to U+07FF: U+00E9 becomes c3 a9.
                put(char(0xc0 | (u >> 6)));
                put(char(0x80 | (u & 0x3f)));
            } else {
                // Three bytes for the rest: U+20AC becomes e2 82 ac.
                put(char(0xe0 | (u >> 12)));
                put(char(0x80 | ((u >> 6) & 0x3f)));
                put(char(0x80 | (u & 0x3f)));
            }
        }
        put('"');
    }

private:
    char *m_at;
};

// What Writer::jsonString writes of a text at most, quotes included.
qsizetype jsonSize(QStringView text)
{
    qsizetype size = 2;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // May count too much but must not count too little: a line break counts 6 and takes 2, a
        // surrogate pair counts 12 and takes 4. A change to jsonString's escapes has to be matched
        // here.
        size += u >= 0x20 && u < 0x80 ? (u == u'"' || u == u'\\' ? 2 : 1) : u < 0x20 || QChar::isSurrogate(u) ? 6 : 3;
    }
    return size;
}

// A component 0 to 1 with four decimals, which reads back to the same 8 bits: one text for each
// of the 256 values.
std::string_view component(int byte)
{
    // Built on the first call and kept until the program ends, so the views handed out stay valid.
    static const std::array<QByteArray, 256> texts = [] {
        std::array<QByteArray, 256> all;
        for (int value = 0; value < 256; ++value) {
            const long long tenThousandths = std::llround(value / 255.0 * 10000);
            // The two ends have no fraction. Without this, 255 would become "10000", lose its
            // zeros and read "0.1", and 0 would shrink to "0.".
            if (tenThousandths == 0 || tenThousandths == 10000) {
                all[size_t(value)] = QByteArray::number(tenThousandths / 10000);
                continue;
            }
            // Padding keeps the place value: byte 1 gives 39, then "0039" and "0.0039". Byte 51
            // gives 2000 and, with its zeros dropped, "0.2".
            QByteArray digits = QByteArray::number(tenThousandths).rightJustified(4, '0');
            while (digits.endsWith('0'))
                digits.chop(1);
            all[size_t(value)] = "0." + digits;
        }
        return all;
    }();
    const QByteArray &text = texts[size_t(byte)];
    return std::string_view(text.constData(), size_t(text.size()));
}

// A group name may not begin with "$" nor hold ".", "{" or "}".
QString groupName(const QString &listName)
{
    // Each forbidden character, control characters included, becomes one "-": "my.list{a}" turns
    // into "my-list-a-". A name of nothing but "$" ends up empty and falls back to "colors".
    QString name = listName;
    for (QChar &c : name) {
        if (c == u'.' || c == u'{' || c == u'}' || c.unicode() < 0x20)
            c = u'-';
    }
    while (name.startsWith(u'$'))
        name.remove(0, 1);
    return name.isEmpty() ? QStringLiteral("colors") : name;
}

// A written value as the members of a color object before its "hex": "colorSpace",
// "components" (a missing one "none") and an "alpha" below 1; none for a space the format has
// no name for.
QByteArray colorObjectOf(QStringView written)
{
    const std::optional<CssColor::InSpace> color = CssColor::inSpace(written);
    if (!color)
        return QByteArray();
    const auto named = std::find_if(std::begin(tokenSpaces), std::end(tokenSpaces), [&](const TokenSpace &s) { return s.space == color->space; });
    if (named == std::end(tokenSpaces))
        return QByteArray();
    const auto number = [](double value) { return QByteArray::number(value, 'g', 15); };
    QByteArray object = "\"colorSpace\": \"" + QStringView(named->name).toUtf8() + "\", \"components\": [";
    for (size_t k = 0; k < 3; ++k)
        object += (k > 0 ? ", " : "") + (color->missing[k] ? QByteArray("\"none\"") : number(color->coords[k]));
    object += ']';
    if (color->alphaGiven && color->alpha < 1)
        object += ", \"alpha\": " + number(color->alpha);
    return object;
}

} // namespace

Imported readTokens(const QByteArray &bytes)
{
    QByteArray decoded;
    TokenFile file(scannedText(bytes, decoded));
    if (!file.read())
        return refused(QCoreApplication::translate("Palettes", "is not a design tokens file"));
    Imported imported;
    ImportedSink sink {imported};
    imported.tooDeep = file.lines(sink);
    return imported;
}

ListText tokensAsColorList(const QByteArray &bytes, const QString &sourceName, bool columnsAsComment)
{
    ListText listed;
    QByteArray decoded;
    TokenFile file(scannedText(bytes, decoded));
    if (!file.read()) {
        listed.refusal = QCoreApplication::translate("Palettes", "is not a design tokens file");
        return listed;
    }
    ListTextSink sink(listed, sourceName, columnsAsComment, bytes.size() + 3 * sourceName.size() + 64);
    listed.tooDeep = file.lines(sink);
    sink.finish();
    return listed;
}

QByteArray designTokens(const QList<Entry> &entries, const QString &listName)
{
    const QList<WrittenValue::Described> described = describedOf(entries);
    const QStringList names = uniqueNames(described, propertyName);
    const QString group = groupName(listName);
    // The colors with a written value go out in its own space: its components, as many digits as
    // they need.
    QList<QByteArray> inOwnSpace(entries.size()); // empty where the color has none
    qsizetype size = 64 + jsonSize(group);
    for (qsizetype n = 0; n < entries.size(); ++n) {
        size += 160 + jsonSize(names[n]) + jsonSize(entries[n].description);
        const QStringView written = described[n].written;
        if (!written.isEmpty()) {
            inOwnSpace[n] = colorObjectOf(written);
            size += inOwnSpace[n].size();
        }
    }
    QByteArray out(size, Qt::Uninitialized);
    Writer w(out.data());
    w.put("{\n  ");
    w.jsonString(group);
    w.put(": {\n    \"$type\": \"color\"");
    for (qsizetype n = 0; n < entries.size(); ++n) {
        const QRgb color = entries[n].color;
        w.put(",\n    ");
        w.jsonString(names[n]);
        if (const QByteArray &own = inOwnSpace[n]; !own.isEmpty()) {
            w.put(": {\n      \"$value\": {");
            w.put(std::string_view(own.constData(), size_t(own.size())));
            w.put(", \"hex\": \"#");
        } else {
            w.put(": {\n      \"$value\": {\"colorSpace\": \"srgb\", \"components\": [");
            w.put(component(qRed(color)));
            w.put(", ");
            w.put(component(qGreen(color)));
            w.put(", ");
            w.put(component(qBlue(color)));
            w.put("], \"hex\": \"#");
        }
        char code[6];
        ColorCode::writeCode(code, color);
        for (const char digit : code)
            w.put(digit);
        w.put("\"},\n      \"$description\": ");
        w.jsonString(entries[n].description);
        w.put("\n    }");
    }
    w.put("\n  }\n}\n");
    out.truncate(w.at() - out.constData());
    return out;
}

} // namespace Palettes
