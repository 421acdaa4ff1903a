// Design tokens in and out: the Design Tokens Format Module 2025.10 of the W3C Community Group.
#include "palette_lines.h"

#include "color_code.h"
#include "color_formats.h"
#include "color_spaces.h"
#include "css_color.h"
#include "text_codec.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <string_view>

namespace Palettes {

namespace {

// A JSON value that keeps the order of an object's members, which QJsonObject does not: tokens
// come in the order the file gives them.
struct Json
{
    enum class Type { Null, Bool, Number, String, Array, Object } type = Type::Null;
    double number = 0;
    QString string;
    QList<Json> items;
    QList<std::pair<QString, Json>> members;

    const Json *member(QStringView name) const
    {
        for (const auto &[key, value] : members) {
            if (key == name)
                return &value;
        }
        return nullptr;
    }
};

// RFC 8259 JSON, strictly; nesting is limited so that no file can exhaust the stack.
class JsonReader
{
public:
    explicit JsonReader(QStringView text) : m_text(text) {}

    std::optional<Json> document()
    {
        std::optional<Json> root = value(0);
        skipBlanks();
        if (!root || m_at != m_text.size())
            return std::nullopt;
        return root;
    }

private:
    static constexpr int maxDepth = 100;

    void skipBlanks()
    {
        while (m_at < m_text.size()
               && (m_text[m_at] == u' ' || m_text[m_at] == u'\t' || m_text[m_at] == u'\n' || m_text[m_at] == u'\r'))
            ++m_at;
    }

    bool literal(QStringView word)
    {
        if (!m_text.sliced(m_at).startsWith(word))
            return false;
        m_at += word.size();
        return true;
    }

    std::optional<Json> value(int depth)
    {
        skipBlanks();
        if (m_at >= m_text.size() || depth > maxDepth)
            return std::nullopt;
        Json result;
        const QChar c = m_text[m_at];
        if (c == u'{') {
            result.type = Json::Type::Object;
            ++m_at;
            skipBlanks();
            if (m_at < m_text.size() && m_text[m_at] == u'}') {
                ++m_at;
                return result;
            }
            for (;;) {
                skipBlanks();
                std::optional<QString> key = string();
                skipBlanks();
                if (!key || m_at >= m_text.size() || m_text[m_at] != u':')
                    return std::nullopt;
                ++m_at;
                std::optional<Json> member = value(depth + 1);
                if (!member)
                    return std::nullopt;
                result.members.append({std::move(*key), std::move(*member)});
                skipBlanks();
                if (m_at < m_text.size() && m_text[m_at] == u',') {
                    ++m_at;
                    continue;
                }
                if (m_at < m_text.size() && m_text[m_at] == u'}') {
                    ++m_at;
                    return result;
                }
                return std::nullopt;
            }
        }
        if (c == u'[') {
            result.type = Json::Type::Array;
            ++m_at;
            skipBlanks();
            if (m_at < m_text.size() && m_text[m_at] == u']') {
                ++m_at;
                return result;
            }
            for (;;) {
                std::optional<Json> item = value(depth + 1);
                if (!item)
                    return std::nullopt;
                result.items.append(std::move(*item));
                skipBlanks();
                if (m_at < m_text.size() && m_text[m_at] == u',') {
                    ++m_at;
                    continue;
                }
                if (m_at < m_text.size() && m_text[m_at] == u']') {
                    ++m_at;
                    return result;
                }
                return std::nullopt;
            }
        }
        if (c == u'"') {
            std::optional<QString> text = string();
            if (!text)
                return std::nullopt;
            result.type = Json::Type::String;
            result.string = std::move(*text);
            return result;
        }
        if (literal(u"true") || literal(u"false")) {
            result.type = Json::Type::Bool;
            return result;
        }
        if (literal(u"null"))
            return result;
        return number();
    }

