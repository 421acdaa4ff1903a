/*
 * Checks how a color is written out, read back from pasted text, named, compared for contrast and
 * described in full. Most tests run over tables whose rows hold a color and the exact text
 * expected, so a change of rounding, spacing or wording shows up here. Formatting and parsing are
 * checked against each other where a format keeps the whole color. The split of a description into
 * name, written value and notes is tested by itself first, then through colorDetails, which puts
 * such a value on its own line. The contrast tests cover the numbers, the levels and the choice of
 * a readable text color.
 */
#include "color_details.h"
#include "color_formats.h"
#include "contrast.h"
#include "written_value.h"

#include <QColor>
#include <QTest>

using ColorFormats::Format;

class TestColorFormats : public QObject
{
    Q_OBJECT

private slots:
    void formats_data()
    {
        // QTest stops the run if a value's type differs from its column's, hence the u suffix on
        // the colors below.
        QTest::addColumn<uint>("color");
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QString>("rgb");
        QTest::addColumn<QString>("hsl");
        // Lightness is (255 + 192) / 510 = 87.6 %, shown as 88 %.
        QTest::newRow("the default") << 0xffc0ffc0u << "c0ffc0" << "rgb(192, 255, 192)" << "hsl(120, 100%, 88%)";
        QTest::newRow("black") << 0xff000000u << "000000" << "rgb(0, 0, 0)" << "hsl(0, 0%, 0%)";
        QTest::newRow("white") << 0xffffffffu << "ffffff" << "rgb(255, 255, 255)" << "hsl(0, 0%, 100%)";
        QTest::newRow("grey") << 0xff808080u << "808080" << "rgb(128, 128, 128)" << "hsl(0, 0%, 50%)";
        QTest::newRow("red") << 0xffff0000u << "ff0000" << "rgb(255, 0, 0)" << "hsl(0, 100%, 50%)";
        QTest::newRow("blue") << 0xff0000ffu << "0000ff" << "rgb(0, 0, 255)" << "hsl(240, 100%, 50%)";
        // Blue is the largest component, so the hue starts at 240: 240 + 60 × (102 - 51) / 102 =
        // 270. Saturation is 102 / 204 = 50 %.
        QTest::newRow("rebeccapurple") << 0xff663399u << "663399" << "rgb(102, 51, 153)" << "hsl(270, 50%, 40%)";
        // Saturation exactly 2.5 %, hue exactly 1.5 degrees: halves go up.
        QTest::newRow("saturation on a half") << 0xff292727u << "292727" << "rgb(41, 39, 39)" << "hsl(0, 3%, 16%)";
        // The hue is 60 × (101 - 100) / (140 - 100) = 1.5, which rounds up to 2.
        QTest::newRow("hue on a half") << 0xff8c6564u << "8c6564" << "rgb(140, 101, 100)" << "hsl(2, 17%, 47%)";
        // The hue is 60 × (0 - 1) / 255, about -0.24 or 359.76 degrees. It rounds to 360, which
        // must be written as 0.
        QTest::newRow("hue just below 360 wraps") << 0xffff0001u << "ff0001" << "rgb(255, 0, 1)" << "hsl(0, 100%, 50%)";
    }

    void formats()
    {
        QFETCH(uint, color);
        QFETCH(QString, hex);
        QFETCH(QString, rgb);
        QFETCH(QString, hsl);
        QCOMPARE(ColorFormats::formatted(color, Format::Hex), hex);
        QCOMPARE(ColorFormats::formatted(color, Format::HashHex), u'#' + hex);
        QCOMPARE(ColorFormats::formatted(color, Format::Rgb), rgb);
        QCOMPARE(ColorFormats::formatted(color, Format::Hsl), hsl);
        // What the code box takes back gives the same color, as far as each format keeps it.
        QCOMPARE(ColorFormats::parsePasted(u'#' + hex), std::optional<QRgb>(color));
        // HSL is not read back here because its whole numbers lose colors: ff0000 and ff0001 both
        // give hsl(0, 100%, 50%) in the table.
        QCOMPARE(ColorFormats::parsePasted(rgb), std::optional<QRgb>(color));
    }

    void formatKeys()
    {
        // Going from format to key and back also proves the keys distinct: if two formats shared a
        // key, one of them would come back as the other.
        for (const Format format : ColorFormats::allFormats)
            QCOMPARE(ColorFormats::formatOfKey(ColorFormats::key(format)), std::optional<Format>(format));
        QCOMPARE(ColorFormats::formatOfKey(QStringLiteral("cmyk")), std::nullopt);
    }

