// Any bytes as a color list, written as design tokens and read back: the same codes, the same
// names but for the spaces at their ends (as a color line keeps none).
#include "round_trip_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const Palettes::ListColors list = listOf(data, size);
    if (list.entries.isEmpty())
        return 0;
    const Palettes::Imported tokens = Palettes::readTokens(Palettes::write(Palettes::Format::Tokens, list.entries, QStringLiteral("list"), std::nullopt));
    require(rows(tokens) == rows(list.entries, Ends::NoSpaces), "design tokens keep codes and names");
    return 0;
}
