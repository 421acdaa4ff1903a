/*
 * Turns file names from bytes into text and back, so that bytes which are not UTF-8 survive the
 * trip. Valid names take a direct path; otherwise both directions work piece by piece and swap
 * each stray byte with one reserved code unit.
 */
#include "file_names.h"

#include <QStringDecoder>

namespace FileNames {

namespace {

// Bytes below 0x80 are valid UTF-8 by themselves, so only 0x80 to 0xFF need a place.
constexpr char16_t firstKept = 0xDC80;
constexpr char16_t lastKept = 0xDCFF;

bool isKeptByte(QStringView name, qsizetype i)
{
    const char16_t c = name[i].unicode();
    // After a high surrogate the unit is half of a real character and not a kept byte.
    return c >= firstKept && c <= lastKept && !(i > 0 && name[i - 1].isHighSurrogate());
}

// The length of the valid UTF-8 sequence that starts at i, 0 when none does.
qsizetype sequenceAt(const QByteArray &bytes, qsizetype i)
{
    // Past the end this gives 0, which fails the range checks, so a sequence cut short counts as
    // invalid.
    const auto byte = [&](qsizetype at) { return at < bytes.size() ? quint8(bytes[at]) : 0u; };
    const unsigned lead = byte(i);
    if (lead < 0x80)
        return 1;
    qsizetype length = 0;
    unsigned low = 0x80, high = 0xBF; // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80; // no overlong form
        high = lead == 0xED ? 0x9F : 0xBF; // no surrogate
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF; // nothing beyond U+10FFFF
    } else {
        return 0;
    }
    if (byte(i + 1) < low || byte(i + 1) > high)
        return 0;
    for (qsizetype k = 2; k < length; ++k) {
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF)
            return 0;
    }
    return length;
}

} // namespace

QString fromBytes(const QByteArray &name)
{
    // Stateless makes an unfinished sequence at the end an error instead of input to be continued.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(name);
    if (!decoder.hasError())
        return text;
    text.clear();
    for (qsizetype i = 0; i < name.size();) {
        const qsizetype length = sequenceAt(name, i);
        if (length == 0) {
            // Byte 0xE9 becomes U+DCE9. Only one byte is passed, so the next may start a valid
            // sequence.
            text.append(QChar(char16_t(0xDC00 + quint8(name[i]))));
            ++i;
            continue;
        }
        text.append(QString::fromUtf8(name.constData() + i, length));
        i += length;
    }
    return text;
}

QByteArray toBytes(const QString &name)
{
    QByteArray bytes;
    qsizetype start = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (!isKeptByte(name, i))
            continue;
        bytes += QStringView(name).sliced(start, i - start).toUtf8();
        bytes += char(name[i].unicode() - 0xDC00);
        start = i + 1;
    }
    // start is at least 1 once a kept byte was found.
    if (start == 0)
        return name.toUtf8();
    return bytes + QStringView(name).sliced(start).toUtf8();
}

QString shown(const QString &name)
{
    QString text = name;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isKeptByte(text, i))
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

} // namespace FileNames
