/*
 * Tries bytes as UTF-8 and falls back to Latin-1, which cannot fail because every byte is a
 * character there. decode() and encodingOf() leave out the same byte order mark before that test,
 * so they agree on the encoding. Handing encode() what decode() returned gives the same bytes
 * back.
 */
#include "text_codec.h"

#include <QStringDecoder>

namespace TextCodec {

Decoded decode(const QByteArray &bytes)
{
    const bool mark = bytes.startsWith(byteOrderMarkBytes);
    // Stateless makes a sequence cut short at the end an error instead of a wait for more bytes.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(QByteArrayView(bytes).sliced(mark ? 3 : 0));
    if (!decoder.hasError())
        return {text, Encoding::Utf8, mark};
    // Starts again from the first byte: in Latin-1 a leading mark is three ordinary characters.
    return {QString::fromLatin1(bytes), Encoding::Latin1, false};
}

Encoding encodingOf(QByteArrayView bytes)
{
    return (bytes.startsWith(byteOrderMarkBytes) ? bytes.sliced(3) : bytes).isValidUtf8() ? Encoding::Utf8 : Encoding::Latin1;
}

QByteArrayView withoutByteOrderMark(QByteArrayView bytes, Encoding encoding)
{
    return encoding == Encoding::Utf8 && bytes.startsWith(byteOrderMarkBytes) ? bytes.sliced(3) : bytes;
}

QString decodePiece(QByteArrayView piece, Encoding encoding)
{
    if (encoding == Encoding::Latin1)
        return QString::fromLatin1(piece);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(piece);
}

QString decodeText(const QByteArray &bytes)
{
    return decode(bytes).text;
}

bool fitsLatin1(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() > 0xff)
            return false;
    }
    return true;
}

QByteArray encode(const QString &text, Encoding encoding, bool byteOrderMark)
{
    // A Latin-1 text that gained a "€" (U+20AC) no longer fits and goes on to UTF-8.
    if (encoding == Encoding::Latin1 && fitsLatin1(text))
        return text.toLatin1();
    return byteOrderMark ? byteOrderMarkBytes + text.toUtf8() : text.toUtf8();
}

} // namespace TextCodec
