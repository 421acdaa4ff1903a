#pragma once

#include <QRgb>
#include <QString>

// Colors as eyes with a color-vision deficiency see them: the dichromacies by the matrices of
// Machado, Oliveira and Fernandes (2009) at severity 1, applied in linear sRGB; achromatopsia
// as the color's luminance.
namespace ColorVision {

enum class Deficiency { None, Protanopia, Deuteranopia, Tritanopia, Achromatopsia };
inline constexpr Deficiency allDeficiencies[] = {Deficiency::None, Deficiency::Protanopia, Deficiency::Deuteranopia,
                                                 Deficiency::Tritanopia, Deficiency::Achromatopsia};

// The color as seen, in 8 bits; the color itself for None.
QRgb simulate(QRgb color, Deficiency deficiency);
// "None", "Protanopia", "Deuteranopia", "Tritanopia", "Achromatopsia".
QString name(Deficiency deficiency);

} // namespace ColorVision
