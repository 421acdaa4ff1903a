// Any bytes as a color list, written as Adobe Swatch Exchange and read back: the same codes and
// names.
#include "round_trip_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const Palettes::ListColors list = listOf(data, size);
    if (list.entries.isEmpty())
        return 0;
    const Palettes::Imported ase = Palettes::readAse(Palettes::write(Palettes::Format::Ase, list.entries, QString(), std::nullopt));
    require(rows(ase) == rows(list.entries, Ends::Kept), "an ASE file keeps codes and names");
    return 0;
}