    std::optional<Json> number()
    {
        const qsizetype start = m_at;
        const auto digits = [&] {
            const qsizetype from = m_at;
            while (m_at < m_text.size() && m_text[m_at] >= u'0' && m_text[m_at] <= u'9')
                ++m_at;
            return m_at > from;
        };
        if (m_at < m_text.size() && m_text[m_at] == u'-')
            ++m_at;
        if (m_at < m_text.size() && m_text[m_at] == u'0')
            ++m_at;
        else if (!digits())
            return std::nullopt;
        if (m_at < m_text.size() && m_text[m_at] == u'.') {
            ++m_at;
            if (!digits())
                return std::nullopt;
        }
        if (m_at < m_text.size() && (m_text[m_at] == u'e' || m_text[m_at] == u'E')) {
            ++m_at;
            if (m_at < m_text.size() && (m_text[m_at] == u'+' || m_text[m_at] == u'-'))
                ++m_at;
            if (!digits())
                return std::nullopt;
        }
        bool ok = false;
        Json result;
        result.type = Json::Type::Number;
        result.number = m_text.sliced(start, m_at - start).toDouble(&ok);
        if (!ok || !std::isfinite(result.number))
            return std::nullopt;
        return result;
    }

    std::optional<QString> string()
    {
        if (m_at >= m_text.size() || m_text[m_at] != u'"')
            return std::nullopt;
        ++m_at;
        QString text;
        while (m_at < m_text.size()) {
            const QChar c = m_text[m_at++];
            if (c == u'"')
                return text;
            if (c.unicode() < 0x20)
                return std::nullopt;
            if (c != u'\\') {
                text += c;
                continue;
            }
            if (m_at >= m_text.size())
                return std::nullopt;
            const QChar e = m_text[m_at++];
            switch (e.unicode()) {
            case u'"':
            case u'\\':
            case u'/':
                text += e;
                break;
            case u'b':
                text += u'\b';
                break;
            case u'f':
                text += u'\f';
                break;
            case u'n':
                text += u'\n';
                break;
            case u'r':
                text += u'\r';
                break;
            case u't':
                text += u'\t';
                break;
            case u'u': {
                const std::optional<char16_t> unit = escapedUnit();
                if (!unit)
                    return std::nullopt;
                // A surrogate stands only as half of a pair; alone it is a stand-in character.
                if (QChar::isHighSurrogate(*unit) && m_text.sliced(m_at).startsWith(u"\\u")) {
                    const qsizetype at = m_at;
                    m_at += 2;
                    const std::optional<char16_t> low = escapedUnit();
                    if (low && QChar::isLowSurrogate(*low)) {
                        text += QChar(*unit);
                        text += QChar(*low);
                        break;
                    }
                    m_at = at;
                }
                text += QChar::isSurrogate(*unit) ? QChar(QChar::ReplacementCharacter) : QChar(*unit);
                break;
            }
            default:
                return std::nullopt;
            }
        }
        return std::nullopt;
    }

    // Four hexadecimal digits after "\\u".
    std::optional<char16_t> escapedUnit()
    {
        if (m_at + 4 > m_text.size())
            return std::nullopt;
        char16_t unit = 0;
        for (int k = 0; k < 4; ++k) {
            const int digit = ColorCode::hexDigit(m_text[m_at++]);
            if (digit < 0)
                return std::nullopt;
            unit = char16_t(unit * 16 + digit);
        }
        return unit;
    }

    QStringView m_text;
    qsizetype m_at = 0;
};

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
};

std::optional<TokenColor> colorObject(const Json &value)
{
    const Json *spaceName = value.member(u"colorSpace");
    const Json *components = value.member(u"components");
    const Json *hex = value.member(u"hex");
    const Json *alpha = value.member(u"alpha");
    TokenColor color;
    if (alpha && alpha->type == Json::Type::Number)
        color.alpha = std::clamp(alpha->number, 0.0, 1.0);
    const TokenSpace *space = nullptr;
    if (spaceName && spaceName->type == Json::Type::String) {
        for (const TokenSpace &candidate : tokenSpaces) {
            if (spaceName->string == QStringView(candidate.name))
                space = &candidate;
        }
    }
    if (space && components && components->type == Json::Type::Array && components->items.size() == 3) {
        ColorSpaces::Coords coords {};
        for (int k = 0; k < 3; ++k) {
            const Json &item = components->items[k];
            if (item.type == Json::Type::Number)
                coords[size_t(k)] = item.number;
            else if (!(item.type == Json::Type::String && item.string == u"none"))
                return std::nullopt;
        }
        const ColorSpaces::Mapped mapped = ColorSpaces::toRgb(space->space, coords);
        color.rgb = mapped.rgb;
        color.outside = mapped.outside;
        return color;
    }
    // A space this reader does not know still has its sRGB fallback.
    if (hex && hex->type == Json::Type::String) {
        const std::optional<CssColor::Color> css = CssColor::color(hex->string);
        if (css && hex->string.startsWith(u'#')) {
            color.rgb = css->rgb;
            return color;
        }
    }
    return std::nullopt;
}

class TokenReader
{
public:
    explicit TokenReader(const Json &root) { collect(root, QStringList(), QString()); }

