/*
 * Checks the scales that ColorScales builds around a given color, in 11 or 12 steps, and the text
 * written from one. Each row of scales_data() gives a color, the kind of scale and the step that
 * must hold that color unchanged. scales() then compares the step names, the color at its own
 * step, and the lightness and hue from step to step. Those measurements go through oklch(), while
 * text() checks the lines written for one named scale.
 */
#include "color_code.h"
#include "color_formats.h"
#include "color_scales.h"
#include "color_spaces.h"

#include <QTest>

#include <cmath>

namespace {

// Works out chroma and hue from Oklab coordinates instead of asking for Oklch. A grey therefore
// gets a finite hue from atan2, not NaN, and hues lie between -180 and 180 degrees.
ColorSpaces::Coords oklch(QRgb color)
{
    const ColorSpaces::Coords lab = ColorSpaces::fromRgb(color, ColorSpaces::Space::Oklab);
    return {lab[0], std::hypot(lab[1], lab[2]), std::atan2(lab[2], lab[1]) * 180 / M_PI};
}

} // namespace

class TestColorScales : public QObject
{
    Q_OBJECT

private slots:
    // Light to dark, the color itself at the step nearest its lightness, its hue kept where a
    // step has chroma enough to carry one; a grey gives greys.
    void scales_data()
    {
        QTest::addColumn<QRgb>("color");
        QTest::addColumn<bool>("twelve");
        QTest::addColumn<QString>("own"); // the step the color takes
        QTest::newRow("Tailwind blue-500, 11 steps") << QRgb(0xff3b82f6) << false << "500";
        QTest::newRow("a light pink, 11 steps") << QRgb(0xffffc0cb) << false << "200";
        QTest::newRow("navy, 11 steps") << QRgb(0xff000080) << false << "950";
        QTest::newRow("mid grey, 11 steps") << QRgb(0xff808080) << false << "500";
        QTest::newRow("Tailwind blue-500, 12 steps") << QRgb(0xff3b82f6) << true << "9";
        QTest::newRow("yellow, 12 steps") << QRgb(0xffffff00) << true << "2"; // lightness 0.968
    }

    void scales()
    {
        QFETCH(QRgb, color);
        QFETCH(bool, twelve);
        QFETCH(QString, own);
        const QList<ColorScales::Step> steps = twelve ? ColorScales::twelveSteps(color) : ColorScales::elevenSteps(color);
        const QStringList names = twelve ? QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("12")}
                                         : QStringList{QStringLiteral("50"), QStringLiteral("100"), QStringLiteral("200"), QStringLiteral("300"), QStringLiteral("400"), QStringLiteral("500"), QStringLiteral("600"), QStringLiteral("700"), QStringLiteral("800"), QStringLiteral("900"), QStringLiteral("950")};
        QStringList got;
        for (const ColorScales::Step &step : steps)
            got << step.name;
        QCOMPARE(got, names);
        // The own step of each row is among the names just compared, and a failed QCOMPARE returns
        // from the function, so the iterator can be dereferenced below.
        const auto ownStep = std::find_if(steps.begin(), steps.end(), [&](const ColorScales::Step &s) { return s.name == own; });
        QCOMPARE(ColorCode::fromRgb(ownStep->color), ColorCode::fromRgb(color));
        const ColorSpaces::Coords base = oklch(color);
        for (qsizetype i = 0; i < steps.size(); ++i) {
            const ColorSpaces::Coords step = oklch(steps[i].color);
            if (i > 0)
                QVERIFY2(step[0] < oklch(steps[i - 1].color)[0], qPrintable(steps[i].name));
            // std::remainder folds the hue difference into -180 to 180, so hues of 179 and -179
            // count as 2 degrees apart, not 358.
            if (base[1] < 0.02)
                QVERIFY2(step[1] < 0.005, qPrintable(steps[i].name)); // greys stay grey
            else if (step[1] > 0.03)
                QVERIFY2(std::abs(std::remainder(step[2] - base[2], 360.0)) < 4, qPrintable(steps[i].name));
        }
    }

    void text()
    {
        const QList<ColorScales::Step> steps = ColorScales::elevenSteps(0xff3b82f6);
        // The comment line takes index 0, so the nth step stands at index n: 500, the sixth name,
        // is at 6.
        const QStringList lines = ColorScales::scaleText(0xff3b82f6, steps, QStringLiteral("royalblue")).split(u'\n');
        QCOMPARE(lines.size(), 13); // the comment, 11 steps, and the last line feed
        QCOMPARE(lines.at(0), QStringLiteral("# A scale of 3b82f6 in OKLCH, its hue kept, 3b82f6 itself at 500"));
        QCOMPARE(lines.at(6), QStringLiteral("3b82f6 royalblue-500"));
        QVERIFY(lines.at(1).endsWith(QStringLiteral(" royalblue-50")));
        QCOMPARE(lines.at(12), QString());
    }
};

QTEST_APPLESS_MAIN(TestColorScales)
#include "tst_color_scales.moc"
