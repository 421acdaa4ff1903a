#pragma once

#include "color_code.h"
#include "fuzz_check.h"

#include "color_formats.h"
#include "color_list.h"
#include "palette_formats.h"

#include <QStringList>

// The color list reader's view of a text: "code|description" a color.
struct ReadBack : ColorSink
{
    QStringList rows;
    bool appendColor(QStringView code, QStringView description) override
    {
        rows << code.toString() + u'|' + description.toString();
        return true;
    }
};

// What a reader made: every color line reads back through the list reader to its own code and
// description, every comment stays a comment, and a refused file gives nothing.
inline void checkImported(const Palettes::Imported &imported)
{
    if (!imported.refusal.isEmpty()) {
        require(imported.lines.isEmpty(), "a refused file gives no lines");
        return;
    }
    require(!imported.columns || (*imported.columns >= 1 && *imported.columns <= 32), "columns 1 to 32 or none");
    QStringList expected;
    for (const Palettes::Line &line : imported.lines) {
        if (!line.comment)
            expected << ColorCode::fromRgb(line.color) + u'|' + line.text;
    }
    ReadBack back;
    const ColorListRead read = readColorList(Palettes::colorListText(imported, QStringLiteral("source")), back);
    require(back.rows == expected, "every color line reads back to its code and description");
    require(read.columns == imported.columns, "the column line reads back");
}
