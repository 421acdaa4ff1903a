#pragma once

#include <QStringList>

class ColorSink;

// The increments offered in the list, in their order.
QStringList paletteSteps();

// Every combination of red, green and blue from 0 by step while at most 255, ordered by red,
// then green, then blue; each code appended with an empty description. step is 16 to 255.
void generatePalette(int step, ColorSink &sink);
