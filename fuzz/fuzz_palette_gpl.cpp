// The GIMP palette reader on any bytes: what it makes reads back through the color list reader,
// and the import straight into color list lines gives the very lines of the reader's result.
#include "palette_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = inputBytes(data, size);
    const Palettes::Imported imported = Palettes::readGpl(bytes);
    checkImported(imported);
    for (const bool columnsAsComment : {false, true}) {
        const Palettes::ListText listed = Palettes::readAsColorList(QStringLiteral("x.gpl"), bytes, QStringLiteral("source"), columnsAsComment);
        require(listed.refusal == imported.refusal && listed.leftOut == imported.leftOut, "the same lines left out");
        if (imported.refusal.isEmpty()) {
            require(listed.text == Palettes::colorListText(imported, QStringLiteral("source"), columnsAsComment).toUtf8(),
                    "the same color list lines");
            require(listed.colors == std::count_if(imported.lines.cbegin(), imported.lines.cend(),
                                                   [](const Palettes::Line &line) { return !line.comment; }),
                    "the same colors counted");
        }
    }
    return 0;
}
