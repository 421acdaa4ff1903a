/*
 * Reads a CSS color at a position in a text, giving it either as 8-bit sRGB or in the space it was
 * written in, and writes the latter back as CSS. Parser moves one cursor forward by recursive
 * descent and yields a SpaceColor, whose missing components are flagged beside their values;
 * color-mix() re-enters the parser for its two arguments. colorAt() and color() pass the outcome
 * through finished() for gamut mapping, while inSpace() skips that step. A syntax error at any
 * depth makes the whole read give no value.
 */
#include "css_color.h"

#include "color_code.h"
#include "color_formats.h"
#include "color_spaces.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace CssColor {

namespace {

using ColorSpaces::Coords;
using ColorSpaces::Space;

// A color before it is brought into sRGB: its space, its coordinates and which are missing
// ("none", or a hue that carries no information).
struct SpaceColor
{
    Space space = Space::Srgb;
    Coords coords {};
    std::array<bool, 3> missing {};
    double alpha = 1;
    // Set for an alpha of "none", which is stored as 0; color-mix() then takes the other color's
    // alpha instead.
    bool alphaMissing = false;
    // Tells a written alpha from the default of 1, so that "/ 1" and no alpha at all stay
    // distinct.
    bool alphaGiven = false;
};

enum class Unit { Number, Percent, Degree, Radian, Gradian, Turn };

struct Value
{
    double number = 0;
    Unit unit = Unit::Number;
    // A "none" carries the number 0 and the unit Number, so it passes the unit checks like a plain
    // 0; code that must refuse it has to test this flag.
    bool none = false;

    // Whatever is neither a number nor a percentage counts as an angle, so a new kind of unit
    // would need its own exclusion here.
    bool isAngle() const { return unit != Unit::Number && unit != Unit::Percent; }
};

// An ASCII name in any letter case against its lower-case spelling; quicker than Qt's
// case-insensitive comparison, which folds every character of both.
bool sameName(QStringView name, QStringView lower)
{
    // The second argument must already be in lower case, since only the first is folded.
    if (name.size() != lower.size())
        return false;
    for (qsizetype k = 0; k < name.size(); ++k) {
        char16_t c = name[k].unicode();
        if (c >= u'A' && c <= u'Z')
            c = char16_t(c + (u'a' - u'A'));
        if (c != lower[k].unicode())
            return false;
    }
    return true;
}

bool isSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

bool isNameStart(QChar c)
{
    const char16_t u = c.unicode();
    // The hyphen lets "color-mix" and "srgb-linear" be read as one word. Letters are ASCII only,
    // and escapes are not read.
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || u == u'-' || u == u'_';
}

bool isNameChar(QChar c)
{
    return isNameStart(c) || (c >= u'0' && c <= u'9');
}

// The functions read here, told apart by their length and first letter before their name is
// compared.
enum class Function { None, Rgb, Hsl, Hwb, Lab, Lch, Oklab, Oklch, Color, ColorMix };

Function functionNamed(QStringView name)
{
    // The shortest name is "rgb" and the longest "color-mix", of 9 characters; the lower bound
    // also makes name[0] below valid.
    if (name.size() < 3 || name.size() > 9)
        return Function::None;
    // Setting this bit folds an ASCII capital to its small letter. Another character may land on a
    // letter too, but the full comparison in the case then refuses it.
    switch (name[0].unicode() | 0x20) {
    case u'r':
        return sameName(name, u"rgb") || sameName(name, u"rgba") ? Function::Rgb : Function::None;
    case u'h':
        if (sameName(name, u"hsl") || sameName(name, u"hsla"))
            return Function::Hsl;
        return sameName(name, u"hwb") ? Function::Hwb : Function::None;
    case u'l':
        if (sameName(name, u"lab"))
            return Function::Lab;
        return sameName(name, u"lch") ? Function::Lch : Function::None;
    case u'o':
        if (sameName(name, u"oklch"))
            return Function::Oklch;
        return sameName(name, u"oklab") ? Function::Oklab : Function::None;
    case u'c':
        if (sameName(name, u"color"))
            return Function::Color;
        return sameName(name, u"color-mix") ? Function::ColorMix : Function::None;
    default:
        return Function::None;
    }
}

struct NamedSpace
{
    QStringView name;
    Space space;
};

// The spaces color() takes, and color-mix() interpolates in.
constexpr NamedSpace predefinedSpaces[] = {
    {u"srgb", Space::Srgb},          {u"srgb-linear", Space::SrgbLinear}, {u"display-p3", Space::DisplayP3},
    {u"a98-rgb", Space::A98Rgb},     {u"prophoto-rgb", Space::ProphotoRgb}, {u"rec2020", Space::Rec2020},
    {u"xyz", Space::XyzD65},         {u"xyz-d65", Space::XyzD65},         {u"xyz-d50", Space::XyzD50},
};
// Kept apart from the table above so that color() refuses these names, while color-mix() searches
// both tables.
constexpr NamedSpace mixOnlySpaces[] = {
    {u"lab", Space::Lab}, {u"lch", Space::Lch}, {u"oklab", Space::Oklab},
    {u"oklch", Space::Oklch}, {u"hsl", Space::Hsl}, {u"hwb", Space::Hwb},
};

template<typename Table>
std::optional<Space> spaceNamed(const Table &table, QStringView name)
{
    for (const auto &entry : table) {
        if (sameName(name, entry.name))
            return entry.space;
    }
    return std::nullopt;
}

// Which components of two spaces say the same thing, so that a missing one stays missing when a
// color is converted for color-mix().
enum class Kind { Red, Green, Blue, Lightness, Colorfulness, Hue, OpponentA, OpponentB, Other };

// The index must be 0 to 2. Position alone would not do: HSL has its hue first and its lightness
// last, LCH the other way round.
Kind kindOf(Space space, int index)
{
    switch (space) {
    case Space::Srgb:
    case Space::SrgbLinear:
    case Space::DisplayP3:
    case Space::A98Rgb:
    case Space::ProphotoRgb:
    case Space::Rec2020:
    case Space::XyzD65:
    case Space::XyzD50:
        // The X, Y and Z axes are paired with red, green and blue, so a missing red stays missing
        // as X.
        return std::array {Kind::Red, Kind::Green, Kind::Blue}[size_t(index)];
    case Space::Lab:
    case Space::Oklab:
        return std::array {Kind::Lightness, Kind::OpponentA, Kind::OpponentB}[size_t(index)];
    case Space::Lch:
    case Space::Oklch:
        return std::array {Kind::Lightness, Kind::Colorfulness, Kind::Hue}[size_t(index)];
    case Space::Hsl:
        return std::array {Kind::Hue, Kind::Colorfulness, Kind::Lightness}[size_t(index)];
    case Space::Hwb:
        // Whiteness and blackness have no counterpart in another space; inSpace() leaves Other out
        // of its matching.
        return std::array {Kind::Hue, Kind::Other, Kind::Other}[size_t(index)];
    }
    return Kind::Other;
}

class Parser
{
public:
    // The text is viewed, not copied, and must outlive the parser. A start at or past the end is
    // handled by color(); a negative one is not allowed.
    Parser(QStringView text, qsizetype at) : m_text(text), m_at(at) {}

