// What every palette format shares: the lines an import makes, what keeps them printable, the
// notes of colors that were not plain, and the color list text they become.
#include "palette_lines.h"

#include "color_code.h"
#include "color_formats.h"
#include "color_spaces.h"
#include "conversions.h"
#include "css_color.h"


#include <QCoreApplication>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

namespace Palettes {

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
    if (!text.isEmpty() && (text.front() == u' ' || text.back() == u' '))
        return false;
    for (const QChar c : text) {
        // Printable ASCII, nearly every character of a description, needs no closer look.
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f)
            continue;
        if (isControl(c) || c.isSurrogate())
            return false;
    }
    return true;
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

// A Lab swatch (CIE L*a*b*, D50, as ASE and ACO keep it) as its written value, lab() with the digits of
// the file's 32-bit numbers, mapped into sRGB as CSS maps it; the old "(from LAB)" note only
// where lab() would not read back.
Line labLine(const QString &name, double L, double a, double b)
{
    const auto asFloat = [](double value) { return QString::number(value, 'g', 7).toDouble(); };
    const QString written = CssColor::cssText({ColorSpaces::Space::Lab, {asFloat(L), asFloat(a), asFloat(b)}, {}, 1, false});
    const std::optional<CssColor::Color> css = CssColor::color(written);
    if (!css) {
        const QRgb clipped = ColorSpaces::rgbOfSrgb(ColorSpaces::convert(ColorSpaces::Space::Lab, ColorSpaces::Space::Srgb, {L, a, b}));
        return colorLine(clipped, name + QStringLiteral(" (from LAB)"));
    }
    return colorLine(css->rgb, withNotes(joined(name, written), ColorFormats::colorNotes(1, css->outside)));
}

// HSB is HWB of whiteness (1 - s) * v and blackness 1 - v.
QRgb rgbOfHsb(double hue, double saturation, double brightness)
{
    const double s = std::clamp(saturation, 0.0, 1.0), v = std::clamp(brightness, 0.0, 1.0);
    return ColorSpaces::rgbOfSrgb(ColorSpaces::convert(ColorSpaces::Space::Hwb, ColorSpaces::Space::Srgb,
                                                       {std::clamp(hue, 0.0, 1.0) * 360, (1 - s) * v * 100, (1 - v) * 100}));
}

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


QString withNotes(const QString &description, const QString &notes)
{
    return joined(description, notes);
}

// One allocation for the two parts and the space between them.
QString joined(const QString &first, const QString &second)
{
    if (first.isEmpty() || second.isEmpty())
        return first.isEmpty() ? second : first;
    QString both;
    both.reserve(first.size() + 1 + second.size());
    both += first;
    both += u' ';
    both += second;
    return both;
}

Imported refused(const QString &why)
{
    Imported imported;
    imported.refusal = why;
    return imported;
}

// "#rrggbb" of an XML attribute, nothing else.
std::optional<QRgb> hashHex(QStringView value)
{
    return value.size() == 7 && value.front() == u'#' ? ColorFormats::parsePasted(value.toString()) : std::nullopt;
}

std::optional<QList<QXmlStreamAttributes>> xmlElements(const QByteArray &bytes, QStringView root, QStringView element, QString *error)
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
    if (xml.hasError() && rootSeen && error) {
        QString why = xml.errorString();
        if (why.endsWith(u'.'))
            why.chop(1);
        *error = QCoreApplication::translate("Palettes", "%1 (line %2)").arg(why).arg(xml.lineNumber());
    }
    if (xml.hasError() || !rootSeen)
        return std::nullopt;
    return found;
}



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

QString colorListText(const Imported &imported, const QString &sourceName, bool columnsAsComment)
{
    QString text = colorListHead(sourceName, imported.columns, columnsAsComment);
    text.reserve(text.size() + imported.lines.size() * 24);
    for (const Line &line : imported.lines)
        appendListLine(text, line);
    return text;
}

} // namespace Palettes
