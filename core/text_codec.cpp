/*
 * Turns bytes into text and back, choosing the encoding by UTF-8 validity alone; Latin-1 gives
 * every byte a character, so it serves whatever fails that test. encodingOf and decode both test
 * what follows a leading mark, so a caller can settle the encoding once and then pass pieces to
 * decodePiece. isText judges the raw bytes, before any decoding.
 */
#include "text_codec.h"

#include <algorithm>
#include <string_view>

#include <QStringDecoder>

namespace TextCodec {

Decoded decode(const QByteArray &bytes)
{
    const bool mark = bytes.startsWith(byteOrderMarkBytes);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    // Only the first mark is cut; ConvertInitialBom keeps a second one as U+FEFF.
    QString text = decoder.decode(QByteArrayView(bytes).sliced(mark ? 3 : 0));
    // Stateless makes a sequence cut off at the end an error too, instead of held-back state.
    if (!decoder.hasError())
        return {text, Encoding::Utf8, mark};
    // Decodes all the bytes again, so a leading mark becomes three ordinary characters here.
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
    // Errors are not reported, so a piece must not begin or end inside a multi-byte character.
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
    // A Latin-1 text that gained U+20AC, say, falls through to UTF-8.
    if (encoding == Encoding::Latin1 && fitsLatin1(text))
        return text.toLatin1();
    return byteOrderMark ? byteOrderMarkBytes + text.toUtf8() : text.toUtf8();
}

namespace {

// A control character that is no part of ordinary text (all but TAB, CR, LF and FF, and DEL).
constexpr bool isStrayControl(char16_t u)
{
    return (u < 0x20 && u != u'\t' && u != u'\r' && u != u'\n' && u != u'\f') || u == 0x7f;
}

} // namespace

bool isText(QByteArrayView bytes)
{
    using namespace std::string_view_literals;
    // ZIP, PDF, ELF, PNG, JPEG, GIF, TIFF (both byte orders) and the icon format: their bytes
    // with any NULs in them.
    static constexpr std::string_view signatures[] = {
        "PK\x03\x04"sv, "%PDF-"sv, "\x7f" "ELF"sv, "\x89PNG\r\n\x1a\n"sv, "\xff\xd8\xff"sv, "GIF87a"sv, "GIF89a"sv,
        "II*\0"sv, "MM\0*"sv, "\0\0\x01\0"sv,
    };
    for (const std::string_view signature : signatures) {
        if (bytes.startsWith(QByteArrayView(signature.data(), qsizetype(signature.size()))))
            return false;
    }
    // Bytes 4 to 7 hold a size, so the two names are compared apart; the length check keeps
    // sliced() in range.
    if (bytes.startsWith("RIFF") && bytes.size() >= 12 && bytes.sliced(8, 4) == "WEBP")
        return false;
    const QByteArrayView head = bytes.first(std::min<qsizetype>(bytes.size(), 4096));
    qsizetype controls = 0;
    for (const char c : head)
        controls += isStrayControl(static_cast<unsigned char>(c));
    // Of 4096 bytes, 40 controls pass (4000) and 41 do not (4100); empty input counts as text.
    return controls * 100 <= head.size();
}

QString decodeTextWithStandIns(const QByteArray &bytes)
{
    QString text = decodeText(bytes);
    for (QChar &c : text) {
        // One character for one, so positions match those in decodeText's result.
        if (isStrayControl(c.unicode()))
            c = QChar::ReplacementCharacter;
    }
    return text;
}

} // namespace TextCodec