    qsizetype at() const { return m_at; }

    std::optional<SpaceColor> color()
    {
        // The depth counts plain colors as well as mixes: with a limit of 8, a plain color can sit
        // inside seven nested color-mix() calls, and an eighth makes the read fail. This bounds
        // the recursion on long nested input.
        if (m_at >= m_text.size() || m_depth == maxDepth)
            return std::nullopt;
        ++m_depth;
        // The work sits in a separate method so that its many early returns all pass the decrement
        // below.
        std::optional<SpaceColor> found = colorHere();
        --m_depth;
        return found;
    }

private:
    // color-mix() inside color-mix() this deep at most.
    static constexpr int maxDepth = 8;

    std::optional<SpaceColor> colorHere()
    {
        if (m_text[m_at] == u'#')
            return hash();
        const QStringView name = word();
        if (name.isEmpty())
            return std::nullopt;
        // The parenthesis must follow the name directly. After a blank, "rgb (" is looked up as a
        // color name instead.
        if (m_at < m_text.size() && m_text[m_at] == u'(') {
            ++m_at;
            return function(name);
        }
        if (sameName(name, u"transparent")) {
            SpaceColor transparent;
            transparent.alpha = 0;
            transparent.alphaGiven = true;
            return transparent;
        }
        const std::optional<QRgb> named = ColorFormats::namedColor(name);
        if (!named)
            return std::nullopt;
        // The alpha stays 1 and not given, as the text names none.
        return SpaceColor {Space::Srgb, ColorSpaces::srgbOf(*named)};
    }

    // Gives an empty view, with the cursor unmoved, where no name starts; callers take that as "no
    // word here".
    QStringView word()
    {
        const qsizetype start = m_at;
        if (m_at < m_text.size() && isNameStart(m_text[m_at])) {
            while (m_at < m_text.size() && isNameChar(m_text[m_at]))
                ++m_at;
        }
        return m_text.sliced(start, m_at - start);
    }

