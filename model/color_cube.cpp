/*
 * Reads a step from typed text and walks the color cube by it, rewriting two digits at a time in
 * one reused code and handing it to the sink until the sink refuses.
 */
#include "color_cube.h"

#include "color_code.h"
#include "color_list.h"
#include "conversions.h"

namespace ColorCube {

QList<int> steps()
{
    return {255, 128, 127, 112, 96, 80, 64, 60, 56, 52, 48, 44, 40, 36, 32};
}

std::optional<int> typedStep(const QString &answer)
{
    const std::optional<double> number = Conv::leadingNumber(answer);
    const std::optional<qint32> step = number ? Conv::realToInt32(*number) : std::nullopt;
    if (!step || *step < 16 || *step > 255)
        return std::nullopt;
    return *step;
}

void generate(int step, ColorSink &sink)
{
    QString code(6, QLatin1Char('0'));
    // The step must be positive or the loops never end; 127 visits 0, 127 and 254, giving 27
    // colors, while 128 visits 0 and 128, giving 8.
    for (int red = 0; red <= 255; red += step) {
        code.replace(0, 2, ColorCode::hexByte(red));
        for (int green = 0; green <= 255; green += step) {
            code.replace(2, 2, ColorCode::hexByte(green));
            for (int blue = 0; blue <= 255; blue += step) {
                code.replace(4, 2, ColorCode::hexByte(blue));
                if (!sink.appendColor(code, QStringView()))
                    return;
            }
        }
    }
}

} // namespace ColorCube
