#pragma once

#include "text_codec.h"
#include "text_lines.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

// The editor's text as lines with the break that ends each, so that a file opened and saved
// unchanged keeps every byte. A line's text is in the text box's form: the few characters that
// the text box would take for a line break are held as stand-ins (lone low surrogates, which no
// decoded file contains), and a line separator U+2028 in it is a break the user typed.
namespace EditorText {

using Break = TextLines::Break;

struct Line
{
    QString text;
    Break end = Break::None;
};

// How the file's bytes are written back.
struct Format
{
    TextCodec::Encoding encoding = TextCodec::Encoding::Utf8;
    bool byteOrderMark = false;
    // What a line break typed in the text box is written as: the way the file's first line ends,
    // CR LF in a new or one-line file.
    Break typed = Break::CrLf;
    // The break the file ended with (None when it did not): a text whose last line is no longer
    // empty still ends with it, so that another program's next line does not run into it.
    Break final = Break::None;
};

struct Text
{
    QList<Line> lines; // never empty; only the last line ends without a break
    Format format;
};

// Decodes a file (UTF-8 when valid, else Latin-1) and splits it at CR, CR LF and LF.
Text fromBytes(const QByteArray &bytes);

// The file's bytes in the encoding the text was read in; a Latin-1 text that gained a character
// beyond U+00FF is written as UTF-8, so that nothing is lost. A file that ended with a line break
// ends with one still.
QByteArray toBytes(const Text &text);
// The same for a text given whole, its lines apart by U+2029 (as a text document's raw text has
// them), with the break that ends each line in order: one pass, no string a line.
QByteArray toBytes(QStringView raw, const QList<Break> &ends, const Format &format);
// The same bytes when only some lines changed since the file was read: of its `lineCount` lines,
// the first `head` and the last `tail` are still the ones read, and are taken from the bytes read
// as they are; `raw` holds the lines between, and `ends` their breaks. A null array where the bytes
// read cannot be kept: a Latin-1 file whose new lines need UTF-8 is written whole.
QByteArray splicedBytes(const QByteArray &original, qsizetype lineCount, qsizetype head, qsizetype tail,
                        QStringView raw, const QList<Break> &ends, const Format &format);

// A color list's bytes with one color line added after its last color line (a line whose first six
// characters, lower-cased, are a color code) before its end line "****"; before the end line where
// it has no color line, at the end where it has no end line either. The file's encoding, its line
// breaks and its final break are kept; the new line ends as the file's first line does.
QByteArray withColorLine(const QByteArray &bytes, const QString &line);

} // namespace EditorText
