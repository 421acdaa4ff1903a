// Color spaces, gamut mapping and the CSS color syntax, against the values CSS Color 4 and the
// palettes built on it publish, and against pairs worked out by hand from its formulas.
#include "color_code.h"
#include "color_formats.h"
#include "color_spaces.h"
#include "css_color.h"

#include <QTest>

#include <cmath>

using ColorSpaces::Coords;
using ColorSpaces::Space;

// Lets QTest::addColumn and QFETCH carry a Space in a QVariant. The macro specializes a Qt
// template, so it has to stand at global scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(ColorSpaces::Space)

namespace {

// everySpaceComesBack() walks this list, so a space added to the enum gets its round trip tested
// only once it is entered here too.
constexpr Space allSpaces[] = {Space::Srgb,  Space::SrgbLinear, Space::DisplayP3, Space::A98Rgb, Space::ProphotoRgb,
                               Space::Rec2020, Space::XyzD65,   Space::XyzD50,    Space::Lab,    Space::Lch,
                               Space::Oklab, Space::Oklch,      Space::Hsl,       Space::Hwb};

// One absolute tolerance serves all three components, whatever their scale. Hues are compared as
// plain numbers without wrapping, so 359.9 and 0.1 are far apart and an expected hue must be
// written in the range the conversion returns.
bool near(const Coords &a, const Coords &b, double tolerance)
{
    for (int k = 0; k < 3; ++k) {
        if (std::abs(a[size_t(k)] - b[size_t(k)]) > tolerance)
            return false;
    }
    return true;
}

// Used in failure messages; ten significant digits still show a miss of 1e-9 in a component below
// 1.
QString text(const Coords &c)
{
    return QStringLiteral("%1 %2 %3").arg(c[0], 0, 'g', 10).arg(c[1], 0, 'g', 10).arg(c[2], 0, 'g', 10);
}

} // namespace

