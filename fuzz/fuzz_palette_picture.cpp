// The picture reader on any bytes (the decoder is found from them, as for a file of any name):
// what it makes reads back through the color list reader.
#include "palette_check.h"

#include <QBuffer>
#include <QImageReader>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = inputBytes(data, size);
    // Headers that claim a big picture would have the decoders allocate hundreds of megabytes,
    // several times over under the sanitizers: past 1 megapixel they are left to the tests
    // (which check the refusal over 100), the decoders are fuzzed on the rest.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const QSize claimed = QImageReader(&buffer).size();
    if (claimed.isValid() && qint64(claimed.width()) * claimed.height() > 1'000'000)
        return 0;
    checkImported(Palettes::readPicture(bytes, QStringLiteral("fuzz.png")));
    return 0;
}
