// Any bytes as a color list, written as GIMP palette, Adobe Swatch Exchange, CSS, design tokens
// and a Tailwind theme and read back: the same codes; the same descriptions where the format
// keeps them (GIMP keeps no blanks around a name, a color line no spaces at its ends); the same
// column count from the GIMP palette.
#include "color_code.h"
#include "palette_check.h"

#include "text_codec.h"

namespace {

QString withoutBlankEnds(QString text)
{
    while (!text.isEmpty() && (text.front() == u' ' || text.front() == u'\t'))
        text.remove(0, 1);
    while (!text.isEmpty() && (text.back() == u' ' || text.back() == u'\t'))
        text.chop(1);
    return text;
}

QString withoutSpaceEnds(QString text)
{
    while (text.startsWith(u' '))
        text.remove(0, 1);
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

// What every reader makes of a description: control characters (but the tab) and lone
// surrogates become stand-in characters.
QString standIns(QString text)
{
    for (qsizetype k = 0; k < text.size(); ++k) {
        const char16_t u = text[k].unicode();
        if (QChar::isHighSurrogate(u) && k + 1 < text.size() && text[k + 1].isLowSurrogate())
            ++k;
        else if ((u < 0x20 && u != u'\t' && u != u'\r' && u != u'\n') || (u >= 0x7f && u <= 0x9f) || QChar::isSurrogate(u))
            text[k] = QChar(QChar::ReplacementCharacter);
    }
    return text;
}

enum class Ends { Kept, NoBlanks, NoSpaces };

QStringList rows(const QList<Palettes::Entry> &entries, Ends ends)
{
    QStringList all;
    for (const Palettes::Entry &entry : entries) {
        const QString description = ends == Ends::Kept       ? entry.description
                                    : ends == Ends::NoBlanks ? withoutBlankEnds(entry.description)
                                                             : withoutSpaceEnds(entry.description);
        all << ColorCode::fromRgb(entry.color) + u'|' + standIns(description);
    }
    return all;
}

QStringList rows(const Palettes::Imported &imported)
{
    QStringList all;
    for (const Palettes::Line &line : imported.lines) {
        if (!line.comment)
            all << ColorCode::fromRgb(line.color) + u'|' + line.text;
    }
    return all;
}

QStringList codes(const QStringList &rows)
{
    QStringList all;
    for (const QString &row : rows)
        all << row.left(6);
    return all;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const Palettes::ListColors list = Palettes::colorsOf(TextCodec::decodeText(inputBytes(data, size)));
    if (list.entries.isEmpty())
        return 0;
    const Palettes::ListColors &read = list;
    const QStringList kept = rows(list.entries, Ends::Kept);
    const QStringList keptCodes = codes(kept);

    const Palettes::Imported gpl = Palettes::readGpl(Palettes::write(Palettes::Format::Gpl, list.entries, QStringLiteral("list"), read.columns));
    require(rows(gpl) == rows(list.entries, Ends::NoBlanks), "a GIMP palette keeps codes and names");
    require(gpl.columns == read.columns, "a GIMP palette keeps the column count");

    const Palettes::Imported ase = Palettes::readAse(Palettes::write(Palettes::Format::Ase, list.entries, QString(), std::nullopt));
    require(rows(ase) == kept, "an ASE file keeps codes and names");

    const Palettes::Imported css = Palettes::readText(Palettes::write(Palettes::Format::Css, list.entries, QString(), std::nullopt));
    require(codes(rows(css)) == keptCodes, "CSS keeps the codes");

    const Palettes::Imported tokens = Palettes::readTokens(Palettes::write(Palettes::Format::Tokens, list.entries, QStringLiteral("list"), std::nullopt));
    require(rows(tokens) == rows(list.entries, Ends::NoSpaces), "design tokens keep codes and names");

    const Palettes::Imported tailwind = Palettes::readText(Palettes::write(Palettes::Format::Tailwind, list.entries, QString(), std::nullopt));
    require(codes(rows(tailwind)) == keptCodes, "a Tailwind theme keeps the codes");
    return 0;
}
