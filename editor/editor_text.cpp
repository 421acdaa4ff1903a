#include "editor_text.h"

#include <array>
#include <utility>

namespace EditorText {

namespace {

constexpr QChar lineSeparator(0x2028);

// Characters that the text box turns into a line break of its own, and what it holds instead.
constexpr std::array<std::pair<char16_t, char16_t>, 4> standIns{{
    {0x2028, 0xDFFC}, // line separator
    {0x2029, 0xDFFD}, // paragraph separator
    {0xFDD0, 0xDFFE}, // the text box's frame marks
    {0xFDD1, 0xDFFF},
}};

QChar shown(QChar c)
{
    for (const auto &[original, standIn] : standIns) {
        if (c.unicode() == original)
            return QChar(standIn);
    }
    return c;
}

QChar stored(QChar c)
{
    for (const auto &[original, standIn] : standIns) {
        if (c.unicode() == standIn)
            return QChar(original);
    }
    return c;
}

QLatin1String breakText(Break end)
{
    switch (end) {
    case Break::Lf:
        return QLatin1String("\n");
    case Break::CrLf:
        return QLatin1String("\r\n");
    case Break::Cr:
        return QLatin1String("\r");
    case Break::None:
        break;
    }
    return QLatin1String();
}

} // namespace

Text fromBytes(const QByteArray &bytes)
{
    const TextCodec::Decoded decoded = TextCodec::decode(bytes);
    Text text;
    text.format.encoding = decoded.encoding;
    text.format.byteOrderMark = decoded.byteOrderMark;
    for (TextLines::Reader reader(decoded.text); !reader.atEnd();) {
        const TextLines::Line read = reader.next();
        QString line;
        line.reserve(read.text.size());
        for (const QChar c : read.text)
            line.append(shown(c));
        text.lines.append({line, read.end});
    }
    if (text.lines.size() > 1) {
        text.format.typed = text.lines.constFirst().end;
        if (text.lines.constLast().text.isEmpty())
            text.format.final = text.lines.at(text.lines.size() - 2).end;
    }
    return text;
}

namespace {

// A character that toBytes must turn back: a typed break or a stand-in. A stand-in is a lone low
// surrogate; the same code unit after a high surrogate is the second half of a real character.
bool isSpecial(QStringView text, qsizetype i)
{
    const QChar c = text[i];
    if (c == lineSeparator)
        return true;
    return c.unicode() >= 0xDFFC && c.unicode() <= 0xDFFF && !(i > 0 && text[i - 1].isHighSurrogate());
}

// One line as the file has it: stand-ins turned back, typed breaks in the file's way, then its
// own break. Runs of ordinary characters go over in one piece; only the special ones one by one.
void appendLine(QString &all, QStringView line, Break end, Break typed)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (!isSpecial(line, i))
            continue;
        all.append(line.sliced(start, i - start));
        if (line[i] == lineSeparator)
            all.append(breakText(typed));
        else
            all.append(stored(line[i]));
        start = i + 1;
    }
    all.append(line.sliced(start));
    all.append(breakText(end));
}

} // namespace

QByteArray toBytes(const Text &text)
{
    qsizetype size = 0;
    for (const Line &line : text.lines)
        size += line.text.size() + 2;
    QString all;
    all.reserve(size);
    for (const Line &line : text.lines)
        appendLine(all, line.text, line.end, text.format.typed);
    if (!text.lines.constLast().text.isEmpty())
        all.append(breakText(text.format.final));
    return TextCodec::encode(all, text.format.encoding, text.format.byteOrderMark);
}

QByteArray toBytes(QStringView raw, const QList<Break> &ends, const Format &format)
{
    QString all;
    all.reserve(raw.size() + 2 * ends.size() + 2);
    qsizetype start = 0;
    qsizetype line = 0;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] != QChar::ParagraphSeparator)
            continue;
        appendLine(all, raw.sliced(start, i - start), ends.value(line, format.typed), format.typed);
        start = i + 1;
        ++line;
    }
    const QStringView last = raw.sliced(start);
    appendLine(all, last, Break::None, format.typed);
    if (!last.isEmpty())
        all.append(breakText(format.final));
    return TextCodec::encode(all, format.encoding, format.byteOrderMark);
}

} // namespace EditorText
