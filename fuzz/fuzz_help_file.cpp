// A local help file of any bytes: its text has every line end as a line feed, loses nothing else
// of the decoded bytes, and is empty only for a file that holds no text.
#include "fuzz_check.h"

#include "help_text.h"
#include "text_codec.h"

namespace {

QString withLineFeeds(const QString &text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            continue;
        shown += text[i] == u'\r' ? QChar(u'\n') : text[i];
    }
    return shown;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = inputBytes(data, size);
    const QString text = HelpText::localText(bytes);
    require(!text.contains(u'\r'), "no carriage return is left");
    require(text == withLineFeeds(TextCodec::decodeText(bytes)), "only the line ends change");
    require(text.isEmpty() == (bytes.isEmpty() || bytes == QByteArrayLiteral("\xef\xbb\xbf")),
            "only a file of nothing, or of a byte-order mark alone, gives no text");
    return 0;
}