    // Blanks and comments; true when there were any.
    bool skipBlanks()
    {
        const qsizetype start = m_at;
        while (m_at < m_text.size()) {
            if (isSpace(m_text[m_at])) {
                ++m_at;
            } else if (m_text[m_at] == u'/' && m_at + 1 < m_text.size() && m_text[m_at + 1] == u'*') {
                const qsizetype close = m_text.indexOf(u"*/", m_at + 2);
                if (close < 0)
                    return false;
                m_at = close + 2;
            } else {
                break;
            }
        }
        return m_at > start;
    }

    // Blanks are skipped even when the character is not found, so a failed take() can still move
    // the cursor; the next read would skip them anyway.
    bool take(char16_t c)
    {
        skipBlanks();
        if (m_at < m_text.size() && m_text[m_at] == c) {
            ++m_at;
            return true;
        }
        return false;
    }

    bool peek(char16_t c)
    {
        skipBlanks();
        return m_at < m_text.size() && m_text[m_at] == c;
    }

    std::optional<SpaceColor> hash()
    {
        ++m_at;
        const std::optional<ColorCode::HexColor> hex = ColorCode::hexColor(m_text.sliced(m_at));
        if (!hex)
            return std::nullopt;
        m_at += hex->digits;
        // Hex digits that run straight into another name character belong to a longer word, which
        // is refused instead of being cut short.
        if (m_at < m_text.size() && isNameChar(m_text[m_at]))
            return std::nullopt;
        SpaceColor result;
        result.coords = {qRed(hex->color) / 255.0, qGreen(hex->color) / 255.0, qBlue(hex->color) / 255.0};
        if (hex->alphaGiven()) {
            result.alpha = hex->alpha / 255.0;
            result.alphaGiven = true;
        }
        return result;
    }

    // A number with its unit, or none.
    std::optional<Value> value()
    {
        skipBlanks();
        // Kept so that a sign or point without digits can be undone before the text is tried as a
        // word.
        const qsizetype start = m_at;
        if (m_at < m_text.size() && (m_text[m_at] == u'+' || m_text[m_at] == u'-'))
            ++m_at;
        const bool negative = m_at > start && m_text[start] == u'-';
        double number = 0;
        int digits = 0;
        while (m_at < m_text.size() && m_text[m_at] >= u'0' && m_text[m_at] <= u'9') {
            // Summed in a double, so a very long run of digits grows to infinity instead of
            // wrapping, and the isfinite() check below refuses it.
            number = number * 10 + (m_text[m_at++].unicode() - u'0');
            ++digits;
        }
        // A point counts only with a digit after it: ".5" is a number, but "1." leaves its point
        // unread, and the caller then fails on it.
        if (m_at + 1 < m_text.size() && m_text[m_at] == u'.' && m_text[m_at + 1] >= u'0' && m_text[m_at + 1] <= u'9') {
            ++m_at;
            // Digits after the point are summed as a whole number and scaled once, so that
            // "0.1" is the double nearest 0.1.
            double fraction = 0, scale = 1;
            while (m_at < m_text.size() && m_text[m_at] >= u'0' && m_text[m_at] <= u'9') {
                // Past 18 digits, those before the point included, the rest are skipped without
                // changing the value. "0.25" gives fraction 25 and scale 100.
                if (digits < 18) {
                    fraction = fraction * 10 + (m_text[m_at].unicode() - u'0');
                    scale *= 10;
                }
                ++m_at;
                ++digits;
            }
            number += fraction / scale;
        }
        if (digits == 0) {
            m_at = start;
            const QStringView name = word();
            if (sameName(name, u"none"))
                return Value {0, Unit::Number, true};
            m_at = start;
            return std::nullopt;
        }
        if (m_at + 1 < m_text.size() && (m_text[m_at] == u'e' || m_text[m_at] == u'E')) {
            qsizetype e = m_at + 1;
            const bool down = m_text[e] == u'-';
            if (m_text[e] == u'-' || m_text[e] == u'+')
                ++e;
            // An "e" without digits after it is left in place for the unit check, so "1em" is
            // refused for its unit and not misread as an exponent.
            if (e < m_text.size() && m_text[e] >= u'0' && m_text[e] <= u'9') {
                int exponent = 0;
                while (e < m_text.size() && m_text[e] >= u'0' && m_text[e] <= u'9') {
                    // The cap keeps the int from overflowing and loses nothing, as 10 to the power
                    // 10000 is already infinite in a double and its inverse 0.
                    exponent = std::min(exponent * 10 + (m_text[e].unicode() - u'0'), 10000);
                    ++e;
                }
                number *= std::pow(10.0, down ? -exponent : exponent);
                m_at = e;
            }
        }
        if (negative)
            number = -number;
        if (!std::isfinite(number))
            return std::nullopt;
        Value result {number, Unit::Number, false};
        if (m_at < m_text.size() && m_text[m_at] == u'%') {
            ++m_at;
            result.unit = Unit::Percent;
            return result;
        }
        // Unit and percent sign must touch the number. An unknown unit refuses the value as a
        // whole, while no unit at all leaves a plain number.
        const QStringView unit = word();
        if (unit.isEmpty())
            return result;
        static constexpr std::pair<const char16_t *, Unit> angles[] = {
            {u"deg", Unit::Degree}, {u"rad", Unit::Radian}, {u"grad", Unit::Gradian}, {u"turn", Unit::Turn}};
        for (const auto &[name, angle] : angles) {
            if (sameName(unit, QStringView(name))) {
                result.unit = angle;
                return result;
            }
        }
        return std::nullopt;
    }

