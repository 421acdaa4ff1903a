// Any bytes as a color list, written as Adobe Swatch Exchange and read back: the same codes and
// names; a color written in lab(), lch(), oklab() or oklch() comes back as a LAB swatch, its
// name without the written value and then lab() of the same color (to a unit a channel, as the
// file keeps 32-bit numbers), unless Lab cannot hold it.
#include "round_trip_check.h"

#include "css_color.h"
#include "written_value.h"

#include <cstdlib>

namespace {

bool isLabFamily(QStringView written)
{
    const std::optional<CssColor::InSpace> color = written.isEmpty() ? std::nullopt : CssColor::inSpace(written);
    using ColorSpaces::Space;
    return color && (color->space == Space::Lab || color->space == Space::Lch || color->space == Space::Oklab || color->space == Space::Oklch);
}

bool near(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= 1 && std::abs(qGreen(a) - qGreen(b)) <= 1 && std::abs(qBlue(a) - qBlue(b)) <= 1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const Palettes::ListColors list = listOf(data, size);
    if (list.entries.isEmpty())
        return 0;
    const Palettes::Imported ase = Palettes::readAse(Palettes::write(Palettes::Format::Ase, list.entries, QString(), std::nullopt));
    const QStringList expected = rows(list.entries, Ends::Kept);
    const QStringList back = rows(ase);
    require(back.size() == expected.size(), "an ASE file keeps every color");
    for (qsizetype n = 0; n < back.size(); ++n) {
        const Palettes::Entry &entry = list.entries[n];
        const WrittenValue::Described was = WrittenValue::split(entry.description, entry.color);
        if (!isLabFamily(was.written)) {
            require(back[n] == expected[n], "an ASE file keeps codes and names");
            continue;
        }
        // One that Lab cannot hold goes out as RGB, whole.
        const Palettes::Line &line = ase.lines[n];
        const WrittenValue::Described now = WrittenValue::split(line.text, line.color);
        require(back[n] == expected[n] || (now.written.startsWith(u"lab(") && now.name == standIns(was.name.toString()) && near(line.color, entry.color)),
                "an ASE file keeps a Lab color as lab() of the same color");
    }
    return 0;
}
