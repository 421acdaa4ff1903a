#pragma once

#include <QRgb>
#include <QStringView>

// A color line's description may end with the CSS color the color was written as, before only
// this program's notes: "fb2c36 --color-red-500 oklch(63.7% 0.237 25.331)". That text is the
// color's written value where it is a functional form CSS Color 4 reads here (oklch(), lab(),
// color(), color-mix() …) or #rgba / #rrggbbaa with an alpha below 1, stands after a space or
// alone, and maps (gamut mapping, 8-bit rounding, alpha aside) to the line's own digits, with an
// alpha above 0; else it is text like any other. So a color list stays plain text, and digits
// edited by hand win.
namespace WrittenValue {

struct Described
{
    QStringView name;    // the description without its written value and notes
    QStringView written; // the written value, empty where there is none
    QStringView notes;   // the notes after them, empty where there are none
    double alpha = 1;    // the written value's alpha, below 1 where it gives one
    bool outside = false; // the written value lies outside sRGB
};

Described split(QStringView description, QRgb color);

} // namespace WrittenValue
