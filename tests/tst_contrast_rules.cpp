#include "color_code.h"
#include "color_formats.h"
#include "color_spaces.h"
#include "color_vision.h"
#include "contrast.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>

using ColorSpaces::Coords;

namespace {

// The sanitizer build checks memory, not numbers: it tries a sample of the random pairs.
#if defined(__SANITIZE_ADDRESS__)
constexpr int randomPairs = 2000;
#else
constexpr int randomPairs = 100000;
#endif

Coords oklab(QRgb color)
{
    return ColorSpaces::fromRgb(color, ColorSpaces::Space::Oklab);
}

// The color the search meets at a lightness, for a color of that chroma and hue.
QRgb alongTheSearch(double lightness, const Coords &lab)
{
    const double chroma = std::hypot(lab[1], lab[2]);
    return ColorSpaces::rgbOfLinear(ColorSpaces::linearWithinGamut(lightness, chroma, chroma > 0 ? lab[1] / chroma : 1,
                                                                   chroma > 0 ? lab[2] / chroma : 0));
}

} // namespace

class TestContrastRules : public QObject
{
    Q_OBJECT

private slots:
    // Pairs checked by hand: a separate implementation that walks lightness in steps of 0.0001
    // from the color outward and takes the first color that passes on each side.
    void nearestPassing_data()
    {
        QTest::addColumn<QRgb>("color");
        QTest::addColumn<QRgb>("against");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<QRgb>("nearest"); // 0xff000000: none
        const QRgb none = 0xff000000;
        QTest::newRow("grey on white, AA: one step darker") << QRgb(0xff777777) << QRgb(0xffffffff) << 4.5 << QRgb(0xff767676);
        QTest::newRow("mid grey on white, AA") << QRgb(0xff808080) << QRgb(0xffffffff) << 4.5 << QRgb(0xff767676);
        QTest::newRow("AAA against a mid grey: none") << QRgb(0xff808080) << QRgb(0xff808080) << 7.0 << none;
        QTest::newRow("blue on black, AA: lighter") << QRgb(0xff0000ff) << QRgb(0xff000000) << 4.5 << QRgb(0xff2c68ff);
        QTest::newRow("Tailwind blue-500 on white, AA") << QRgb(0xff3b82f6) << QRgb(0xffffffff) << 4.5 << QRgb(0xff2c72e5);
        // The walk in steps meets 0352c2 first; 0452c2 passes too and is 0.0001 nearer.
        QTest::newRow("Tailwind blue-500 on white, AAA") << QRgb(0xff3b82f6) << QRgb(0xffffffff) << 7.0 << QRgb(0xff0452c2);
        QTest::newRow("red on white, AA") << QRgb(0xffff0000) << QRgb(0xffffffff) << 4.5 << QRgb(0xffee0000);
        QTest::newRow("yellow on white, AA: far darker") << QRgb(0xffffcc00) << QRgb(0xffffffff) << 4.5 << QRgb(0xff917300);
        QTest::newRow("green on black, AAA") << QRgb(0xff00a000) << QRgb(0xff000000) << 7.0 << QRgb(0xff21ad1d);
        QTest::newRow("dodgerblue on white, AA") << QRgb(0xff1e90ff) << QRgb(0xffffffff) << 4.5 << QRgb(0xff0077db);
        QTest::newRow("passes already: itself") << QRgb(0xffff69b4) << QRgb(0xff000000) << 7.0 << QRgb(0xffff69b4);
        QTest::newRow("against itself") << QRgb(0xffc0ffc0) << QRgb(0xffc0ffc0) << 4.5 << QRgb(0xff3f7942);
    }

    void nearestPassing()
    {
        QFETCH(QRgb, color);
        QFETCH(QRgb, against);
        QFETCH(double, minimum);
        QFETCH(QRgb, nearest);
        const std::optional<QRgb> found = Contrast::nearestPassing(color, against, minimum);
        if (nearest == 0xff000000) {
            QCOMPARE(found, std::nullopt);
            return;
        }
        QVERIFY(found);
        QCOMPARE(ColorCode::fromRgb(*found), ColorCode::fromRgb(nearest));
        QVERIFY(Contrast::ratio(*found, against) >= minimum);
    }