// The tests go from plain conversions to mapping into 8-bit sRGB, then to parsing CSS text and
// reading copied text back. A slot with a _data twin runs once per row, and a failed check ends
// only that row.
class TestColorSpaces : public QObject
{
    Q_OBJECT

private slots:
    // The tolerance belongs to the row because the expected values differ in precision: rounded
    // decimals need about 1e-4, while results of simple arithmetic are held to 1e-12. In the first
    // row, chroma is the root of 39.3825² + 20.0664² = 1953.64, which is 44.2, and the hue is the
    // angle whose tangent is 20.0664 / 39.3825, which is 27 degrees.
    void publishedValues_data()
    {
        QTest::addColumn<Space>("from");
        QTest::addColumn<Coords>("coords");
        QTest::addColumn<Space>("to");
        QTest::addColumn<Coords>("expected");
        QTest::addColumn<double>("tolerance");
        // Pairs of CSS Color 4's lab() and lch() examples.
        QTest::newRow("lab example 1") << Space::Lab << Coords {29.2345, 39.3825, 20.0664} << Space::Lch
                                       << Coords {29.2345, 44.2, 27} << 0.001;
        QTest::newRow("lab example 2") << Space::Lab << Coords {52.2345, 40.1645, 59.9971} << Space::Lch
                                       << Coords {52.2345, 72.2, 56.2} << 0.001;
        QTest::newRow("lab example 3") << Space::Lab << Coords {60.2345, -5.3654, 58.956} << Space::Lch
                                       << Coords {60.2345, 59.2, 95.2} << 0.001;
        QTest::newRow("lab example 4") << Space::Lab << Coords {62.2345, -34.9638, 47.7721} << Space::Lch
                                       << Coords {62.2345, 59.2, 126.2} << 0.001;
        // Both a and b are negative here, so atan2 gives about -101.8 degrees; the expected 258.2
        // is that plus 360. This row fixes the range of hues as counted up from 0, not as signed
        // angles.
        QTest::newRow("lab example 5") << Space::Lab << Coords {67.5345, -8.6911, -41.6019} << Space::Lch
                                       << Coords {67.5345, 42.5, 258.2} << 0.001;
        // The examples in sRGB, as CSS Color 4 gives them.
        QTest::newRow("lch example 1 in sRGB") << Space::Lch << Coords {29.2345, 44.2, 27} << Space::Srgb
                                               << Coords {0.4906, 0.1387, 0.1590} << 0.0001;
        QTest::newRow("lch example 2 in sRGB") << Space::Lch << Coords {52.2345, 72.2, 56.2} << Space::Srgb
                                               << Coords {0.7761, 0.3634, 0.0245} << 0.0002;
        QTest::newRow("lch example 3 in sRGB") << Space::Lch << Coords {60.2345, 59.2, 95.2} << Space::Srgb
                                               << Coords {0.6165, 0.5751, 0.0928} << 0.0001;
        // sRGB red in the other spaces, as CSS Color 4 and its sample code give it.
        QTest::newRow("red in OKLab") << Space::Srgb << Coords {1, 0, 0} << Space::Oklab
                                      << Coords {0.627955, 0.224863, 0.125846} << 1e-6;
        QTest::newRow("red in OKLCH") << Space::Srgb << Coords {1, 0, 0} << Space::Oklch
                                      << Coords {0.627955, 0.257683, 29.2339} << 1e-4;
        QTest::newRow("red in Lab") << Space::Srgb << Coords {1, 0, 0} << Space::Lab
                                    << Coords {54.2905, 80.8049, 69.8910} << 1e-4;
        QTest::newRow("red in display-p3") << Space::Srgb << Coords {1, 0, 0} << Space::DisplayP3
                                           << Coords {0.9175, 0.2003, 0.1386} << 1e-4;
        QTest::newRow("red in rec2020") << Space::Srgb << Coords {1, 0, 0} << Space::Rec2020
                                        << Coords {0.82346, 0.32843, 0.18034} << 2e-5;
        // By hand: the whites of the two illuminants, and hwb() from its definition.
        QTest::newRow("white in OKLab") << Space::Srgb << Coords {1, 1, 1} << Space::Oklab << Coords {1, 0, 0} << 1e-7;
        QTest::newRow("white in Lab") << Space::Srgb << Coords {1, 1, 1} << Space::Lab << Coords {100, 0, 0} << 1e-4;
        // The white point's chromaticity x, y becomes XYZ as x/y, 1, (1 - x - y)/y, here about
        // 0.95046, 1, 1.08906. The "xyz white" row of cssSyntax_data() uses the same numbers.
        QTest::newRow("D65 white") << Space::Srgb << Coords {1, 1, 1} << Space::XyzD65
                                   << Coords {0.3127 / 0.3290, 1, (1 - 0.3127 - 0.3290) / 0.3290} << 1e-9;
        // sRGB's white is D65, yet it must arrive as the D50 white, about 0.9643, 1, 0.8251, so
        // the conversion has to adapt between the two illuminants.
        QTest::newRow("D50 white") << Space::Srgb << Coords {1, 1, 1} << Space::XyzD50
                                   << Coords {0.3457 / 0.3585, 1, (1 - 0.3457 - 0.3585) / 0.3585} << 1e-6;
        // The pure hue is scaled by what white and black leave, 1 - 0.25 - 0.25 = 0.5, and the
        // white is added: green gives 0.5 + 0.25 = 0.75, red and blue 0.25.
        QTest::newRow("hwb a quarter white and black") << Space::Hwb << Coords {120, 25, 25} << Space::Srgb
                                                       << Coords {0.25, 0.75, 0.25} << 1e-12;
        // White and black add up to 120%, so they are scaled back to 100% and nothing is left of
        // the hue: the grey is 60 / 120 = 0.5.
        QTest::newRow("hwb white and black past 100%") << Space::Hwb << Coords {0, 60, 60} << Space::Srgb
                                                       << Coords {0.5, 0.5, 0.5} << 1e-12;
        QTest::newRow("hsl cyan") << Space::Hsl << Coords {180, 100, 50} << Space::Srgb << Coords {0, 1, 1} << 1e-12;
        // The sRGB transfer curve gives ((0.5 + 0.055) / 1.055)^2.4 = 0.214041.
        QTest::newRow("linear mid grey") << Space::Srgb << Coords {0.5, 0.5, 0.5} << Space::SrgbLinear
                                         << Coords {0.214041, 0.214041, 0.214041} << 1e-6;
    }

