/*
 * Writes a color in the program's formats and reads one back from pasted text. Writing goes
 * through formatted(), which builds the hexadecimal, rgb() and hsl() forms itself and leaves the
 * others to modernForm(), with the digits that decimals() gives. Reading goes through
 * pastedColor(), which keeps an alpha or a color outside sRGB, and falls back on parsePasted(),
 * which tries bare digits, the # forms, the functions and last the CSS names. The names come from
 * one table; the lookups by color, by name and by nearness are built from it on first use and then
 * kept.
 */
#include "color_formats.h"

#include <QCoreApplication>

#include "color_code.h"
#include "color_spaces.h"
#include "css_color.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace ColorFormats {

namespace {

// The color that example() writes; its digits are those of ColorCode::defaultCode.
constexpr QRgb sample = 0xffc0ffc0;

// Rounds numerator / denominator (both not negative) half up.
int roundedHalfUp(long long numerator, long long denominator)
{
    // Both sides are doubled so that the added half stays whole: 5 / 2 becomes (10 + 2) / 4 = 3.
    // The division cuts toward zero, which is rounding down only while nothing is negative.
    return int((2 * numerator + denominator) / (2 * denominator));
}

// Worked out in whole numbers, so that a value on a rounding edge is rounded as it should be.
Hsl toHsl(QRgb color)
{
    const int r = qRed(color), g = qGreen(color), b = qBlue(color);
    const int max = std::max({r, g, b});
    const int min = std::min({r, g, b});
    const int sum = max + min;
    // The sum runs from 0 to 510. For c0ffc0 it is 255 + 192 = 447, and 44700 / 510 = 87.6 gives
    // 88.
    const int lightness = roundedHalfUp(100LL * sum, 510);
    // Grays leave here, since d would be 0 below and is the divisor of the hue. For black and
    // white the divisor of the saturation would be 0 too.
    if (max == min)
        return {0, 0, lightness};
    const int d = max - min;
    // The divisor is the sum's distance from the nearer end, 0 or 510. For c0ffc0 d is 63 and 510
    // - 447 is 63, so the saturation is 100.
    const int saturation = roundedHalfUp(100LL * d, sum > 255 ? 510 - sum : sum);
    long long hue60; // sixty times the hue in units of d
    // Each branch stays at or above 0, as roundedHalfUp() requires: a red maximum with more blue
    // than green gets a full turn added, and the offsets of 120 and 240 outweigh a difference of
    // at most 60. For c0ffc0 green leads: 60 * 0 + 120 * 63 = 7560, and 7560 / 63 is a hue of 120.
    if (max == r)
        hue60 = 60LL * (g - b) + (g < b ? 360LL * d : 0);
    else if (max == g)
        hue60 = 60LL * (b - r) + 120LL * d;
    else
        hue60 = 60LL * (r - g) + 240LL * d;
    // A hue just under a full turn can round up to 360, which is written as 0: ff0001 gives 91740
    // / 255 = 359.8, then 360, then 0.
    return {roundedHalfUp(hue60, d) % 360, saturation, lightness};
}

// The named colors of CSS Color 4 (the SVG keywords and rebeccapurple), but transparent.
struct NamedColor
{
    // The table holds plain rrggbb digits; the alpha ff is added here, so that the colors equal
    // the opaque values that qRgb() makes.
    constexpr NamedColor(const char16_t *keyword, quint32 digits)
        : name(keyword)
        , rgb(0xff000000u | digits)
    {
    }
    const char16_t *name;
    QRgb rgb;
};

// Names must be lower case, because namedColor() lowers the text it looks up, and no longer than
// the 24 characters it accepts. Several colors have two names, such as aqua and cyan, or the gray
// and grey spellings.
constexpr NamedColor namedColors[] = {
    {u"aliceblue", 0xf0f8ff},
    {u"antiquewhite", 0xfaebd7},
    {u"aqua", 0x00ffff},
    {u"aquamarine", 0x7fffd4},
    {u"azure", 0xf0ffff},
    {u"beige", 0xf5f5dc},
    {u"bisque", 0xffe4c4},
    {u"black", 0x000000},
    {u"blanchedalmond", 0xffebcd},
    {u"blue", 0x0000ff},
    {u"blueviolet", 0x8a2be2},
    {u"brown", 0xa52a2a},
    {u"burlywood", 0xdeb887},
    {u"cadetblue", 0x5f9ea0},
    {u"chartreuse", 0x7fff00},
    {u"chocolate", 0xd2691e},
    {u"coral", 0xff7f50},
    {u"cornflowerblue", 0x6495ed},
    {u"cornsilk", 0xfff8dc},
    {u"crimson", 0xdc143c},
    {u"cyan", 0x00ffff},
    {u"darkblue", 0x00008b},
    {u"darkcyan", 0x008b8b},
    {u"darkgoldenrod", 0xb8860b},
    {u"darkgray", 0xa9a9a9},
    {u"darkgreen", 0x006400},
    {u"darkgrey", 0xa9a9a9},
    {u"darkkhaki", 0xbdb76b},
    {u"darkmagenta", 0x8b008b},
    {u"darkolivegreen", 0x556b2f},
    {u"darkorange", 0xff8c00},
    {u"darkorchid", 0x9932cc},
    {u"darkred", 0x8b0000},
    {u"darksalmon", 0xe9967a},
    {u"darkseagreen", 0x8fbc8f},
    {u"darkslateblue", 0x483d8b},
    {u"darkslategray", 0x2f4f4f},
    {u"darkslategrey", 0x2f4f4f},
    {u"darkturquoise", 0x00ced1},
    {u"darkviolet", 0x9400d3},
    {u"deeppink", 0xff1493},
    {u"deepskyblue", 0x00bfff},
    {u"dimgray", 0x696969},
    {u"dimgrey", 0x696969},
    {u"dodgerblue", 0x1e90ff},
    {u"firebrick", 0xb22222},
    {u"floralwhite", 0xfffaf0},
    {u"forestgreen", 0x228b22},
    {u"fuchsia", 0xff00ff},
    {u"gainsboro", 0xdcdcdc},
    {u"ghostwhite", 0xf8f8ff},
    {u"gold", 0xffd700},
    {u"goldenrod", 0xdaa520},
    {u"gray", 0x808080},
    {u"green", 0x008000},
    {u"greenyellow", 0xadff2f},
    {u"grey", 0x808080},
    {u"honeydew", 0xf0fff0},
    {u"hotpink", 0xff69b4},
    {u"indianred", 0xcd5c5c},
    {u"indigo", 0x4b0082},
    {u"ivory", 0xfffff0},
    {u"khaki", 0xf0e68c},
    {u"lavender", 0xe6e6fa},
    {u"lavenderblush", 0xfff0f5},
    {u"lawngreen", 0x7cfc00},
    {u"lemonchiffon", 0xfffacd},
    {u"lightblue", 0xadd8e6},
    {u"lightcoral", 0xf08080},
    {u"lightcyan", 0xe0ffff},
    {u"lightgoldenrodyellow", 0xfafad2},
    {u"lightgray", 0xd3d3d3},
    {u"lightgreen", 0x90ee90},
    {u"lightgrey", 0xd3d3d3},
    {u"lightpink", 0xffb6c1},
    {u"lightsalmon", 0xffa07a},
    {u"lightseagreen", 0x20b2aa},
    {u"lightskyblue", 0x87cefa},
    {u"lightslategray", 0x778899},
    {u"lightslategrey", 0x778899},
    {u"lightsteelblue", 0xb0c4de},
    {u"lightyellow", 0xffffe0},
    {u"lime", 0x00ff00},
    {u"limegreen", 0x32cd32},
    {u"linen", 0xfaf0e6},
    {u"magenta", 0xff00ff},
    {u"maroon", 0x800000},
    {u"mediumaquamarine", 0x66cdaa},
    {u"mediumblue", 0x0000cd},
    {u"mediumorchid", 0xba55d3},
    {u"mediumpurple", 0x9370db},
    {u"mediumseagreen", 0x3cb371},
    {u"mediumslateblue", 0x7b68ee},
    {u"mediumspringgreen", 0x00fa9a},
    {u"mediumturquoise", 0x48d1cc},
    {u"mediumvioletred", 0xc71585},
    {u"midnightblue", 0x191970},
    {u"mintcream", 0xf5fffa},
    {u"mistyrose", 0xffe4e1},
    {u"moccasin", 0xffe4b5},
    {u"navajowhite", 0xffdead},
    {u"navy", 0x000080},
    {u"oldlace", 0xfdf5e6},
    {u"olive", 0x808000},
    {u"olivedrab", 0x6b8e23},
    {u"orange", 0xffa500},
    {u"orangered", 0xff4500},
    {u"orchid", 0xda70d6},
    {u"palegoldenrod", 0xeee8aa},
    {u"palegreen", 0x98fb98},
    {u"paleturquoise", 0xafeeee},
    {u"palevioletred", 0xdb7093},
    {u"papayawhip", 0xffefd5},
    {u"peachpuff", 0xffdab9},
    {u"peru", 0xcd853f},
    {u"pink", 0xffc0cb},
    {u"plum", 0xdda0dd},
    {u"powderblue", 0xb0e0e6},
    {u"purple", 0x800080},
    {u"rebeccapurple", 0x663399},
    {u"red", 0xff0000},
    {u"rosybrown", 0xbc8f8f},
    {u"royalblue", 0x4169e1},
    {u"saddlebrown", 0x8b4513},
    {u"salmon", 0xfa8072},
    {u"sandybrown", 0xf4a460},
    {u"seagreen", 0x2e8b57},
    {u"seashell", 0xfff5ee},
    {u"sienna", 0xa0522d},
    {u"silver", 0xc0c0c0},
    {u"skyblue", 0x87ceeb},
    {u"slateblue", 0x6a5acd},
    {u"slategray", 0x708090},
    {u"slategrey", 0x708090},
    {u"snow", 0xfffafa},
    {u"springgreen", 0x00ff7f},
    {u"steelblue", 0x4682b4},
    {u"tan", 0xd2b48c},
    {u"teal", 0x008080},
    {u"thistle", 0xd8bfd8},
    {u"tomato", 0xff6347},
    {u"turquoise", 0x40e0d0},
    {u"violet", 0xee82ee},
    {u"wheat", 0xf5deb3},
    {u"white", 0xffffff},
    {u"whitesmoke", 0xf5f5f5},
    {u"yellow", 0xffff00},
    {u"yellowgreen", 0x9acd32},
};

// The CSS names by color.
const QHash<QRgb, QStringList> &namesByColor()
{
    // The alpha is part of the key, so a color has to be opaque to be found.
    static const QHash<QRgb, QStringList> names = [] {
        QHash<QRgb, QStringList> byColor;
        for (const NamedColor &named : namedColors)
            byColor[named.rgb].append(QString::fromUtf16(named.name));
        // Sorted so that the first name does not depend on the table's order: aqua comes before
        // cyan. nearestCssName() takes that first name.
        for (QStringList &list : byColor)
            list.sort();
        return byColor;
    }();
    return names;
}

// One component of rgb(): a whole number 0-255, or a percent 0-100 (a fraction allowed).
std::optional<int> component(QStringView text)
{
    const bool percent = text.endsWith(u'%');
    const QStringView number = percent ? text.chopped(1) : text;
    // Signs, exponents and inner blanks are refused here, so the value cannot be negative and the
    // checks below need to test the upper end alone.
    if (number.isEmpty() || !std::all_of(number.begin(), number.end(), [](QChar c) { return c.isDigit() || c == u'.'; }))
        return std::nullopt;
    if (!percent) {
        bool ok = false;
        // A fraction without a percent sign fails in toInt(): "127.5" is refused, "50%" is not.
        const int value = number.toInt(&ok);
        return ok && value <= 255 ? std::optional<int>(value) : std::nullopt;
    }
    if (number.count(u'.') > 1 || number.startsWith(u'.') || number.endsWith(u'.'))
        return std::nullopt;
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (!ok || value > 100)
        return std::nullopt;
    // Rounds to the nearest whole channel: 50% is 127.5 and gives 128, 100% gives 255.
    return int(value * 255 / 100 + 0.5);
}

// Takes exactly three components and no alpha; anything else gives none. The shortest text let
// through is "rgb()" with 5 characters, so the cuts at 4 and at size - 5 stay in range.
std::optional<QRgb> rgbFunction(QStringView text)
{
    if (text.size() < 5 || !text.first(4).startsWith(u"rgb(", Qt::CaseInsensitive) || !text.endsWith(u')'))
        return std::nullopt;
    const QStringView inside = text.sliced(4, text.size() - 5).trimmed();
    const bool commas = inside.contains(u',');
    QList<QStringView> parts;
    // At commas empty parts are kept, so "1,,2" has three parts and component() refuses the empty
    // one. At spaces a run of them counts as one separator.
    if (commas) {
        for (const QStringView part : inside.split(u','))
            parts.append(part.trimmed());
    } else {
        for (const QStringView part : inside.split(u' ', Qt::SkipEmptyParts))
            parts.append(part);
    }
    if (parts.size() != 3)
        return std::nullopt;
    int values[3];
    for (int i = 0; i < 3; ++i) {
        const std::optional<int> value = component(parts[i]);
        if (!value)
            return std::nullopt;
        values[i] = *value;
    }
    return qRgb(values[0], values[1], values[2]);
}

// A number with at most decimals digits after the point, rounded half away from zero, without
// trailing zeros and never "-0".
void appendNumber(QString &out, double value, int decimals)
{
    static constexpr double powersOfTen[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
    // Scaled to a whole number before the sign is looked at: -0.001 with two decimals becomes 0
    // and gets no minus.
    long long scaled = std::llround(value * powersOfTen[std::clamp(decimals, 0, 8)]);
    if (scaled < 0) {
        out += u'-';
        scaled = -scaled;
    }
    QString digits = QString::number(scaled);
    if (decimals > 0) {
        // Zeros in front leave at least one digit before the point: 0.05 with two decimals is 5,
        // then "005", then "0.05".
        if (digits.size() <= decimals)
            digits.prepend(QString(decimals + 1 - digits.size(), u'0'));
        digits.insert(digits.size() - decimals, u'.');
        // Zeros are cut only where there is a point, or 100 with no decimals would become 1. With
        // two decimals 12.5 goes from "12.50" to "12.5", and 3 from "3.00" to "3." and then "3".
        while (digits.endsWith(u'0'))
            digits.chop(1);
        if (digits.endsWith(u'.'))
            digits.chop(1);
    }
    out += digits;
}

// A hue in [0, 360) as written: 360 after rounding is 0.
double writtenHue(double hue, int decimals)
{
    // A hue that is not a number would pass the comparison below unchanged, and std::llround() has
    // no defined result for it.
    if (std::isnan(hue))
        return 0;
    const double scale = std::pow(10, decimals);
    const double rounded = std::round(hue * scale) / scale;
    // With two decimals 359.996 rounds to 360 and is written as 0.
    return rounded >= 360 ? rounded - 360 : rounded;
}

// Scales and rounds as appendNumber() does, so it tells whether the number will be written as 0:
// 0.000004 with five decimals is.
bool roundsToZero(double value, int decimals)
{
    return std::llround(value * std::pow(10, decimals)) == 0;
}

// Builds the space-separated CSS form; d[i] is the number of decimals of coordinate i. Gives an
// empty string for the formats that formatted() writes itself.
QString modernForm(QRgb color, Format format, const Decimals &d)
{
    using ColorSpaces::Space;
    QString out;
    out.reserve(40);
    const auto number = [&](double v, int decimals) { appendNumber(out, v, decimals); };
    switch (format) {
    case Format::Oklch:
    case Format::Lch:
    case Format::Oklab:
    case Format::Lab: {
        // Lightness in percent, then a and b, or chroma and a hue (none where the chroma is).
        const bool ok = format == Format::Oklch || format == Format::Oklab;
        const bool polar = format == Format::Oklch || format == Format::Lch;
        const Space space = polar ? (ok ? Space::Oklch : Space::Lch) : (ok ? Space::Oklab : Space::Lab);
        const ColorSpaces::Coords c = ColorSpaces::fromRgb(color, space);
        out += polar ? (ok ? u"oklch(" : u"lch(") : (ok ? u"oklab(" : u"lab(");
        // The OK spaces have their lightness from 0 to 1 and need the factor for a percent; Lab
        // and LCH have it in percent already.
        number(ok ? c[0] * 100 : c[0], d[0]);
        out += u"% ";
        number(c[1], d[1]);
        out += u' ';
        // Where the chroma is written as 0 the color is a gray and its hue is mere rounding noise,
        // so a plain 0 is written.
        number(!polar ? c[2] : roundsToZero(c[1], d[1]) ? 0 : writtenHue(c[2], d[2]), d[2]);
        break;
    }
    case Format::Hwb: {
        const ColorSpaces::Coords c = ColorSpaces::fromRgb(color, Space::Hwb);
        out += u"hwb(";
        number(writtenHue(c[0], d[0]), d[0]);
        out += u' ';
        number(c[1], d[1]);
        out += u"% ";
        number(c[2], d[2]);
        out += u'%';
        break;
    }
    case Format::DisplayP3: {
        const ColorSpaces::Coords c = ColorSpaces::fromRgb(color, Space::DisplayP3);
        out += u"color(display-p3 ";
        number(c[0], d[0]);
        out += u' ';
        number(c[1], d[1]);
        out += u' ';
        number(c[2], d[2]);
        break;
    }
    default:
        // Returns before the closing bracket is added, so the result is really empty.
        return QString();
    }
    out += u')';
    return out;
}

} // namespace

// One count for each coordinate, in the order they are written. The a, b and chroma of the OK
// spaces are small fractions and need five decimals where Lab and LCH do with two.
Decimals decimals(Format format)
{
    switch (format) {
    case Format::Oklch:
        return {2, 5, 2};
    case Format::Oklab:
        return {2, 5, 5};
    case Format::Lab:
    case Format::Lch:
        return {2, 2, 2};
    case Format::Hwb:
        return {1, 1, 1};
    case Format::DisplayP3:
        return {4, 4, 4};
    default:
        return {0, 0, 0};
    }
}

// For the formats of modernForm() alone; Hex, HashHex, Rgb and Hsl give an empty string here.
QString formatted(QRgb color, Format format, const Decimals &d)
{
    return modernForm(color, format, d);
}

QString formatted(QRgb color, Format format)
{
    switch (format) {
    case Format::Hex:
        return ColorCode::fromRgb(color);
    case Format::HashHex:
        return u'#' + ColorCode::fromRgb(color);
    case Format::Rgb:
        return QStringLiteral("rgb(%1, %2, %3)").arg(qRed(color)).arg(qGreen(color)).arg(qBlue(color));
    case Format::Hsl: {
        const Hsl hsl = toHsl(color);
        // arg() replaces the numbered markers, and the percent signs after %2 and %3 stay as text:
        // c0ffc0 gives "hsl(120, 100%, 88%)".
        return QStringLiteral("hsl(%1, %2%, %3%)").arg(hsl.hue).arg(hsl.saturation).arg(hsl.lightness);
    }
    default:
        break;
    }
    return modernForm(color, format, decimals(format));
}

Hsl hslOf(QRgb color)
{
    return toHsl(color);
}

QString example(Format format)
{
    return formatted(sample, format);
}

// The inverse of formatOfKey(), which takes the first match, so each key must be unique. The
// switch has no default, which lets a compiler warn when a new format has no key.
QString key(Format format)
{
    switch (format) {
    case Format::Hex:
        return QStringLiteral("hex");
    case Format::HashHex:
        return QStringLiteral("hash-hex");
    case Format::Rgb:
        return QStringLiteral("rgb");
    case Format::Hsl:
        return QStringLiteral("hsl");
    case Format::Oklch:
        return QStringLiteral("oklch");
    case Format::Oklab:
        return QStringLiteral("oklab");
    case Format::Lab:
        return QStringLiteral("lab");
    case Format::Lch:
        return QStringLiteral("lch");
    case Format::Hwb:
        return QStringLiteral("hwb");
    case Format::DisplayP3:
        return QStringLiteral("display-p3");
    }
    return QString();
}

std::optional<Format> formatOfKey(const QString &name)
{
    // Compares with case, so "Hex" gives none. A format has to be in allFormats to be found.
    for (const Format format : allFormats) {
        if (key(format) == name)
            return format;
    }
    return std::nullopt;
}

QStringList cssNames(QRgb color)
{
    // A color without a name gives an empty list.
    return namesByColor().value(color);
}

QString nearestCssName(QRgb color)
{
    struct Named
    {
        ColorSpaces::Coords oklab;
        QString name;
    };
    // The named colors in OKLab, in the order of their first names.
    static const QList<Named> named = [] {
        QList<Named> all;
        for (auto it = namesByColor().cbegin(); it != namesByColor().cend(); ++it)
            all.append({ColorSpaces::fromRgb(it.key(), ColorSpaces::Space::Oklab), it.value().first()});
        // A QHash has no fixed order, so the sort is what makes the answer repeatable: of two
        // colors equally near, the one whose name comes first wins.
        std::sort(all.begin(), all.end(), [](const Named &a, const Named &b) { return a.name < b.name; });
        return all;
    }();
    const ColorSpaces::Coords oklab = ColorSpaces::fromRgb(color, ColorSpaces::Space::Oklab);
    const Named *nearest = &named.first();
    double nearestDistance = ColorSpaces::deltaEok(oklab, nearest->oklab);
    for (const Named &candidate : named) {
        const double distance = ColorSpaces::deltaEok(oklab, candidate.oklab);
        // Strictly less, so a tie keeps the earlier name. A color that has a name itself is at
        // distance 0 and gets the first of its names.
        if (distance < nearestDistance) {
            nearest = &candidate;
            nearestDistance = distance;
        }
    }
    return nearest->name;
}

// "C0FFC0" is a code once lowered, and comes out as "rgb(192, 255, 192)" for Rgb. Text that is not
// a code is returned lowered and otherwise unchanged.
QString clipText(const QString &text, Format format)
{
    const QString code = text.toLower();
    if (!ColorCode::isColorCode(code))
        return code;
    return formatted(ColorCode::toRgb(code), format);
}

namespace {

// A value as pasted from a stylesheet: blanks around it and its ";" go.
QStringView pastedValue(const QString &pasted)
{
    // The result is a view into pasted, which must outlive it.
    QStringView trimmed = QStringView(pasted).trimmed();
    // One ";" goes, and the second trim takes blanks that stood before it, as in "teal ;".
    if (trimmed.endsWith(u';'))
        trimmed = trimmed.chopped(1).trimmed();
    return trimmed;
}

} // namespace

std::optional<QRgb> parsePasted(const QString &pasted)
{
    const QString text = pastedValue(pasted).toString();
    // Six digits in either case are a code even without a "#". No CSS name is made of six
    // hexadecimal digits, so "orange" fails here and is found as a name at the end.
    if (text.size() == 6) {
        if (const std::optional<QRgb> code = ColorCode::sixDigits(text.utf16()))
            return code;
    }
    if (text.startsWith(u'#')) {
        // #rgb and #rrggbb: an alpha of its own is not a color the code box takes.
        const std::optional<ColorCode::HexColor> hex = ColorCode::hexColor(QStringView(text).sliced(1));
        // The digits must reach the end of the text: in "#c0ffc0 x" hexColor() takes 6 of 8
        // characters, and the text is refused.
        if (!hex || hex->alphaGiven() || hex->digits != text.size() - 1)
            return std::nullopt;
        return hex->color;
    }
    // An rgb() that fails here is not among the functions below and matches no name either, so one
    // with an alpha ends as none.
    if (const std::optional<QRgb> rgb = rgbFunction(text))
        return rgb;
    // The other functions as CSS reads them, but without an alpha of their own.
    static constexpr const char16_t *functions[] = {u"hsl(", u"hwb(", u"lab(", u"lch(", u"oklab(",
                                                    u"oklch(", u"color(", u"color-mix("};
    if (std::any_of(std::begin(functions), std::end(functions),
                    [&](const char16_t *f) { return text.startsWith(QStringView(f), Qt::CaseInsensitive); })) {
        const std::optional<CssColor::Color> css = CssColor::color(text);
        if (!css || css->alphaGiven)
            return std::nullopt;
        return css->rgb;
    }
    return namedColor(text);
}

// Tries the CSS reading first but keeps it only for an alpha or a color outside sRGB; the rest is
// left to parsePasted(), which also takes a bare code such as "c0ffc0".
std::optional<Pasted> pastedColor(const QString &pasted)
{
    const QStringView trimmed = pastedValue(pasted);
    // The keyword skips the CSS reading, and the name table does not hold it, so the result is
    // none.
    if (trimmed.compare(u"transparent", Qt::CaseInsensitive) != 0) {
        // An alpha of 0 gives none at once, without trying parsePasted().
        if (const std::optional<CssColor::Color> css = CssColor::color(trimmed); css && (css->alphaGiven || css->outside))
            return css->alpha > 0 ? std::optional(Pasted {css->rgb, css->alpha, css->outside}) : std::nullopt;
    }
    if (const std::optional<QRgb> color = parsePasted(pasted))
        return Pasted {*color, 1, false};
    return std::nullopt;
}

namespace {

// " (N % opaque)" at the end of a text: where it starts, or -1.
qsizetype opaqueNoteAt(QStringView text)
{
    if (!text.endsWith(u" % opaque)"))
        return -1;
    // The ending is 10 characters long, so k starts just after the number. In "teal (50 %
    // opaque)", 18 characters, it starts at 8 and goes back to 6; the bracket is at 5 and the
    // blank at 4, which is returned.
    qsizetype k = text.size() - 10;
    const qsizetype digitsEnd = k;
    while (k > 0 && text[k - 1].isDigit())
        --k;
    // At least one digit is required, and k >= 2 keeps both reads before it inside the text.
    return k < digitsEnd && k >= 2 && text[k - 1] == u'(' && text[k - 2] == u' ' ? k - 2 : -1;
}

} // namespace

// Returns a view into the same text, cut at its end. The fixed notes must match the wording of
// colorNotes(), with the blank that separates them from the description; a text that is nothing
// but a note has no such blank and stays.
QStringView withoutNotes(QStringView description)
{
    static constexpr QStringView notes[] = {u" (outside sRGB)", u" (less than 1 % opaque)", u" (from CMYK)", u" (from LAB)"};
    // Repeats until a pass removes nothing, because notes can follow one another in any order:
    // "teal (50 % opaque) (outside sRGB)" loses both.
    for (bool more = true; more;) {
        more = false;
        for (const QStringView note : notes) {
            if (description.endsWith(note)) {
                description.chop(note.size());
                more = true;
            }
        }
        if (const qsizetype at = opaqueNoteAt(description); at >= 0) {
            description.truncate(at);
            more = true;
        }
    }
    return description;
}

QString colorNotes(double alpha, bool outside)
{
    QString notes;
    // An alpha of 0.004 rounds to 0 percent, which would read as fully transparent, so it gets
    // words of its own.
    if (alpha < 1 && std::lround(alpha * 100) == 0)
        notes = QStringLiteral("(less than 1 % opaque)");
    else if (alpha < 1)
        notes = QStringLiteral("(") + QString::number(std::lround(alpha * 100)) + QStringLiteral(" % opaque)");
    // The blank goes between two notes and not before the first: 0.5 and outside give "(50 %
    // opaque) (outside sRGB)". The caller puts its own blank before the result.
    if (outside)
        notes += notes.isEmpty() ? QStringLiteral("(outside sRGB)") : QStringLiteral(" (outside sRGB)");
    return notes;
}

std::optional<QRgb> namedColor(QStringView name)
{
    // The names turned round, one entry for each name, so both aqua and cyan lead to 00ffff.
    static const QHash<QString, QRgb> colorByName = [] {
        QHash<QString, QRgb> byName;
        for (auto it = namesByColor().cbegin(); it != namesByColor().cend(); ++it) {
            for (const QString &named : it.value())
                byName.insert(named, it.key());
        }
        return byName;
    }();
    // Long pasted text is turned away before it is copied and lowered; the longest name,
    // lightgoldenrodyellow, has 20 characters.
    if (name.size() > 24)
        return std::nullopt;
    const auto found = colorByName.constFind(name.toString().toLower());
    return found == colorByName.cend() ? std::nullopt : std::optional<QRgb>(*found);
}

QString invalidCodeMessage(const QString &code)
{
    // The code goes in after the translation, so every translation must keep its %1. With a single
    // arg() a "%1" inside the code itself is left as it is.
    return QCoreApplication::translate("ColorFormats", "Invalid color code: %1\nIt must be 6 characters long \"rrggbb\"\n"
                                                       "and each character 0-9 or a-f,\neg. \"0eff00\"\n"
                                                       "It may also be #rrggbb, #rgb, rgb(), hsl(), hwb(), lab(), lch(), "
                                                       "oklab(), oklch(), color() or a CSS color name.")
        .arg(code);
}

} // namespace ColorFormats