    void cssNames_data()
    {
        QTest::addColumn<uint>("color");
        QTest::addColumn<QStringList>("names");
        // The lists are compared in order, so the order of the names is part of the result.
        QTest::newRow("two names") << 0xff00ffffu << QStringList{QStringLiteral("aqua"), QStringLiteral("cyan")};
        QTest::newRow("both spellings") << 0xff808080u << QStringList{QStringLiteral("gray"), QStringLiteral("grey")};
        QTest::newRow("rebeccapurple") << 0xff663399u << QStringList{QStringLiteral("rebeccapurple")};
        QTest::newRow("one name") << 0xff008080u << QStringList{QStringLiteral("teal")};
        QTest::newRow("none") << 0xff123456u << QStringList();
        // Qt's "transparent" is black with zero alpha. It must not turn up as a second name for
        // opaque black.
        QTest::newRow("not transparent black") << 0xff000000u << QStringList{QStringLiteral("black")};
    }

    void cssNames()
    {
        QFETCH(uint, color);
        QFETCH(QStringList, names);
        QCOMPARE(ColorFormats::cssNames(color), names);
    }

    // All 148 names of CSS Color 4, each the color its name says (Qt's table of SVG keywords says it too).
    void everyCssName()
    {
        QStringList all = QColor::colorNames();
        // Removing "transparent" and adding rebeccapurple, which Qt's list lacks, turns Qt's list
        // into the 148 names expected below.
        all.removeAll(QStringLiteral("transparent"));
        all << QStringLiteral("rebeccapurple");
        QCOMPARE(all.size(), 148);
        for (const QString &name : std::as_const(all)) {
            // Upper case shows that names are read without regard to case.
            const std::optional<QRgb> color = ColorFormats::parsePasted(name.toUpper());
            // QVERIFY2 leaves the test when it fails, so the optional is not dereferenced empty
            // below.
            QVERIFY2(color, qPrintable(name));
            QCOMPARE(*color, name == u"rebeccapurple" ? 0xff663399u : QColor::fromString(name).rgb());
            // Contains rather than equals, since a color can have several names, such as gray and
            // grey.
            QVERIFY2(ColorFormats::cssNames(*color).contains(name), qPrintable(name));
        }
    }

    void pasted_data()
    {
        QTest::addColumn<QString>("text");
        // The column is 64 bits wide because every 32-bit value is a possible color: -1 as a uint
        // would be opaque white.
        QTest::addColumn<qint64>("color"); // -1: refused
        QTest::newRow("#rrggbb") << "#c0ffc0" << qint64(0xffc0ffc0);
        QTest::newRow("#RRGGBB") << "#C0FFC0" << qint64(0xffc0ffc0);
        // Each digit is doubled, so a, B, c become aa, bb, cc.
        QTest::newRow("#rgb") << "#aBc" << qint64(0xffaabbcc);
        QTest::newRow("rgb with commas") << "rgb(1, 2, 3)" << qint64(0xff010203);
        QTest::newRow("rgb with spaces") << "RGB(1 2 3)" << qint64(0xff010203);
        QTest::newRow("rgb without spaces") << "rgb(1,2,3)" << qint64(0xff010203);
        // 50 % of 255 is 127.5, which rounds up to 128, or 80 in hexadecimal.
        QTest::newRow("rgb in percents") << "rgb(100%, 0%, 50%)" << qint64(0xffff0080);
        QTest::newRow("a CSS name") << "Teal" << qint64(0xff008080);
        QTest::newRow("rebeccapurple") << "rebeccapurple" << qint64(0xff663399);
        QTest::newRow("a space before") << " #c0ffc0" << qint64(0xffc0ffc0);
        QTest::newRow("a tab and a semicolon after") << "#c0ffc0;\t" << qint64(0xffc0ffc0);
        // The same text is refused by ColorCode::isColorCode; pasted text is trimmed first.
        QTest::newRow("six digits pasted with a space") << "c0ffc0 " << qint64(0xffc0ffc0);
        QTest::newRow("only a semicolon") << ";" << qint64(-1);
        QTest::newRow("six digits") << "C0ffc0" << qint64(0xffc0ffc0);
        // A six-letter name pasted with a blank is still the name.
        QTest::newRow("a six-letter name with a blank") << " maroon " << qint64(0xff800000);
        QTest::newRow("seven digits") << "#c0ffc00" << qint64(-1);
        // Forms with an alpha digit or pair are refused, even where the rest would be a readable
        // color.
        QTest::newRow("#rgba") << "#abcd" << qint64(-1);
        QTest::newRow("#rrggbbaa") << "#c0ffc0ff" << qint64(-1);
        QTest::newRow("not hexadecimal") << "#c0ffg0" << qint64(-1);
        QTest::newRow("beyond 255") << "rgb(256, 0, 0)" << qint64(-1);
        // Values out of range are refused rather than clamped to the nearest limit.
        QTest::newRow("beyond 100%") << "rgb(101%, 0%, 0%)" << qint64(-1);
        QTest::newRow("two numbers") << "rgb(1, 2)" << qint64(-1);
        // The separators must be commas throughout or spaces throughout.
        QTest::newRow("commas and spaces mixed") << "rgb(1, 2 3)" << qint64(-1);
        QTest::newRow("a fraction") << "rgb(1.5, 2, 3)" << qint64(-1);
        QTest::newRow("negative") << "rgb(-1, 2, 3)" << qint64(-1);
        QTest::newRow("rgba") << "rgba(1, 2, 3, 1)" << qint64(-1);
        QTest::newRow("unclosed") << "rgb(1, 2, 3" << qint64(-1);
        QTest::newRow("not a CSS name") << "greenish" << qint64(-1);
        QTest::newRow("transparent") << "transparent" << qint64(-1);
        QTest::newRow("empty") << "" << qint64(-1);
    }

