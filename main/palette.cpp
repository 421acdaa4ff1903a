/*
 * Builds a palette by counting red, green and blue up in equal steps and handing each code to a
 * sink, which can end the run early by returning false.
 */
#include "palette.h"

#include "module1.h"
#include "color_list.h"

QStringList paletteSteps()
{
    // 128 reaches only 0 and 128 in each channel, so 8 colors; 127 reaches 0, 127 and 254, so 27.
    return {QStringLiteral("255"), QStringLiteral("128"), QStringLiteral("127"), QStringLiteral("112"),
            QStringLiteral("96"),  QStringLiteral("80"),  QStringLiteral("64"),  QStringLiteral("60"),
            QStringLiteral("56"),  QStringLiteral("52"),  QStringLiteral("48"),  QStringLiteral("44"),
            QStringLiteral("40"),  QStringLiteral("36"),  QStringLiteral("32")};
}

// A step of 0 would leave blue at 0 and repeat the same code.
void generatePalette(int step, ColorSink &sink)
{
    // One buffer serves all three loops, each overwriting its own two digits.
    QString code(6, QLatin1Char('0'));
    for (int red = 0; red <= 255; red += step) {
        const QString redText = Module1::HexByte(red);
        code.replace(0, 2, redText);
        for (int green = 0; green <= 255; green += step) {
            const QString greenText = Module1::HexByte(green);
            code.replace(2, 2, greenText);
            for (int blue = 0; blue <= 255; blue += step) {
                code.replace(4, 2, Module1::HexByte(blue));
                if (Module1::IsColorCode(code) && !sink.appendColor(code, QStringView()))
                    return;
            }
        }
    }
}
