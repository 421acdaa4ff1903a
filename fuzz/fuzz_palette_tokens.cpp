// The design tokens reader on any bytes: what it makes reads back through the color list reader.
#include "palette_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    checkImported(Palettes::readTokens(inputBytes(data, size)));
    return 0;
}