    // Hues in degrees: a number, or an angle in any of its units.
    static std::optional<double> hue(const Value &v)
    {
        // The result is not brought into 0 to 360; colorMix() does so where it matters. As
        // examples, 100grad gives 90 and 0.5turn gives 180.
        switch (v.unit) {
        case Unit::Number:
        case Unit::Degree:
            return v.number;
        case Unit::Radian:
            return v.number * 180 / std::numbers::pi;
        case Unit::Gradian:
            return v.number * 0.9;
        case Unit::Turn:
            return v.number * 360;
        case Unit::Percent:
            break;
        }
        return std::nullopt;
    }

    // The alpha after "/" or a legacy comma: a number 0 to 1 or a percentage, clamped.
    static std::optional<double> alphaOf(const Value &v)
    {
        if (v.isAngle())
            return std::nullopt;
        return std::clamp(v.unit == Unit::Percent ? v.number / 100 : v.number, 0.0, 1.0);
    }

    // The components of a modern-syntax function up to its ")": three values and perhaps
    // "/ alpha".
    bool modernRest(std::array<Value, 3> &values, int from, SpaceColor &color)
    {
        // Starts at 1 when legacyOrModern() has already read the first component to find out which
        // syntax it faces.
        for (int k = from; k < 3; ++k) {
            const std::optional<Value> v = value();
            if (!v)
                return false;
            values[size_t(k)] = *v;
        }
        if (take(u'/')) {
            const std::optional<Value> a = value();
            if (!a)
                return false;
            const std::optional<double> alpha = alphaOf(*a);
            if (!alpha)
                return false;
            // Outside a mix, an alpha of "none" acts as 0; the flag keeps it apart from a written
            // 0.
            color.alpha = a->none ? 0 : *alpha;
            color.alphaMissing = a->none;
            color.alphaGiven = true;
        }
        // The closing parenthesis is consumed here, so the cursor ends just past the function.
        return take(u')');
    }

    // rgb(), rgba(), hsl() and hsla(): the legacy comma syntax or the modern one.
    std::optional<SpaceColor> legacyOrModern(bool hslForm)
    {
        SpaceColor color;
        color.space = hslForm ? Space::Hsl : Space::Srgb;
        std::array<Value, 3> v;
        const std::optional<Value> first = value();
        if (!first)
            return std::nullopt;
        v[0] = *first;
        // What follows the first component settles the syntax: with a comma the function must use
        // commas throughout, and the stricter legacy rules below apply.
        if (peek(u',')) {
            for (int k = 1; k < 3; ++k) {
                const std::optional<Value> next = take(u',') ? value() : std::nullopt;
                if (!next)
                    return std::nullopt;
                v[size_t(k)] = *next;
            }
            if (take(u',')) {
                const std::optional<Value> a = value();
                // The legacy syntax has no "none", so it is refused here for the alpha and below
                // for the components.
                const std::optional<double> alpha = a && !a->none ? alphaOf(*a) : std::nullopt;
                if (!alpha)
                    return std::nullopt;
                color.alpha = *alpha;
                color.alphaGiven = true;
            }
            if (!take(u')') || std::any_of(v.begin(), v.end(), [](const Value &x) { return x.none; }))
                return std::nullopt;
            // Legacy hsl() needs percentages for its last two components, and legacy rgb() one
            // unit for all three. So "rgb(255, 0%, 0)" fails, while the modern "rgb(255 0% 0)" is
            // read.
            if (hslForm) {
                if (v[0].unit == Unit::Percent || v[1].unit != Unit::Percent || v[2].unit != Unit::Percent)
                    return std::nullopt;
            } else if (v[0].isAngle() || v[1].unit != v[0].unit || v[2].unit != v[0].unit) {
                return std::nullopt;
            }
        } else if (!modernRest(v, 1, color)) {
            return std::nullopt;
        }
        if (hslForm) {
            const std::optional<double> h = hue(v[0]);
            if (!h || v[1].isAngle() || v[2].isAngle())
                return std::nullopt;
            // Plain numbers and percentages mean the same here, 50 being 50%. Negative saturation
            // becomes 0; lightness is left as written.
            color.coords = {*h, std::max(0.0, v[1].number), v[2].number};
        } else {
            for (int k = 0; k < 3; ++k) {
                if (v[size_t(k)].isAngle())
                    return std::nullopt;
                const Value &x = v[size_t(k)];
                // Channels are clamped while reading, so rgb(300 0 0) equals rgb(255 0 0) and
                // needs no gamut mapping. 50% gives 0.5, and 51 gives 0.2.
                color.coords[size_t(k)] = x.unit == Unit::Percent ? std::clamp(x.number / 100, 0.0, 1.0)
                                                                  : std::clamp(x.number, 0.0, 255.0) / 255;
            }
        }
        for (int k = 0; k < 3; ++k)
            color.missing[size_t(k)] = v[size_t(k)].none;
        return color;
    }

