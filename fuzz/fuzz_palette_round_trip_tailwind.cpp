// Any bytes as a color list, written as a Tailwind theme and read back: the same codes.
#include "round_trip_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const Palettes::ListColors list = listOf(data, size);
    if (list.entries.isEmpty())
        return 0;
    const Palettes::Imported tailwind = Palettes::readText(Palettes::write(Palettes::Format::Tailwind, list.entries, QString(), std::nullopt));
    require(codes(rows(tailwind)) == codes(rows(list.entries, Ends::Kept)), "a Tailwind theme keeps the codes");
    return 0;
}
