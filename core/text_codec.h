#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Files are bytes: a text that is valid UTF-8 is read as UTF-8, any other as Latin-1
// (one character per byte), and written back in the encoding it was read in. A UTF-8 byte order
// mark at the start belongs to the encoding: it is not part of the text, and is written back.
namespace TextCodec {

enum class Encoding { Utf8, Latin1 };

struct Decoded
{
    QString text;
    Encoding encoding = Encoding::Utf8;
    bool byteOrderMark = false;
};

Decoded decode(const QByteArray &bytes);
// The encoding decode() reads the bytes in, without decoding them; a byte order mark is there
// when it is UTF-8 and the bytes begin with one.
Encoding encodingOf(QByteArrayView bytes);
inline constexpr char byteOrderMarkBytes[] = "\xEF\xBB\xBF";
// The bytes of the text itself, in the encoding encodingOf found: those after a UTF-8 byte order
// mark, where there is one.
QByteArrayView withoutByteOrderMark(QByteArrayView bytes, Encoding encoding);
// A piece of bytes in the encoding of the whole (found by encodingOf), decoded as decode()
// decodes it there: a byte order mark at the piece's start stays a character.
QString decodePiece(QByteArrayView piece, Encoding encoding);
QString decodeText(const QByteArray &bytes);
// Latin-1 for a text that has only characters up to U+00FF; otherwise UTF-8, so nothing is lost.
// A byte order mark is written before a UTF-8 text only.
QByteArray encode(const QString &text, Encoding encoding, bool byteOrderMark = false);
bool fitsLatin1(const QString &text);

// Whether bytes are text, by one rule for every text format: not when they start with a known
// binary signature (ZIP, PDF, ELF, a picture format), nor when their first 4 KB hold more than
// 1 % control bytes other than TAB, CR, LF and FF.
bool isText(QByteArrayView bytes);
// A text decoded as decodeText() decodes it, each NUL or other control character (but TAB, CR,
// LF and FF) a stand-in character (U+FFFD).
QString decodeTextWithStandIns(const QByteArray &bytes);

} // namespace TextCodec