    // Over random pairs: what is found passes, and along the search nothing that passes is
    // nearer by more than a just-noticeable difference (deltaEOK 0.02); nothing is found only
    // where neither white nor black passes. Any color nearer than the one found lies within that
    // distance in lightness, on either side. (Luminance does not grow with lightness everywhere:
    // at the corners of the gamut, a blue whose chroma the gamut cuts is brighter a little lower
    // down, so thin bands of lightness pass short of the first one the search meets; the worst
    // seen is 0.016.)
    void nearestPassingOverRandomPairs()
    {
        constexpr double justNoticeable = 0.02;
        QRandomGenerator random(20261225);
        for (int i = 0; i < randomPairs; ++i) {
            const QRgb color = random.generate() | 0xff000000u;
            const QRgb against = random.generate() | 0xff000000u;
            const double minimum = i % 2 ? Contrast::aaRatio : Contrast::aaaRatio;
            const std::optional<QRgb> found = Contrast::nearestPassing(color, against, minimum);
            const bool anyPasses = Contrast::ratio(0xffffffff, against) >= minimum || Contrast::ratio(0xff000000, against) >= minimum;
            QCOMPARE(found.has_value(), anyPasses);
            if (!found)
                continue;
            QVERIFY(Contrast::ratio(*found, against) >= minimum);
            if (*found == color)
                continue;
            const Coords lab = oklab(color);
            const double distance = ColorSpaces::deltaEok(lab, oklab(*found));
            for (const double direction : {1.0, -1.0}) {
                for (int step = 1; step < 40; ++step) {
                    const double lightness = lab[0] + direction * distance * step / 40;
                    if (lightness < 0 || lightness > 1)
                        break;
                    const QRgb candidate = alongTheSearch(lightness, lab);
                    if (ColorSpaces::deltaEok(lab, oklab(candidate)) < distance - justNoticeable
                        && Contrast::ratio(candidate, against) >= minimum)
                        QFAIL(qPrintable(QStringLiteral("%1 against %2 at %3: %4 found, %5 nearer")
                                             .arg(ColorCode::fromRgb(color), ColorCode::fromRgb(against))
                                             .arg(minimum)
                                             .arg(ColorCode::fromRgb(*found), ColorCode::fromRgb(candidate))));
                }
            }
        }
    }

    // The matrices at work: the primaries as each deficiency sees them (worked out by hand from
    // the published matrices: linear sRGB through the matrix, clipped, encoded, rounded), and
    // what every simulation keeps.
    void simulation_data()
    {
        QTest::addColumn<int>("deficiency");
        QTest::addColumn<QRgb>("color");
        QTest::addColumn<QRgb>("seen");
        using ColorVision::Deficiency;
        QTest::newRow("none") << int(Deficiency::None) << QRgb(0xff12ab34) << QRgb(0xff12ab34);
        QTest::newRow("protanopia, red") << int(Deficiency::Protanopia) << QRgb(0xffff0000) << QRgb(0xff6d5f00);
        QTest::newRow("protanopia, green") << int(Deficiency::Protanopia) << QRgb(0xff00ff00) << QRgb(0xffffe500);
        QTest::newRow("deuteranopia, red") << int(Deficiency::Deuteranopia) << QRgb(0xffff0000) << QRgb(0xffa39000);
        QTest::newRow("deuteranopia, green") << int(Deficiency::Deuteranopia) << QRgb(0xff00ff00) << QRgb(0xffefd63a);
        QTest::newRow("tritanopia, blue") << int(Deficiency::Tritanopia) << QRgb(0xff0000ff) << QRgb(0xff006b96);
        QTest::newRow("tritanopia, red") << int(Deficiency::Tritanopia) << QRgb(0xffff0000) << QRgb(0xffff000f);
        QTest::newRow("achromatopsia, red") << int(Deficiency::Achromatopsia) << QRgb(0xffff0000) << QRgb(0xff7f7f7f);
        QTest::newRow("achromatopsia, blue") << int(Deficiency::Achromatopsia) << QRgb(0xff0000ff) << QRgb(0xff4c4c4c);
    }

    void simulation()
    {
        QFETCH(int, deficiency);
        QFETCH(QRgb, color);
        QFETCH(QRgb, seen);
        QCOMPARE(ColorCode::fromRgb(ColorVision::simulate(color, ColorVision::Deficiency(deficiency))),
                 ColorCode::fromRgb(seen));
    }

    // White, black and every grey stay as they are under the three dichromacies (each matrix row
    // sums to 1); achromatopsia keeps a color's luminance.
    void simulationKeepsTheGreys()
    {
        using ColorVision::Deficiency;
        for (const Deficiency deficiency : ColorVision::allDeficiencies) {
            for (int v = 0; v < 256; ++v) {
                const QRgb grey = qRgb(v, v, v);
                QCOMPARE(ColorCode::fromRgb(ColorVision::simulate(grey, deficiency)), ColorCode::fromRgb(grey));
            }
        }
        QRandomGenerator random(7);
        for (int i = 0; i < 1000; ++i) {
            const QRgb color = random.generate() | 0xff000000u;
            const QRgb seen = ColorVision::simulate(color, Deficiency::Achromatopsia);
            QCOMPARE(qRed(seen), qGreen(seen));
            QCOMPARE(qGreen(seen), qBlue(seen));
            QVERIFY(std::abs(Contrast::luminance(seen) - Contrast::luminance(color)) < 0.005);
        }
    }

    void nearestName_data()
    {
        QTest::addColumn<QRgb>("color");
        QTest::addColumn<QString>("name");
        QTest::newRow("exact") << QRgb(0xff008080) << "teal";
        QTest::newRow("two names: the first") << QRgb(0xff00ffff) << "aqua";
        QTest::newRow("near teal") << QRgb(0xff007f7f) << "teal";
        QTest::newRow("near rebeccapurple") << QRgb(0xff663398) << "rebeccapurple";
        QTest::newRow("near white") << QRgb(0xfffefefe) << "white";
    }

    void nearestName()
    {
        QFETCH(QRgb, color);
        QFETCH(QString, name);
        QCOMPARE(ColorFormats::nearestCssName(color), name);
    }
};

QTEST_MAIN(TestContrastRules)
#include "tst_contrast_rules.moc"