    void publishedValues()
    {
        QFETCH(Space, from);
        QFETCH(Coords, coords);
        QFETCH(Space, to);
        QFETCH(Coords, expected);
        QFETCH(double, tolerance);
        const Coords actual = ColorSpaces::convert(from, to, coords);
        QVERIFY2(near(actual, expected, tolerance), qPrintable(text(actual)));
    }

    // Each pair of matrices is one matrix and its inverse: a wrong digit in either shows here.
    void everySpaceComesBack()
    {
        // All samples lie inside sRGB, and none is grey: a grey has a NaN hue in the polar spaces,
        // which greysHaveNoHue() covers.
        const Coords samples[] = {{1, 0, 0}, {0.2, 0.7, 0.4}, {0.9, 0.85, 0.1}, {0.05, 0.1, 0.95}};
        for (const Space space : allSpaces) {
            for (const Coords &srgb : samples) {
                const Coords there = ColorSpaces::convert(Space::Srgb, space, srgb);
                const Coords back = ColorSpaces::convert(space, Space::Srgb, there);
                // The number that opens the message is the enum value of the space, not its
                // position in allSpaces.
                QVERIFY2(near(back, srgb, 1e-9), qPrintable(QString::number(int(space)) + u' ' + text(back)));
            }
        }
    }

    void greysHaveNoHue()
    {
        for (const Space space : {Space::Lch, Space::Oklch, Space::Hsl, Space::Hwb}) {
            const Coords grey = ColorSpaces::convert(Space::Srgb, space, {0.5, 0.5, 0.5});
            // hueIndex() is needed because the hue comes last in Lch and Oklch but first in Hsl
            // and Hwb.
            QVERIFY(std::isnan(grey[size_t(ColorSpaces::hueIndex(space))]));
        }
    }

    void gamutMapping_data()
    {
        QTest::addColumn<Space>("space");
        QTest::addColumn<Coords>("coords");
        QTest::addColumn<uint>("expected");
        QTest::addColumn<bool>("outside");
        // Tailwind CSS 4 gives these hex fallbacks for its oklch() colors.
        QTest::newRow("tailwind red-500") << Space::Oklch << Coords {0.637, 0.237, 25.331} << 0xfffb2c36u << false;
        QTest::newRow("tailwind blue-500") << Space::Oklch << Coords {0.623, 0.214, 259.815} << 0xff2b7fffu << true;
        QTest::newRow("tailwind green-500") << Space::Oklch << Coords {0.723, 0.219, 149.579} << 0xff00c950u << true;
        // At either end of the lightness range the chroma of 0.3 has to vanish entirely: this row
        // must give pure white and the next pure black, both still reported as outside.
        QTest::newRow("lightness 100% is white") << Space::Oklch << Coords {1, 0.3, 30} << 0xffffffffu << true;
        QTest::newRow("lightness 0 is black") << Space::Oklch << Coords {0, 0.3, 30} << 0xff000000u << true;
        // Channels round to the nearest of 255 steps, halves upwards: 0.5 gives 127.5 and so 0x80,
        // 0.25 gives 63.75 and so 0x40.
        QTest::newRow("inside is only rounded") << Space::Srgb << Coords {0.5, 0.25, 1} << 0xff8040ffu << false;
        // An excess of a thousandth is within the allowance for rounding: the color becomes white
        // without being reported as outside.
        QTest::newRow("a grey just past white") << Space::Srgb << Coords {1.001, 1.001, 1.001} << 0xffffffffu << false;
    }

    void gamutMapping()
    {
        QFETCH(Space, space);
        QFETCH(Coords, coords);
        QFETCH(uint, expected);
        QFETCH(bool, outside);
        const ColorSpaces::Mapped mapped = ColorSpaces::toRgb(space, coords);
        // Comparing codes instead of numbers makes a failure print readable color text.
        QCOMPARE(ColorCode::fromRgb(mapped.rgb), ColorCode::fromRgb(expected));
        QCOMPARE(mapped.outside, outside);
    }

