/*
 * Walks the RGB cube in even steps, blue fastest, passing each code to a sink that can end the
 * walk.
 */
#include "color_cube.h"

#include "color_code.h"
#include "color_list.h"

namespace ColorCube {

QList<int> steps()
{
    return {255, 128, 127, 112, 96, 80, 64, 60, 56, 52, 48, 44, 40, 36, 32};
}

void generate(int step, ColorSink &sink)
{
    QString code(6, QLatin1Char('0'));
    // The step must be positive. 255 is reached only where the step divides it: 127 gives 0, 127,
    // 254.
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
