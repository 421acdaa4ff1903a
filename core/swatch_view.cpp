/*
 * Works out which places of a color list to show and in what order. The view is built in stages on
 * one list of places: repeats are dropped, the parsed filter narrows what is left, and a sort by
 * one number per color orders the result, so the sequence of stages matters. Typed words are
 * folded before they are compared, and match only descriptions the caller folded the same way. No
 * state is kept between calls.
 */
#include "swatch_view.h"

#include <QCoreApplication>

#include "color_code.h"
#include "color_formats.h"
#include "color_spaces.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace SwatchView {

namespace {

constexpr double greyChroma = 0.02;

ColorSpaces::Coords oklab(QRgb color)
{
    return ColorSpaces::fromRgb(color, ColorSpaces::Space::Oklab);
}

bool isHex(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return ColorCode::hexDigit(c) >= 0; });
}

} // namespace

QString folded(QStringView text)
{
    // Decomposition splits "É" into "E" and a combining accent; the loop drops the accent and
    // lowers the rest, giving "e".
    QString decomposed = text.toString().normalized(QString::NormalizationForm_D);
    QString result;
    result.reserve(decomposed.size());
    for (const QChar c : std::as_const(decomposed)) {
        if (c.category() != QChar::Mark_NonSpacing)
            result.append(c.toLower());
    }
    return result;
}

Filter filterOf(const QString &text)
{
    Filter filter;
    filter.words = folded(text).split(u' ', Qt::SkipEmptyParts);
    // The split knows only the space, so a tab can cling to a word's end or stand alone as a word;
    // trimming and then removing empty words deals with both.
    for (QString &word : filter.words)
        word = word.trimmed();
    filter.words.removeAll(QString());
    const QString trimmed = text.trimmed();
    QStringView digits(trimmed);
    if (digits.startsWith(u'#'))
        digits = digits.sliced(1);
    // A lone "#" leaves no digits and sets no prefix, and isHex alone would accept that empty
    // text. "#FF8" gives "ff8", lowered because the codes it is compared with are lower case.
    if (!digits.isEmpty() && digits.size() <= 6 && isHex(digits))
        filter.hexPrefix = digits.toString().toLower();
    filter.color = ColorFormats::parsePasted(trimmed);
    return filter;
}

double orderKey(QRgb color, Order order)
{
    const ColorSpaces::Coords lab = oklab(color);
    if (order == Order::ByLightness)
        return -lab[0];
    // The chroma is the hypotenuse; its square tells most colors from the greys without it, and
    // only those within rounding of the line take the exact hypotenuse.
    const double square = lab[1] * lab[1] + lab[2] * lab[2];
    constexpr double greySquare = greyChroma * greyChroma;
    // The squared limit is 0.0004, so a square of 0.0009 is settled as not grey without a root.
    const bool clear = std::abs(square - greySquare) > 1e-9 * greySquare;
    // A grey's key runs from about -3 for white to -2 for black, below every chroma and hue, which
    // start at 0.
    const bool grey = clear ? square < greySquare : std::hypot(lab[1], lab[2]) < greyChroma;
    // Greys light to dark: one number orders what a pair of numbers would (lightness is 0 to 1).
    if (grey)
        return -2.0 - lab[0];
    if (order == Order::ByChroma)
        return std::hypot(lab[1], lab[2]);
    // The hues from 0 degrees round.
    const double hue = std::atan2(lab[2], lab[1]) * 180 / std::numbers::pi;
    // atan2 gives -180 to 180 degrees; -90 becomes 270, so no hue has a negative key that would
    // sort it below 0 degrees.
    return hue < 0 ? hue + 360 : hue;
}

View viewOf(const Colors &colors, const Options &options)
{
    View view;
    view.entries.reserve(colors.count);
    if (options.hideRepeats) {
        QSet<QRgb> seen;
        seen.reserve(colors.count);
        for (int i = 0; i < colors.count; ++i) {
            const QRgb color = colors.color(i);
            // The first place of a color wins; later ones only raise the count.
            if (seen.contains(color)) {
                ++view.hiddenRepeats;
                continue;
            }
            seen.insert(color);
            view.entries.append(i);
        }
    } else {
        for (int i = 0; i < colors.count; ++i)
            view.entries.append(i);
    }

    const Filter filter = filterOf(options.filter);
    if (!filter.isEmpty()) {
        QList<std::pair<double, int>> near;
        QList<int> matching;
        const ColorSpaces::Coords typed = filter.color ? oklab(*filter.color) : ColorSpaces::Coords {};
        for (const int entry : std::as_const(view.entries)) {
            if (filter.color) {
                const double distance = ColorSpaces::deltaEok(typed, oklab(colors.color(entry)));
                // A near color is taken here and skips the tests below, so it is not listed twice.
                if (distance <= nearby) {
                    near.append({distance, entry});
                    continue;
                }
            }
            if (!filter.hexPrefix.isEmpty() && colors.code(entry).startsWith(filter.hexPrefix)) {
                matching.append(entry);
                continue;
            }
            const QString description = colors.foldedDescription(entry);
            // Words match anywhere and in any order: "blue dark" finds "dark blue".
            if (std::all_of(filter.words.begin(), filter.words.end(), [&](const QString &word) { return description.contains(word); }))
                matching.append(entry);
        }
        // Stable, so equally distant colors stay in list order.
        std::stable_sort(near.begin(), near.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        view.entries.clear();
        for (const auto &[distance, entry] : std::as_const(near))
            view.entries.append(entry);
        view.entries.append(matching);
    }

    if (options.order != Order::AsInFile) {
        // The key of each shown entry once, then a stable sort of the places by it.
        struct Keyed
        {
            double key;
            int entry;
        };
        QList<Keyed> keyed;
        keyed.reserve(view.entries.size());
        for (const int entry : std::as_const(view.entries))
            keyed.append({colors.orderKey ? colors.orderKey(entry, options.order) : orderKey(colors.color(entry), options.order), entry});
        std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed &a, const Keyed &b) { return a.key < b.key; });
        for (qsizetype i = 0; i < keyed.size(); ++i)
            view.entries[i] = keyed[i].entry;
    }
    return view;
}

QString counterText(int shown, int all, int hiddenRepeats)
{
    //: The counter: the colors shown, of all where a filter hides some.
    QString counter = shown == all ? QCoreApplication::translate("SwatchView", "Colors: %1").arg(shown)
                                   : QCoreApplication::translate("SwatchView", "Colors: %1 of %2").arg(shown).arg(all);
    // The finished counter goes whole into a second text: 5 shown of 5 with 2 hidden gives
    // "Colors: 5 (2 repeated)".
    if (hiddenRepeats > 0)
        //: The counter, then how many repeated colors are hidden: "Colors: 117 of 367 (250 repeated)".
        counter = QCoreApplication::translate("SwatchView", "%1 (%2 repeated)").arg(counter).arg(hiddenRepeats);
    return counter;
}

QString counterShortText(int shown, int all)
{
    return shown == all ? QString::number(shown) : QCoreApplication::translate("SwatchView", "%1 of %2").arg(shown).arg(all);
}

} // namespace SwatchView