    // hwb(), lab(), lch(), oklab(), oklch(): the modern syntax only. percentScale is what 100%
    // means for each component (0 where a percentage is not allowed, -1 for a hue).
    std::optional<SpaceColor> modern(Space space, const std::array<double, 3> &percentScale)
    {
        SpaceColor color;
        color.space = space;
        std::array<Value, 3> v;
        if (!modernRest(v, 0, color))
            return std::nullopt;
        for (int k = 0; k < 3; ++k) {
            const Value &x = v[size_t(k)];
            const double scale = percentScale[size_t(k)];
            double number = x.number;
            // With the scales of lch(), {100, 150, -1}, "50% 50% 0.5turn" becomes 50, 75 and 180;
            // plain numbers pass unscaled.
            if (scale < 0) {
                const std::optional<double> h = hue(x);
                if (!h)
                    return std::nullopt;
                number = *h;
            } else if (x.isAngle()) {
                return std::nullopt;
            } else if (x.unit == Unit::Percent) {
                number = x.number / 100 * scale;
            }
            color.coords[size_t(k)] = number;
            color.missing[size_t(k)] = x.none;
        }
        return color;
    }

    std::optional<SpaceColor> colorFunction()
    {
        skipBlanks();
        const std::optional<Space> space = spaceNamed(predefinedSpaces, word());
        if (!space)
            return std::nullopt;
        // In these spaces 100% is 1. Values outside 0 to 1 are kept, since they can name colors
        // beyond the space's own gamut.
        return modern(*space, {1, 1, 1});
    }

    std::optional<SpaceColor> mixArgument(std::optional<double> &percent)
    {
        std::optional<SpaceColor> mixed;
        // An argument is a color and at most one percentage, in either order, so two rounds are
        // enough.
        for (int part = 0; part < 2; ++part) {
            skipBlanks();
            // No color starts with a sign, point or digit, so one character tells a percentage
            // from a color.
            if (m_at < m_text.size() && (m_text[m_at] == u'+' || m_text[m_at] == u'-' || m_text[m_at] == u'.'
                                          || (m_text[m_at] >= u'0' && m_text[m_at] <= u'9'))) {
                if (percent)
                    return std::nullopt;
                const std::optional<Value> p = value();
                // A percentage outside 0 to 100 makes the mix invalid; it is not clamped.
                if (!p || p->none || p->unit != Unit::Percent || p->number < 0 || p->number > 100)
                    return std::nullopt;
                percent = p->number;
            } else if (!mixed) {
                mixed = color();
                if (!mixed)
                    return std::nullopt;
            }
            if (peek(u',') || peek(u')'))
                break;
        }
        // Empty when just a percentage was found. A second color stays unread, and the caller
        // fails on it when it looks for its comma or parenthesis.
        return mixed;
    }

