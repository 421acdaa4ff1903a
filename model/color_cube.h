#pragma once

#include <QList>
#include <QString>

#include <optional>

class ColorSink;

// Generated palettes: the cube of colors whose red, green and blue are multiples of a step.
namespace ColorCube {

// The steps offered in the step list, in their order.
QList<int> steps();

// A step typed in the step prompt: its leading number, as a whole number from 16 to 255;
// nullopt for anything else.
std::optional<int> typedStep(const QString &answer);

// Every combination of red, green and blue from 0 by step while at most 255, ordered by red,
// then green, then blue; each code appended with an empty description. step is 16 to 255.
void generate(int step, ColorSink &sink);

} // namespace ColorCube
