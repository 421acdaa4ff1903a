#include "text_codec.h"

#include <QStringDecoder>

namespace TextCodec {

Decoded decode(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(bytes);
    if (!decoder.hasError())
        return {text, Encoding::Utf8};
    return {QString::fromLatin1(bytes), Encoding::Latin1};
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

QByteArray encode(const QString &text, Encoding encoding)
{
    if (encoding == Encoding::Latin1 && fitsLatin1(text))
        return text.toLatin1();
    return text.toUtf8();
}

} // namespace TextCodec