    void pasted()
    {
        QFETCH(QString, text);
        QFETCH(qint64, color);
        // The widened colors are positive, so a negative value can only be the mark for a refusal.
        QCOMPARE(ColorFormats::parsePasted(text), color < 0 ? std::nullopt : std::optional<QRgb>(QRgb(color)));
    }

    // The written value a description ends with, before the notes: the rule on a table of what
    // is one and what is just text.
    void writtenValue_data()
    {
        QTest::addColumn<uint>("color");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("notes");
        // The value is recognised because it works out to the swatch's own color, fb2c36. The
        // "other digits" row gives the same text with black, and there it stays part of the name.
        QTest::newRow("Tailwind's red") << 0xfffb2c36u << "--color-red-500 oklch(63.7% 0.237 25.331)" << "--color-red-500"
                                        << "oklch(63.7% 0.237 25.331)" << "";
        // The swatch holds the color mapped into sRGB, ff0b0c, not the ff0000 that plain clipping
        // would give, and the value still counts as its source.
        QTest::newRow("with notes") << 0xffff0b0cu << "p3 red color(display-p3 1 0 0) (outside sRGB)" << "p3 red"
                                    << "color(display-p3 1 0 0)" << "(outside sRGB)";
        // Alpha is left out of the comparison: half-opaque red matches the swatch ff0000.
        QTest::newRow("alpha and its note") << 0xffff0000u << "veil rgb(255 0 0 / 50%) (50 % opaque)" << "veil" << "rgb(255 0 0 / 50%)"
                                            << "(50 % opaque)";
        // The name may be empty: a value may start the description.
        QTest::newRow("the whole description") << 0xff008000u << "hsl(120 100% 25%)" << "" << "hsl(120 100% 25%)" << "";
        QTest::newRow("in capitals") << 0xff008000u << "green HSL(120 100% 25%)" << "green" << "HSL(120 100% 25%)" << "";
        // Half red and half blue give 127.5 each, rounded up to 128, hence 800080.
        QTest::newRow("a mix of literals") << 0xff800080u << "mid color-mix(in srgb, red, blue)" << "mid"
                                           << "color-mix(in srgb, red, blue)" << "";
        QTest::newRow("hex with alpha") << 0xffff0000u << "half #ff000080" << "half" << "#ff000080" << "";
        // The short form doubles its alpha digit too: 8 becomes 88, and 136 / 255 is the 53 % of
        // the note.
        QTest::newRow("short hex with alpha") << 0xffff0000u << "#f008 (53 % opaque)" << "" << "#f008" << "(53 % opaque)";
        // Just text: a name, transparent, hex without alpha, words after, other digits, no space.
        QTest::newRow("a color name") << 0xffff0000u << "red" << "red" << "" << "";
        QTest::newRow("transparent") << 0xff000000u << "clear transparent" << "clear transparent" << "" << "";
        QTest::newRow("fully transparent") << 0xffff0000u << "gone rgb(255 0 0 / 0)" << "gone rgb(255 0 0 / 0)" << "" << "";
        QTest::newRow("six digits") << 0xffff0000u << "red #ff0000" << "red #ff0000" << "" << "";
        // An alpha of ff adds nothing to the six digits, so this is treated like the row above it.
        QTest::newRow("opaque hex alpha") << 0xffff0000u << "red #ff0000ff" << "red #ff0000ff" << "" << "";
        QTest::newRow("words after") << 0xffff0000u << "rgb(255 0 0) is red" << "rgb(255 0 0) is red" << "" << "";
        QTest::newRow("other digits") << 0xff000000u << "--color-red-500 oklch(63.7% 0.237 25.331)"
                                      << "--color-red-500 oklch(63.7% 0.237 25.331)" << "" << "";
        QTest::newRow("no space before") << 0xffff0000u << "a,rgb(255 0 0)" << "a,rgb(255 0 0)" << "" << "";
        QTest::newRow("not a color function") << 0xffff0000u << "x calc(1 + 2)" << "x calc(1 + 2)" << "" << "";
        // The value of a variable cannot be known from the description alone, so the text stays a
        // name.
        QTest::newRow("needs a variable") << 0xffff0000u << "x rgb(var(--r) 0 0)" << "x rgb(var(--r) 0 0)" << "" << "";
        // Notes are split off even when no written value comes before them.
        QTest::newRow("notes alone") << 0xff000000u << "shade (50 % opaque)" << "shade" << "" << "(50 % opaque)";
        QTest::newRow("empty") << 0xff000000u << "" << "" << "" << "";
    }

