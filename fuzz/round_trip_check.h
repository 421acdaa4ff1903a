#pragma once

// What the round-trip targets share: any bytes read as a color list, and what each format keeps
// of its rows. Each target writes the list in one format and reads it back (one format a target,
// so that each gets every input of its run).
#include "color_code.h"
#include "palette_check.h"

#include "text_codec.h"

inline QString withoutBlankEnds(QString text)
{
    while (!text.isEmpty() && (text.front() == u' ' || text.front() == u'\t'))
        text.remove(0, 1);
    while (!text.isEmpty() && (text.back() == u' ' || text.back() == u'\t'))
        text.chop(1);
    return text;
}

inline QString withoutSpaceEnds(QString text)
{
    while (text.startsWith(u' '))
        text.remove(0, 1);
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

// What every reader makes of a description: control characters (but the tab) and lone
// surrogates become stand-in characters.
inline QString standIns(QString text)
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

inline QStringList rows(const QList<Palettes::Entry> &entries, Ends ends)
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

inline QStringList rows(const Palettes::Imported &imported)
{
    QStringList all;
    for (const Palettes::Line &line : imported.lines) {
        if (!line.comment)
            all << ColorCode::fromRgb(line.color) + u'|' + line.text;
    }
    return all;
}

inline QStringList codes(const QStringList &rows)
{
    QStringList all;
    for (const QString &row : rows)
        all << row.left(6);
    return all;
}


// The input as the list reader reads a color list's text.
inline Palettes::ListColors listOf(const uint8_t *data, size_t size)
{
    return Palettes::colorsOf(TextCodec::decodeText(inputBytes(data, size)));
}