    // Mapping lowers chroma and keeps lightness, where clipping alone would brighten a green far
    // outside the gamut.
    void mappingKeepsTheLightness()
    {
        const Coords origin {0.7, 0.4, 145};
        const Coords mapped = ColorSpaces::fromRgb(ColorSpaces::toRgb(Space::Oklch, origin).rgb, Space::Oklch);
        // This takes the same color to sRGB without gamut mapping, leaving it to rgbOfSrgb() to
        // fit the channels into 8 bits.
        const Coords clipped = ColorSpaces::fromRgb(
            ColorSpaces::rgbOfSrgb(ColorSpaces::convert(Space::Oklch, Space::Srgb, origin)), Space::Oklch);
        QVERIFY(std::abs(mapped[0] - 0.7) < 0.01);
        // Keeps the sample meaningful: if clipping held the lightness too, the check above would
        // pass without any mapping. The clipped color must be off by more than four times what the
        // mapped one is allowed.
        QVERIFY(std::abs(clipped[0] - 0.7) > 0.04);
    }

    void cssSyntax_data()
    {
        QTest::addColumn<QString>("css");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<uint>("rgb");
        QTest::addColumn<double>("alpha");
        QTest::addColumn<bool>("outside");
        // The rgb column is written with an opaque ff byte, as the expected alpha has its own
        // column. A row that sets outside has to pass alpha first, since both are default
        // arguments.
        const auto row = [](const char *name, const char *css, uint rgb, double alpha = 1, bool outside = false) {
            QTest::newRow(name) << QString::fromUtf8(css) << true << rgb << alpha << outside;
        };
        // The last three values only fill the columns; cssSyntax() returns before it fetches them.
        const auto invalid = [](const char *name, const char *css) {
            QTest::newRow(name) << QString::fromUtf8(css) << false << 0u << 1.0 << false;
        };
        row("legacy rgb", "rgb(255, 128, 0)", 0xffff8000);
        row("legacy percents", "rgb(100%, 50%, 0%)", 0xffff8000);
        row("modern rgb with alpha", "rgb(255 0 0 / 50%)", 0xffff0000, 0.5);
        row("rgba", "rgba(0,0,0,.5)", 0xff000000, 0.5);
        // 300 becomes 255 and -20 becomes 0, and unlike an oklch() color beyond the gamut, this is
        // not reported as outside.
        row("rgb clamps", "rgb(300 -20 0)", 0xffff0000);
        // The alpha byte 80 is 128 of 255, about 0.502, which the tolerance of 1e-9 tells apart
        // from 0.5.
        row("hex with alpha", "#ff000080", 0xffff0000, 128 / 255.0);
        row("short hex", "#0f8", 0xff00ff88);
        row("named", "RebeccaPurple", 0xff663399);
        row("transparent", "transparent", 0xff000000, 0);
        row("hsl degrees", "hsl(120deg 100% 50%)", 0xff00ff00);
        // Half a turn, 200 gradians and pi radians are all 180 degrees, so this row and the next
        // two give the same cyan.
        row("hsl turn", "hsl(0.5turn 100% 50%)", 0xff00ffff);
        row("hsl gradians", "hsl(200grad 100% 50%)", 0xff00ffff);
        row("hsl radians", "hsl(3.14159265rad 100% 50%)", 0xff00ffff);
        row("hsl numbers", "hsl(240 100 50)", 0xff0000ff);
        row("legacy hsla", "hsla(240, 100%, 50%, 0.25)", 0xff0000ff, 0.25);
        row("hwb", "hwb(120 25% 25%)", 0xff40bf40);
        row("lab example", "lab(29.2345% 39.3825 20.0664)", 0xff7d2329);
        row("lch example", "lch(29.2345% 44.2 27)", 0xff7d2329);
        // For a and b, 100% stands for 125: 64.64% is 80.8 and 55.91% is 69.89, the Lab
        // coordinates of sRGB red.
        row("lab percentages", "lab(54.29% 64.64% 55.91%)", 0xffff0000);
        row("oklch red", "oklch(62.8% 0.2577 29.23)", 0xffff0000);
        row("oklch number lightness", "oklch(0.628 0.2577 29.23)", 0xffff0000);
        row("oklab red", "oklab(62.8% 0.2249 0.1258)", 0xffff0000);
        // For chroma, 100% stands for 0.4, so 64.425% is the 0.2577 of the rows above.
        row("oklch chroma percent", "oklch(62.8% 64.425% 29.23)", 0xffff0000);
        row("none is zero", "oklch(none none none)", 0xff000000);
        row("tailwind red-500", "oklch(63.7% 0.237 25.331)", 0xfffb2c36);
        row("tailwind blue-500 outside", "oklch(62.3% 0.214 259.815)", 0xff2b7fff, 1, true);
        row("letter case", "OKLCH(62.3% 0.214 259.815DEG)", 0xff2b7fff, 1, true);
        row("display-p3 of red", "color(display-p3 0.9175 0.2003 0.1386)", 0xffff0000);
        // rec2020 as its transfer now is (sign(v) |v|^2.4), as colorjs.io 0.7.1 gives it.
        row("rec2020 a quarter", "color(rec2020 0.25 0.25 0.25)", 0xff353535);
        // The 2.4 power cancels against the one in sRGB's curve, leaving 1.055 * 0.5 - 0.055 =
        // 0.4725, times 255 is 120.49, so 0x78. The same sum gives 53.23 for a quarter and 187.74
        // for three quarters.
        row("rec2020 half", "color(rec2020 0.5 0.5 0.5)", 0xff787878);
        row("rec2020 three quarters", "color(rec2020 0.75 0.75 0.75)", 0xffbcbcbc);
        row("rec2020 white", "color(rec2020 1 1 1)", 0xffffffff);
        row("rec2020 of red", "color(rec2020 0.82346 0.32843 0.18034)", 0xffff0000);
        row("xyz white", "color(xyz-d65 0.95046 1 1.08906)", 0xffffffff);
        row("srgb percentages", "color(srgb 100% 50% 0%)", 0xffff8000);
        row("srgb-linear", "color(srgb-linear 0.2158605 0.2158605 0.2158605)", 0xff808080);
        row("comments inside", "rgb(/* r */ 255 0 /* b */ 0)", 0xffff0000);
        // color-mix(), worked out by hand: halves of 255 round up.
        row("mix halves", "color-mix(in srgb, red, blue)", 0xff800080);
        // Blue takes the remaining 70%: 0.3 * 255 = 76.5 rounds to 0x4d and 0.7 * 255 = 178.5 to
        // 0xb3.
        row("mix thirty percent", "color-mix(in srgb, red 30%, blue)", 0xff4d00b3);
        row("mix percent first", "color-mix(in srgb, 30% red, blue)", 0xff4d00b3);
        // The shares are scaled up to 50% each for the color, and their sum of 60% becomes the
        // alpha.
        row("mix sums below 100", "color-mix(in srgb, red 30%, blue 30%)", 0xff800080, 0.6);
        // Red is at hue 0 and blue at 240. The shorter way runs from 360 down to 240, with magenta
        // at 300 in the middle; the longer way in the next row passes green at 120.
        row("mix shorter hue", "color-mix(in hsl, red, blue)", 0xffff00ff);
        row("mix longer hue", "color-mix(in hsl longer hue, red, blue)", 0xff00ff00);
        // Components are weighted by alpha, so transparent, with none, does not darken the red and
        // only halves its alpha.
        row("mix with transparent", "color-mix(in srgb, red, transparent)", 0xffff0000, 0.5);
        // The inner mix must stay unrounded: blue is then 0.75 * 255 = 191.25, so 0xbf. Rounding
        // the inner blue to 128 first would give 191.5 and so 0xc0.
        row("mix nested", "color-mix(in srgb, color-mix(in srgb, red, blue), blue)", 0xff4000bf);
        invalid("mixed legacy units", "rgb(10%, 20, 30)");
        invalid("legacy none", "rgb(none, 0, 0)");
        invalid("four components", "rgb(1 2 3 4)");
        invalid("a variable", "rgb(var(--r) 0 0)");
        invalid("relative color", "oklch(from red l c h)");
        // Like the variable above, currentColor and light-dark() take their value from the page
        // around them, so the text alone names no color.
        invalid("current color", "currentColor");
        invalid("light-dark", "light-dark(#fff, #000)");
        invalid("an angle for lightness", "oklch(10deg 0.1 20)");
        invalid("unknown space", "color(cmyk 0 0 0)");
        invalid("mix without a space", "color-mix(red, blue)");
        // The shares add up to 0, so they cannot be scaled to 100%.
        invalid("mix of nothing", "color-mix(in srgb, red 0%, blue 0%)");
        invalid("mix above 100", "color-mix(in srgb, red 120%, blue)");
        invalid("unclosed", "oklch(50% 0.1 20");
        invalid("text after", "oklch(50% 0.1 20) x");
    }

