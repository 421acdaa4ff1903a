// Any bytes as a color list, written as a Tailwind theme and read back: the same codes, and every
// description that holds no control character (but the tab) as it was.
#include "round_trip_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const Palettes::ListColors list = listOf(data, size);
    if (list.entries.isEmpty())
        return 0;
    const Palettes::Imported tailwind = Palettes::readText(Palettes::write(Palettes::Format::Tailwind, list.entries, QString(), std::nullopt));
    const QStringList back = rows(tailwind);
    const QStringList written = rows(list.entries, Ends::Kept);
    require(codes(back) == codes(written), "a Tailwind theme keeps the codes");
    for (qsizetype k = 0; k < written.size(); ++k) {
        if (standIns(list.entries[k].description) == list.entries[k].description)
            require(back[k] == written[k], "a Tailwind theme keeps each description without control characters");
    }
    return 0;
}