    void writtenValue()
    {
        QFETCH(uint, color);
        QFETCH(QString, description);
        QFETCH(QString, name);
        QFETCH(QString, written);
        QFETCH(QString, notes);
        // The color is passed along with the text because the same words can be a written value
        // for one swatch and plain text for another.
        const WrittenValue::Described described = WrittenValue::split(description, color);
        QCOMPARE(described.name.toString(), name);
        QCOMPARE(described.written.toString(), written);
        QCOMPARE(described.notes.toString(), notes);
    }

    // Published pairs: 767676 is the lightest grey that passes AA on white.
    void contrast_data()
    {
        QTest::addColumn<uint>("a");
        QTest::addColumn<uint>("b");
        QTest::addColumn<QString>("verdict");
        // The ratio is (1 + 0.05) / (0 + 0.05) = 21, the largest there is.
        QTest::newRow("black on white") << 0xff000000u << 0xffffffffu << "21.0 AAA";
        QTest::newRow("767676 on white passes AA") << 0xff767676u << 0xffffffffu << "4.5 AA";
        // About 4.48: rounding would show 4.5 beside a level that needs 4.5, so the number is cut
        // to 4.4.
        QTest::newRow("777777 on white does not") << 0xff777777u << 0xffffffffu << "4.4 AA large";
        QTest::newRow("595959 on white: AAA") << 0xff595959u << 0xffffffffu << "7.0 AAA";
        QTest::newRow("red on white: 3.998 shown as 3.9") << 0xffff0000u << 0xffffffffu << "3.9 AA large";
        // The lighter color goes on top of the fraction whichever argument it is, so swapping the
        // two changes nothing.
        QTest::newRow("either way round") << 0xffffffffu << 0xffff0000u << "3.9 AA large";
        QTest::newRow("the same color") << 0xff336699u << 0xff336699u << "1.0 fail";
        QTest::newRow("cyan on white") << 0xff00ffffu << 0xffffffffu << "1.2 fail";
    }

    void contrast()
    {
        QFETCH(uint, a);
        QFETCH(uint, b);
        QFETCH(QString, verdict);
        QCOMPARE(Contrast::verdict(Contrast::ratio(a, b)), verdict);
    }

    void levelsAtTheirEdges()
    {
        // Each limit belongs to the level above it: exactly 7, 4.5 and 3 pass.
        QCOMPARE(Contrast::level(7.0), Contrast::Level::Aaa);
        QCOMPARE(Contrast::level(6.99), Contrast::Level::Aa);
        QCOMPARE(Contrast::level(4.5), Contrast::Level::Aa);
        QCOMPARE(Contrast::level(4.49), Contrast::Level::AaLarge);
        QCOMPARE(Contrast::level(3.0), Contrast::Level::AaLarge);
        QCOMPARE(Contrast::level(2.99), Contrast::Level::Fail);
        // A ratio just below a tenth is never shown as that tenth.
        QCOMPARE(Contrast::ratioText(std::nextafter(4.5, 0.0)), QStringLiteral("4.4"));
    }