    Imported imported()
    {
        Imported result;
        for (const Token &token : std::as_const(m_tokens)) {
            QSet<QString> visiting;
            bool tooDeep = false;
            const std::optional<TokenColor> color = resolve(token, visiting, tooDeep);
            result.tooDeep += tooDeep ? 1 : 0;
            if (!color)
                continue;
            QString description = token.path.join(u'-');
            if (token.description && isNamedAfter(token.path.last(), *token.description))
                description = *token.description;
            result.lines.append(colorLineOf(color->rgb, withNotes(description, ColorFormats::colorNotes(color->alpha, color->outside))));
        }
        return result;
    }

private:
    struct Token
    {
        QStringList path;
        const Json *value;
        QString type;
        std::optional<QString> description;
    };

    void collect(const Json &group, const QStringList &path, const QString &inheritedType)
    {
        if (path.size() > 64)
            return;
        QString type = inheritedType;
        if (const Json *own = group.member(u"$type"); own && own->type == Json::Type::String)
            type = own->string;
        for (const auto &[name, value] : group.members) {
            if (name.startsWith(u'$') || value.type != Json::Type::Object)
                continue;
            QStringList here = path;
            here << name;
            // The format's own "$value", or Style Dictionary's older "value" (a group named
            // "value" holds groups or tokens of its own).
            const bool legacy = !value.member(u"$value") && isLegacyToken(value);
            const Json *tokenValue = value.member(legacy ? u"value" : u"$value");
            if (tokenValue) {
                Token token {here, tokenValue, type, std::nullopt};
                if (const Json *own = value.member(legacy ? u"type" : u"$type"); own && own->type == Json::Type::String)
                    token.type = own->string;
                if (const Json *text = value.member(legacy ? u"comment" : u"$description"); text && text->type == Json::Type::String)
                    token.description = text->string;
                m_byPath.insert(here.join(u'.'), qsizetype(m_tokens.size()));
                m_tokens.append(std::move(token));
            } else {
                collect(value, here, type);
            }
        }
    }

    // An object with a "value" that is a value, not a group of tokens.
    static bool isLegacyToken(const Json &object)
    {
        const Json *value = object.member(u"value");
        if (!value)
            return false;
        if (value->type != Json::Type::Object)
            return true;
        return std::none_of(value->members.cbegin(), value->members.cend(),
                            [](const auto &member) { return member.second.type == Json::Type::Object; });
    }

    // The token's color, through the aliases it names ("{group.token}", "{group.token.value}");
    // a missing or circular alias gives none, and one deeper than maxAliasDepth says so.
    std::optional<TokenColor> resolve(const Token &token, QSet<QString> &visiting, bool &tooDeep) const
    {
        if (!token.type.isEmpty() && token.type != u"color")
            return std::nullopt;
        const Json &value = *token.value;
        if (value.type == Json::Type::String && value.string.startsWith(u'{') && value.string.endsWith(u'}')) {
            QString target = value.string.mid(1, value.string.size() - 2);
            auto found = m_byPath.constFind(target);
            if (found == m_byPath.cend() && target.endsWith(u".value")) {
                target.chop(6);
                found = m_byPath.constFind(target);
            }
            if (found == m_byPath.cend() || visiting.contains(target))
                return std::nullopt;
            if (visiting.size() >= maxAliasDepth) {
                tooDeep = true;
                return std::nullopt;
            }
            visiting.insert(target);
            return resolve(m_tokens[*found], visiting, tooDeep);
        }
        // A token without a type of its own or its groups' counts when its value is plainly a color.
        if (value.type == Json::Type::Object)
            return colorObject(value);
        if (value.type == Json::Type::String) {
            if (token.type.isEmpty() && !value.string.startsWith(u'#'))
                return std::nullopt;
            const std::optional<CssColor::Color> css = CssColor::color(value.string.trimmed());
            if (!css)
                return std::nullopt;
            return TokenColor {css->rgb, css->alphaGiven ? css->alpha : 1, css->outside};
        }
        return std::nullopt;
    }