    std::optional<SpaceColor> colorMix()
    {
        skipBlanks();
        // The evaluation order matters: the word is consumed first, then at least one blank or
        // comment must follow before the space's name.
        if (!sameName(word(), u"in") || !skipBlanks())
            return std::nullopt;
        const QStringView spaceName = word();
        std::optional<Space> space = spaceNamed(predefinedSpaces, spaceName);
        if (!space)
            space = spaceNamed(mixOnlySpaces, spaceName);
        if (!space)
            return std::nullopt;
        enum class HueMethod { Shorter, Longer, Increasing, Decreasing } method = HueMethod::Shorter;
        skipBlanks();
        // Anything but a comma here must be a hue method, which makes sense only in a space with a
        // hue: "in oklch longer hue" is read, "in srgb longer hue" is not.
        if (!peek(u',')) {
            if (!ColorSpaces::isPolar(*space))
                return std::nullopt;
            const QStringView name = word();
            static constexpr std::pair<const char16_t *, HueMethod> methods[] = {
                {u"shorter", HueMethod::Shorter}, {u"longer", HueMethod::Longer},
                {u"increasing", HueMethod::Increasing}, {u"decreasing", HueMethod::Decreasing}};
            const auto found = std::find_if(std::begin(methods), std::end(methods), [&](const auto &m) {
                return sameName(name, QStringView(m.first));
            });
            if (found == std::end(methods) || !skipBlanks() || !sameName(word(), u"hue"))
                return std::nullopt;
            method = found->second;
        }
        std::optional<double> p1, p2;
        if (!take(u','))
            return std::nullopt;
        const std::optional<SpaceColor> a = mixArgument(p1);
        if (!a || !take(u','))
            return std::nullopt;
        const std::optional<SpaceColor> b = mixArgument(p2);
        if (!b || !take(u')'))
            return std::nullopt;

        // The percentages, normalized: both omitted is half each; one omitted is the rest of the
        // other; a sum below 100 scales the result's alpha.
        if (!p1 && !p2)
            p1 = p2 = 50;
        else if (!p2)
            p2 = 100 - *p1;
        else if (!p1)
            p1 = 100 - *p2;
        // For 30% and 30% the sum is 60: the weights are 0.5 each and the alpha is scaled by 0.6.
        // For 100% and 100% the weights are again 0.5, with no scaling.
        const double sum = *p1 + *p2;
        // Two zero percentages would divide by zero below, and CSS makes such a mix invalid.
        if (sum == 0)
            return std::nullopt;
        const double w1 = *p1 / sum, w2 = *p2 / sum;
        const double alphaScale = sum < 100 ? sum / 100 : 1;

        SpaceColor one = inSpace(*a, *space), two = inSpace(*b, *space);
        SpaceColor result;
        result.space = *space;
        // Read from the colors as parsed, because inSpace() does not copy this flag. A scaled
        // alpha counts as given even where neither color wrote one.
        result.alphaGiven = a->alphaGiven || b->alphaGiven || alphaScale < 1;
        // This must come before the weighted alpha is formed. When both are missing, both hold 0
        // and the mix is fully transparent.
        if (one.alphaMissing && !two.alphaMissing)
            one.alpha = two.alpha;
        if (two.alphaMissing && !one.alphaMissing)
            two.alpha = one.alpha;
        const double alpha = one.alpha * w1 + two.alpha * w2;
        // This is -1 in a space without a hue, which no component index matches.
        const int hueAt = ColorSpaces::hueIndex(*space);
        for (int k = 0; k < 3; ++k) {
            const size_t i = size_t(k);
            if (one.missing[i] && two.missing[i]) {
                result.missing[i] = true;
                continue;
            }
            // A component missing on one side takes the other side's value, so the mix keeps that
            // value whatever the weights.
            double x = one.missing[i] ? two.coords[i] : one.coords[i];
            double y = two.missing[i] ? one.coords[i] : two.coords[i];
            if (k == hueAt) {
                // The first fmod can leave a negative angle, which the addition and the second one
                // bring into 0 to 360: -30 becomes 330.
                x = std::fmod(std::fmod(x, 360) + 360, 360);
                y = std::fmod(std::fmod(y, 360) + 360, 360);
                switch (method) {
                case HueMethod::Shorter:
                    // For 350 and 10 the difference is -340, so the second becomes 370 and the
                    // halfway hue is 360, not 180. The result can therefore reach 360 or more.
                    if (y - x > 180)
                        x += 360;
                    else if (y - x < -180)
                        y += 360;
                    break;
                case HueMethod::Longer:
                    // For 10 and 50 the first becomes 370, giving 210 halfway. Equal hues fall
                    // into the second branch and go once round the circle.
                    if (y - x > 0 && y - x < 180)
                        x += 360;
                    else if (y - x > -180 && y - x <= 0)
                        y += 360;
                    break;
                case HueMethod::Increasing:
                    // For 300 and 40 the second becomes 400, so the halfway hue is 350.
                    if (y < x)
                        y += 360;
                    break;
                case HueMethod::Decreasing:
                    if (x < y)
                        x += 360;
                    break;
                }
                // Hues are angles and are weighted without alpha, unlike the other components.
                result.coords[i] = x * w1 + y * w2;
            } else {
                // Premultiplied by alpha.
                const double mixed = x * one.alpha * w1 + y * two.alpha * w2;
                // At alpha 0 the premultiplied sum is 0 as well, and dividing would give NaN. Half
                // a red of 1 with half transparent gives 0.5 / 0.5 = 1, so the transparent side
                // adds no darkness.
                result.coords[i] = alpha == 0 ? mixed : mixed / alpha;
            }
        }
        // The scale for a sum below 100% comes last, since the components above were divided by
        // the unscaled alpha.
        result.alpha = alpha * alphaScale;
        return result;
    }

