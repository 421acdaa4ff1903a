// Any bytes as a color list, written as a GIMP palette and read back: the same codes, the same
// names but for the blanks at their ends (GIMP keeps none around a name), the same column count.
#include "round_trip_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const Palettes::ListColors list = listOf(data, size);
    if (list.entries.isEmpty())
        return 0;
    const Palettes::Imported gpl = Palettes::readGpl(Palettes::write(Palettes::Format::Gpl, list.entries, QStringLiteral("list"), list.columns));
    require(rows(gpl) == rows(list.entries, Ends::NoBlanks), "a GIMP palette keeps codes and names");
    require(gpl.columns == list.columns, "a GIMP palette keeps the column count");
    return 0;
}
