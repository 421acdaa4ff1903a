// The readers of the palettes designers exchange (Photoshop swatches and color tables, JASC and
// RIFF palettes, Paint.NET, Sketch and Krita palettes, Procreate swatches) on any bytes: what they make reads back through
// the color list reader.
#include "palette_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = inputBytes(data, size);
    checkImported(Palettes::readAco(bytes));
    checkImported(Palettes::readAct(bytes));
    checkImported(Palettes::readPal(bytes));
    checkImported(Palettes::readPaintNet(bytes));
    checkImported(Palettes::readSketch(bytes));
    checkImported(Palettes::readKrita(bytes));
    checkImported(Palettes::readProcreate(bytes));
    checkImported(Palettes::readAndroid(bytes));
    return 0;
}