    void cssSyntax()
    {
        QFETCH(QString, css);
        QFETCH(bool, valid);
        const std::optional<CssColor::Color> color = CssColor::color(css);
        QCOMPARE(color.has_value(), valid);
        // An expected refusal ends here, since there is no color to dereference below.
        if (!valid)
            return;
        QFETCH(uint, rgb);
        QFETCH(double, alpha);
        QFETCH(bool, outside);
        QCOMPARE(ColorCode::fromRgb(color->rgb), ColorCode::fromRgb(rgb));
        QVERIFY(std::abs(color->alpha - alpha) < 1e-9);
        QCOMPARE(color->outside, outside);
    }

    // A grey's hue says nothing, so mixing it in OKLCH takes the other color's hue.
    void mixingWithAGreyKeepsTheHue()
    {
        const auto mixed = [](const char *css) { return CssColor::color(QString::fromLatin1(css))->rgb; };
        // 264.052 is the hue of blue in OKLCH. Giving it to white explicitly must change nothing,
        // because white without a hue borrows it from blue.
        QCOMPARE(mixed("color-mix(in oklch, white, blue)"), mixed("color-mix(in oklch, oklch(100% 0 264.052), blue)"));
        // A hue that is written out counts even at zero chroma, so hue 0 pulls the mix away from
        // blue. Without this check, the one above would also pass if hues were ignored.
        QVERIFY(mixed("color-mix(in oklch, white, blue)") != mixed("color-mix(in oklch, oklch(100% 0 0), blue)"));
    }

