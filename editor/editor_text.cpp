#include "editor_text.h"

#include "color_code.h"
#include "conversions.h"

#include <algorithm>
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

namespace {

// Lines apart by U+2029, each with its end from `ends` (a typed break where there is none), the
// last with `lastEnd`. Gives the last line.
QStringView appendLines(QString &all, QStringView raw, const QList<Break> &ends, Break typed, Break lastEnd)
{
    qsizetype start = 0;
    qsizetype line = 0;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] != QChar::ParagraphSeparator)
            continue;
        appendLine(all, raw.sliced(start, i - start), ends.value(line, typed), typed);
        start = i + 1;
        ++line;
    }
    const QStringView last = raw.sliced(start);
    appendLine(all, last, lastEnd, typed);
    return last;
}

// A line break ends at `at`: LF, or CR not followed by LF. UTF-8 and Latin-1 spell breaks alike.
bool breakEndsAt(QByteArrayView bytes, qsizetype at)
{
    const char c = bytes[at];
    return c == '\n' || (c == '\r' && (at + 1 == bytes.size() || bytes[at + 1] != '\n'));
}

// Where the line `lines` lines after the one beginning at `from` begins.
qsizetype linesAfter(QByteArrayView bytes, qsizetype from, qsizetype lines)
{
    TextLines::ByteReader reader(bytes.sliced(from));
    for (; lines > 0 && !reader.atEnd(); --lines)
        reader.next();
    return std::min(from + reader.position(), bytes.size());
}

// Where the last `lines` lines begin.
qsizetype lastLines(QByteArrayView bytes, qsizetype lines)
{
    if (lines <= 0)
        return bytes.size();
    for (qsizetype at = bytes.size() - 1; at >= 0; --at) {
        if (breakEndsAt(bytes, at) && --lines == 0)
            return at + 1;
    }
    return 0;
}

} // namespace

QByteArray toBytes(QStringView raw, const QList<Break> &ends, const Format &format)
{
    QString all;
    all.reserve(raw.size() + 2 * ends.size() + 2);
    if (!appendLines(all, raw, ends, format.typed, Break::None).isEmpty())
        all.append(breakText(format.final));
    return TextCodec::encode(all, format.encoding, format.byteOrderMark);
}

QByteArray splicedBytes(const QByteArray &original, qsizetype lineCount, qsizetype head, qsizetype tail,
                        QStringView raw, const QList<Break> &ends, const Format &format)
{
    if (head < 0 || tail < 0 || head + tail >= lineCount || ends.isEmpty())
        return QByteArray();
    QString middle;
    middle.reserve(raw.size() + 2 * ends.size() + 2);
    const Break lastEnd = tail > 0 ? ends.constLast() : Break::None;
    if (!appendLines(middle, raw, ends, format.typed, lastEnd).isEmpty() && tail == 0)
        middle.append(breakText(format.final));
    if (format.encoding == TextCodec::Encoding::Latin1 && !TextCodec::fitsLatin1(middle))
        return QByteArray();
    const QByteArray between = TextCodec::encode(middle, format.encoding, format.byteOrderMark && head == 0);
    const qsizetype headEnd = linesAfter(original, 0, head);
    const qsizetype readBetween = lineCount - tail - head;
    const qsizetype tailStart = readBetween < tail ? linesAfter(original, headEnd, readBetween) : lastLines(original, tail);
    QByteArray bytes;
    bytes.reserve(headEnd + between.size() + (original.size() - tailStart));
    bytes.append(original.constData(), headEnd);
    bytes.append(between);
    bytes.append(original.constData() + tailStart, original.size() - tailStart);
    return bytes;
}

QByteArray withColorLine(const QByteArray &bytes, const QString &line)
{
    Text text = fromBytes(bytes);
    QList<Line> &lines = text.lines;
    qsizetype end = lines.size();
    // The list reader's rules: its end line, and a color line's six digits in either case.
    for (qsizetype k = 0; k < lines.size(); ++k) {
        const auto [first, last] = Conv::spaceTrimmedBounds(lines[k].text.utf16(), lines[k].text.size());
        if (ColorCode::isEndLine(lines[k].text.utf16() + first, last - first)) {
            end = k;
            break;
        }
    }
    qsizetype at = end;
    for (qsizetype k = end - 1; k >= 0; --k) {
        if (lines[k].text.size() >= 6 && ColorCode::sixDigits(lines[k].text.utf16())) {
            at = k + 1;
            break;
        }
    }
    // An empty last line is where the file's final break leaves the text: the line goes before it.
    if (at == lines.size() && at > 0 && lines.last().text.isEmpty() && lines.last().end == Break::None)
        --at;
    Line added {line, text.format.typed};
    if (at == lines.size()) {
        // After a last line without a break: that line gets one, the new line ends the file.
        lines.last().end = text.format.typed;
        added.end = Break::None;
    }
    lines.insert(at, added);
    return toBytes(text);
}

} // namespace EditorText
