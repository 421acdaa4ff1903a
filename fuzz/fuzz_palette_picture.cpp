// The picture reader on any bytes (the decoder is found from them, as for a file of any name):
// what it makes reads back through the color list reader.
#include "palette_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Pictures that claim more than a megapixel would have the decoders allocate hundreds of
    // megabytes, several times over under the sanitizers: they are refused here and left to the
    // tests (which check the refusal over 100 megapixels); the decoders are fuzzed on the rest.
    checkImported(Palettes::readPicture(inputBytes(data, size), QStringLiteral("fuzz.png"), 1'000'000));
    return 0;
}
