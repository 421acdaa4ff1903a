// The picture reader on any bytes (the decoder is found from them, as for a file of any name):
// what it makes reads back through the color list reader.
#include "palette_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    checkImported(Palettes::readPicture(inputBytes(data, size), QStringLiteral("fuzz.png")));
    return 0;
}
