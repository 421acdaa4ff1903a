#pragma once

#include <QList>
#include <QRgb>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <optional>

// Which of a list's colors the grid shows, and in what order, when the user filters, sorts or
// hides repeated colors; the list itself stays as it is. Entries are the list's places, from 0.
namespace SwatchView {

// A text as the filter compares it: lower case, accents taken off (NFD, marks dropped).
QString folded(QStringView text);

// What a filter text asks for: every word in a description (folded), a code starting with the
// hexadecimal digits typed (an optional "#" and 1 to 6 digits), and, where the code box would
// take the text, the colors near that one.
struct Filter
{
    QStringList words;
    QString hexPrefix;
    std::optional<QRgb> color;
    bool isEmpty() const { return words.isEmpty(); }
};
Filter filterOf(const QString &text);

// How far a color may be from the one typed to be shown: deltaEOK.
inline constexpr double nearby = 0.05;

// What the rules read of a list.
enum class Order { AsInFile, ByHue, ByLightness, ByChroma };

struct Colors
{
    int count = 0;
    std::function<QRgb(int)> color;
    std::function<QString(int)> code;           // six lower-case digits
    std::function<QString(int)> foldedDescription;
    // An entry's orderKey (below) for an order, where the caller keeps them; else worked out.
    std::function<double(int, Order)> orderKey;
};

struct Options
{
    QString filter;
    Order order = Order::AsInFile;
    bool hideRepeats = false;
    bool isPlain() const { return filter.trimmed().isEmpty() && order == Order::AsInFile && !hideRepeats; }
};

struct View
{
    QList<int> entries;   // the entries shown, in the order shown
    int hiddenRepeats = 0; // colors left out as repeats of one shown before
};

// What a color is sorted by in an order other than AsInFile, smallest first: the greys (chroma
// below 0.02) below -2, falling as their lightness rises; then the hue in degrees, or the
// chroma; by lightness, the lightness negated.
double orderKey(QRgb color, Order order);

// The view of a list: repeats left out first (each color at its first place), then the filter
// (the colors near a typed color first, nearest first; then, in their order, the others whose
// description holds every word or whose code starts with the digits), then the order: by OKLCH
// hue or by chroma (least vivid first), the greys (chroma below 0.02) before either, light to
// dark; or by lightness from light to dark; each keeping the list's order among equals. A filter orders its
// near colors only where the order is AsInFile.
View viewOf(const Colors &colors, const Options &options);

// The counter's text: "Colors: N", with " of M" where fewer than all are shown and
// " (K repeated)" where repeats are hidden.
QString counterText(int shown, int all, int hiddenRepeats = 0);
// The same where that is too long for its box: "N of M", or "N".
QString counterShortText(int shown, int all);

} // namespace SwatchView