    void readableOn()
    {
        QCOMPARE(Contrast::readableOn(0xffff0000), qRgb(0, 0, 0)); // 5.3 against white's 4.0
        // White on blue reaches about 8.6, black only about 2.4.
        QCOMPARE(Contrast::readableOn(0xff0000ff), qRgb(255, 255, 255));
        // The ratios of black and of white against one background multiply to 21, so the better of
        // the two is at least the square root of 21, about 4.58. That is why 4.5 can be asked of
        // any background; 777777 comes close, with black at about 4.7 and white at 4.48.
        for (const QRgb back : {0xff777777u, 0xff808080u, 0xff00ff00u, 0xff800080u})
            QVERIFY(Contrast::ratio(Contrast::readableOn(back), back) >= 4.5);
    }

    // A written value's line: what the swatch shows, and what today's browsers show where they
    // clip to other digits.
    void writtenValueDetails()
    {
        // With a recognised value the second line, index 1, holds that value and what it is shown
        // as.
        const QStringList p3 = colorDetails(0xffff0b0c, u"p3 red color(display-p3 1 0 0) (outside sRGB)", std::nullopt).split(u'\n');
        QCOMPARE(p3.at(1), QStringLiteral("color(display-p3 1 0 0) · shown as ff0b0c (CSS gamut mapping) · browsers today: ff0000 (clipped)"));
        // Inside sRGB nothing is mapped, so neither the mapping note nor a browser color follows.
        QCOMPARE(colorDetails(0xff008000, u"hsl(120 100% 25%)", std::nullopt).split(u'\n').at(1), QStringLiteral("hsl(120 100% 25%) · shown as 008000"));
        QCOMPARE(colorDetails(0xfffb2c36, u"--color-red-500 oklch(63.7% 0.237 25.331)", std::nullopt).split(u'\n').at(1),
                 QStringLiteral("oklch(63.7% 0.237 25.331) · shown as fb2c36"));
        // Outside sRGB, where mapping and clipping give the same digits.
        QCOMPARE(colorDetails(0xff2b7fff, u"--color-blue-500 oklch(62.3% 0.214 259.815) (outside sRGB)", std::nullopt).split(u'\n').at(1),
                 QStringLiteral("oklch(62.3% 0.214 259.815) · shown as 2b7fff (CSS gamut mapping)"));
        // Black does not match the value, so the description is plain text and the second line is
        // the bare digits.
        QCOMPARE(colorDetails(0xff000000, u"--color-red-500 oklch(63.7% 0.237 25.331)", std::nullopt).split(u'\n').at(1), QStringLiteral("000000"));
    }

    void details()
    {
        // The whole text, to pin the order of the lines. A color with CSS names lists them, and a
        // failing contrast is followed by the nearest color that reaches AA. The contrast with
        // black is about 16.75, cut to 16.7. The last line is there because a preview color is
        // passed.
        QCOMPARE(colorDetails(0xff00ffff, u"my aqua", QRgb(0xffc0ffc0)),
                 QStringLiteral("my aqua\n00ffff\n#00ffff\nrgb(0, 255, 255)\nhsl(180, 100%, 50%)\n"
                                "oklch(90.54% 0.15455 194.77)\noklab(90.54% -0.14944 -0.0394)\n"
                                "lab(90.67% -50.66 -14.96)\nlch(90.67% 52.82 196.45)\nhwb(180 0% 0%)\n"
                                "color(display-p3 0.4584 0.9853 0.9925)\naqua, cyan\n"
                                "Contrast with white: 1.2 fail (nearest AA: #008484)\nContrast with black: 16.7 AAA\n"
                                "Contrast with the preview: 1.0 fail (nearest AA: #007a7a)"));
        // With no description the text starts at the digits, and without a preview its contrast
        // line is left out. 123456 has no CSS name, so a near one is given instead. In hwb the
        // whiteness is 18 / 255 = 7.1 % and the blackness 1 - 86 / 255 = 66.3 %.
        QCOMPARE(colorDetails(0xff123456, {}, std::nullopt),
                 QStringLiteral("123456\n#123456\nrgb(18, 52, 86)\nhsl(210, 65%, 20%)\n"
                                "oklch(31.92% 0.07245 251.17)\noklab(31.92% -0.02339 -0.06858)\n"
                                "lab(20.68% -2.28 -24.59)\nlch(20.68% 24.7 264.71)\nhwb(210 7.1% 66.3%)\n"
                                "color(display-p3 0.1066 0.2009 0.327)\nnear midnightblue\n"
                                "Contrast with white: 12.7 AAA\nContrast with black: 1.6 fail (nearest AA: #54779d)"));
    }
};

// This main creates no application object, so a test that needs one, for fonts or widgets, would
// need QTEST_MAIN instead.
QTEST_APPLESS_MAIN(TestColorFormats)
#include "tst_color_formats.moc"