    QList<Token> m_tokens;
    QHash<QString, qsizetype> m_byPath;
};

// Bytes written at a position of a buffer made large enough beforehand.
class Writer
{
public:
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
                const char32_t point = QChar::surrogateToUcs4(u, text[++k].unicode());
                put(char(0xf0 | (point >> 18)));
                put(char(0x80 | ((point >> 12) & 0x3f)));
                put(char(0x80 | ((point >> 6) & 0x3f)));
                put(char(0x80 | (point & 0x3f)));
            } else if (u < 0x20 || QChar::isSurrogate(u)) {
                const char code[] = {'\\', 'u', hex[u >> 12], hex[(u >> 8) & 0xf], hex[(u >> 4) & 0xf], hex[u & 0xf]};
                put(std::string_view(code, 6));
            } else if (u < 0x800) {
                put(char(0xc0 | (u >> 6)));
                put(char(0x80 | (u & 0x3f)));
            } else {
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
        size += u >= 0x20 && u < 0x80 ? (u == u'"' || u == u'\\' ? 2 : 1) : u < 0x20 || QChar::isSurrogate(u) ? 6 : 3;
    }
    return size;
}

// A component 0 to 1 with four decimals, which reads back to the same 8 bits: one text for each
// of the 256 values.
std::string_view component(int byte)
{
    static const std::array<QByteArray, 256> texts = [] {
        std::array<QByteArray, 256> all;
        for (int value = 0; value < 256; ++value) {
            const long long tenThousandths = std::llround(value / 255.0 * 10000);
            if (tenThousandths == 0 || tenThousandths == 10000) {
                all[size_t(value)] = QByteArray::number(tenThousandths / 10000);
                continue;
            }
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
    QString name = listName;
    for (QChar &c : name) {
        if (c == u'.' || c == u'{' || c == u'}' || c.unicode() < 0x20)
            c = u'-';
    }
    while (name.startsWith(u'$'))
        name.remove(0, 1);
    return name.isEmpty() ? QStringLiteral("colors") : name;
}

} // namespace

Imported readTokens(const QByteArray &bytes)
{
    Imported imported;
    const QString text = TextCodec::decodeTextWithStandIns(bytes);
    const std::optional<Json> root = JsonReader(text).document();
    if (!root || root->type != Json::Type::Object) {
        imported.refusal = QStringLiteral("is not a design tokens file");
        return imported;
    }
    return TokenReader(*root).imported();
}

QByteArray designTokens(const QList<Entry> &entries, const QString &listName)
{
    const QStringList names = uniqueNames(entries, propertyName);
    const QString group = groupName(listName);
    qsizetype size = 64 + jsonSize(group);
    for (qsizetype n = 0; n < entries.size(); ++n)
        size += 160 + jsonSize(names[n]) + jsonSize(entries[n].description);
    QByteArray out(size, Qt::Uninitialized);
    Writer w(out.data());
    w.put("{\n  ");
    w.jsonString(group);
    w.put(": {\n    \"$type\": \"color\"");
    for (qsizetype n = 0; n < entries.size(); ++n) {
        const QRgb color = entries[n].color;
        w.put(",\n    ");
        w.jsonString(names[n]);
        w.put(": {\n      \"$value\": {\"colorSpace\": \"srgb\", \"components\": [");
        w.put(component(qRed(color)));
        w.put(", ");
        w.put(component(qGreen(color)));
        w.put(", ");
        w.put(component(qBlue(color)));
        w.put("], \"hex\": \"#");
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
