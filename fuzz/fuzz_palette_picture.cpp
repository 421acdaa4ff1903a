// The picture reader on any bytes (the decoder is found from them, as for a file of any name):
// what it makes reads back through the color list reader.
#include "palette_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Pictures that claim more than 65 536 pixels would have the decoders allocate megabytes for
    // each input, many times over under the sanitizers, where the colors are found in at most
    // 256 x 256 of them anyway: they are refused here and left to the tests (which check the
    // refusal over 100 megapixels and read large pictures); a picture longer than 256 pixels on
    // one side still takes the way through the smaller copy.
    checkImported(Palettes::readPicture(inputBytes(data, size), QStringLiteral("fuzz.png"), 65'536));
    return 0;
}