    // The copy formats are read back by the code box, each to its own color, on a lattice of
    // the cube and its edges (tst_color_round_trip walks every color); hsl() in whole numbers
    // keeps only the nearest of them.
    void copiesReadBack()
    {
        for (const ColorFormats::Format format : ColorFormats::allFormats) {
            if (format == ColorFormats::Format::Hsl)
                continue;
            // The steps 51, 17 and 85 all divide 255, so each channel reaches both 0 and 255: 6 *
            // 16 * 4 = 384 colors for each format.
            for (int r = 0; r < 256; r += 51) {
                for (int g = 0; g < 256; g += 17) {
                    for (int b = 0; b < 256; b += 85) {
                        const QRgb color = qRgb(r, g, b);
                        const QString copied = ColorFormats::formatted(color, format);
                        // The Hex format goes through ColorCode::toRgb(), the others through
                        // parsePasted(), whose empty result for unreadable text never equals a
                        // color and so fails the check below.
                        const std::optional<QRgb> back = format == ColorFormats::Format::Hex
                                                             ? std::optional<QRgb>(ColorCode::toRgb(copied))
                                                             : ColorFormats::parsePasted(copied);
                        QVERIFY2(back == color, qPrintable(copied));
                    }
                }
            }
        }
    }
};

// Runs the tests without creating an application object, so nothing added here may depend on one.
// The moc include that follows is needed because the Q_OBJECT class is defined in a source file.
QTEST_APPLESS_MAIN(TestColorSpaces)
#include "tst_color_spaces.moc"