    // A color converted into the space color-mix() interpolates in: a missing component stays
    // missing where the space has one of its kind, and a hue that says nothing becomes missing.
    static SpaceColor inSpace(const SpaceColor &color, Space space)
    {
        SpaceColor converted;
        converted.space = space;
        converted.alpha = color.alpha;
        converted.alphaMissing = color.alphaMissing;
        Coords from = color.coords;
        for (int k = 0; k < 3; ++k) {
            // A conversion needs numbers, so a missing component enters as 0 and a missing hue as
            // NaN, which the conversions read as 0.
            if (color.missing[size_t(k)])
                from[size_t(k)] = k == ColorSpaces::hueIndex(color.space) ? std::nan("") : 0;
        }
        converted.coords = ColorSpaces::convert(color.space, space, from);
        for (int k = 0; k < 3; ++k) {
            const size_t i = size_t(k);
            // A NaN out of the conversion is the hue of a grey. Marked missing, it lets white
            // mixed with blue in oklch take blue's hue instead of turning through an arbitrary
            // one.
            if (std::isnan(converted.coords[i])) {
                converted.missing[i] = true;
                converted.coords[i] = 0;
            }
            for (int j = 0; j < 3; ++j) {
                // Matched by kind, not by index: a hue missing in lch() at index 2 stays missing
                // in hsl at index 0.
                if (color.missing[size_t(j)] && kindOf(color.space, j) != Kind::Other && kindOf(color.space, j) == kindOf(space, k))
                    converted.missing[i] = true;
            }
        }
        return converted;
    }

    std::optional<SpaceColor> function(QStringView name)
    {
        switch (functionNamed(name)) {
        case Function::Rgb:
            return legacyOrModern(false);
        case Function::Hsl:
            return legacyOrModern(true);
        case Function::Hwb:
            // The plain numbers of hwb() are on the same 0 to 100 scale as its percentages.
            return modern(Space::Hwb, {-1, 100, 100});
        case Function::Lab:
            // The a and b axes take 125 as 100%, so 50% is 62.5; they are not clamped.
            return clampLightness(modern(Space::Lab, {100, 125, 125}), 100);
        case Function::Lch:
            return clampLightness(modern(Space::Lch, {100, 150, -1}), 100);
        case Function::Oklab:
            return clampLightness(modern(Space::Oklab, {1, 0.4, 0.4}), 1);
        case Function::Oklch:
            return clampLightness(modern(Space::Oklch, {1, 0.4, -1}), 1);
        case Function::Color:
            return colorFunction();
        case Function::ColorMix:
            return colorMix();
        case Function::None:
            break;
        }
        return std::nullopt;
    }

    // CSS clamps lightness to its range and chroma to zero and up when it parses these.
    static std::optional<SpaceColor> clampLightness(std::optional<SpaceColor> color, double top)
    {
        if (color) {
            // A failed parse passes through untouched. The index 0 is right for the four Lab-like
            // spaces handled here, but would be the hue in HSL and HWB.
            color->coords[0] = std::clamp(color->coords[0], 0.0, top);
            if (ColorSpaces::isPolar(color->space))
                color->coords[1] = std::max(0.0, color->coords[1]);
        }
        return color;
    }

    QStringView m_text;
    // Index of the next unread character; after a successful read, the place just past the color.
    qsizetype m_at;
    int m_depth = 0;
};

Color finished(const SpaceColor &parsed, qsizetype end)
{
    Coords coords = parsed.coords;
    for (int k = 0; k < 3; ++k) {
        // Outside a mix, a missing component means 0, and so does a NaN left from a calculation.
        // This has to happen before the gamut mapping.
        if (parsed.missing[size_t(k)] || std::isnan(coords[size_t(k)]))
            coords[size_t(k)] = 0;
    }
    const ColorSpaces::Mapped mapped = ColorSpaces::toRgb(parsed.space, coords);
    return {mapped.rgb, parsed.alpha, parsed.alphaGiven, mapped.outside, end};
}

} // namespace

