// Any bytes as a color list, written as CSS custom properties and read back: the same codes.
#include "round_trip_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const Palettes::ListColors list = listOf(data, size);
    if (list.entries.isEmpty())
        return 0;
    const Palettes::Imported css = Palettes::readText(Palettes::write(Palettes::Format::Css, list.entries, QString(), std::nullopt));
    require(codes(rows(css)) == codes(rows(list.entries, Ends::Kept)), "CSS keeps the codes");
    return 0;
}
