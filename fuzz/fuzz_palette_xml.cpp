// The LibreOffice and Scribus readers on any bytes: what they make reads back through the color
// list reader.
#include "palette_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = inputBytes(data, size);
    checkImported(Palettes::readLibreOffice(bytes));
    checkImported(Palettes::readScribus(bytes));
    return 0;
}