std::optional<Color> colorAt(QStringView text, qsizetype at)
{
    Parser parser(text, at);
    const std::optional<SpaceColor> parsed = parser.color();
    if (!parsed)
        return std::nullopt;
    // What follows the color is left to the caller, who finds its place in the returned end.
    return finished(*parsed, parser.at());
}

std::optional<Color> color(QStringView text)
{
    const std::optional<Color> found = colorAt(text, 0);
    // The color must fill the text exactly, so blanks before or after it give nothing; trimming is
    // up to the caller.
    return found && found->end == text.size() ? found : std::nullopt;
}

ColorSpaces::Coords InSpace::resolved() const
{
    // Works on a copy, so the color keeps its flags and cssText() can still write "none".
    ColorSpaces::Coords values = coords;
    for (size_t k = 0; k < 3; ++k) {
        if (missing[k])
            values[k] = 0;
    }
    return values;
}

std::optional<InSpace> inSpace(QStringView text)
{
    Parser parser(text, 0);
    const std::optional<SpaceColor> parsed = parser.color();
    if (!parsed || parser.at() != text.size())
        return std::nullopt;
    // An alpha of "none" arrives here as 0, because just the three components carry a missing
    // flag.
    return InSpace {parsed->space, parsed->coords, parsed->missing, parsed->alpha, parsed->alphaGiven};
}

QString cssText(const InSpace &color)
{
    // Fifteen digits at the most: what a decimal text gives back, without a double's noise.
    const auto number = [](double value) { return QString::number(value, 'g', 15).replace(QStringLiteral("e+"), QStringLiteral("e")); };
    // The unit is added to a number but not to "none", which takes no percent sign.
    const auto coordinate = [&](int k, const char16_t *unit = u"") -> QString {
        return color.missing[size_t(k)] ? QStringLiteral("none") : number(color.coords[size_t(k)]) + QString::fromUtf16(unit);
    };
    QString function;
    QStringList parts;
    switch (color.space) {
    case Space::Hsl:
    case Space::Hwb:
        function = color.space == Space::Hsl ? QStringLiteral("hsl") : QStringLiteral("hwb");
        parts = {coordinate(0), coordinate(1, u"%"), coordinate(2, u"%")};
        break;
    case Space::Lab:
    case Space::Lch:
    case Space::Oklab:
    case Space::Oklch:
        // The names come from the tables used for reading, so the text written here can be read
        // back.
        for (const NamedSpace &named : mixOnlySpaces) {
            if (named.space == color.space)
                function = named.name.toString();
        }
        parts = {coordinate(0), coordinate(1), coordinate(2)};
        break;
    default:
        function = QStringLiteral("color");
        for (const NamedSpace &named : predefinedSpaces) {
            // XyzD65 stands in the table twice; leaving out "xyz" settles on the explicit
            // "xyz-d65".
            if (named.space == color.space && named.name != u"xyz")
                parts = {named.name.toString()};
        }
        parts << coordinate(0) << coordinate(1) << coordinate(2);
        break;
    }
    QString text = function + u'(' + parts.join(u' ');
    // An alpha of 1 is left out even when it was given, as it does not change the color.
    if (color.alphaGiven && color.alpha < 1)
        text += QStringLiteral(" / ") + number(color.alpha);
    return text + u')';
}

bool isColorFunction(QStringView name)
{
    return functionNamed(name) != Function::None;
}

qsizetype functionEnd(QStringView text, qsizetype at, qsizetype limit)
{
    qsizetype p = at;
    while (p < text.size() && isNameChar(text[p]))
        ++p;
    // There must be at least one name character, followed directly by the parenthesis.
    if (p == at || p >= text.size() || text[p] != u'(')
        return -1;
    int depth = 0;
    // The limit counts from the opening parenthesis, not from the name, and bounds the scan over
    // text that never closes it.
    const qsizetype stop = std::min(text.size(), p + limit);
    // Nested pairs are balanced, which color-mix() needs. For "rgb(1 2 3) x" at 0 the result is
    // 10, just past the closing parenthesis. The content is not checked, and parentheses inside
    // comments count too.
    for (; p < stop; ++p) {
        if (text[p] == u'(')
            ++depth;
        else if (text[p] == u')' && --depth == 0)
            return p + 1;
    }
    return -1;
}

} // namespace CssColor
