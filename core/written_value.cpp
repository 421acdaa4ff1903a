#include "written_value.h"

#include "color_formats.h"
#include "css_color.h"

namespace WrittenValue {

namespace {

// Where the CSS color that text ends with begins, or -1: a function's name and its parentheses,
// or a word that starts with "#".
qsizetype colorStart(QStringView text)
{
    if (text.endsWith(u')')) {
        int depth = 0;
        qsizetype k = text.size();
        while (k > 0) {
            const QChar c = text[--k];
            if (c == u')')
                ++depth;
            else if (c == u'(' && --depth == 0)
                break;
        }
        if (depth != 0)
            return -1;
        while (k > 0 && (text[k - 1].isLetter() || text[k - 1] == u'-'))
            --k;
        return k;
    }
    const qsizetype space = text.lastIndexOf(u' ');
    const qsizetype start = space + 1;
    return start < text.size() && text[start] == u'#' ? start : -1;
}

} // namespace

Described split(QStringView description, QRgb color)
{
    const QStringView named = ColorFormats::withoutNotes(description);
    Described described {named, {}, description.sliced(named.size()).trimmed()};
    const qsizetype start = colorStart(named);
    if (start < 0 || (start > 0 && named[start - 1] != u' '))
        return described;
    const QStringView written = named.sliced(start);
    const bool hex = written.front() == u'#';
    if (!hex && !CssColor::isColorFunction(written.first(written.indexOf(u'('))))
        return described;
    const std::optional<CssColor::Color> css = CssColor::color(written);
    // A hex color is one only with an alpha below 1; its opaque forms are the code itself. A
    // fully transparent color is none to show, which no reader takes.
    if (!css || css->rgb != color || (hex && !(css->alphaGiven && css->alpha < 1)) || (css->alphaGiven && css->alpha == 0))
        return described;
    described.name = named.first(start).trimmed();
    described.written = written;
    described.alpha = css->alphaGiven ? css->alpha : 1;
    described.outside = css->outside;
    return described;
}

} // namespace WrittenValue
