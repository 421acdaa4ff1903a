/*
 * Checks the number and text helpers of Conv against fixed cases. The methods ending in _data fill
 * tables, and Qt Test runs the method of the same name once for each row, which fetches its
 * columns by name. An empty optional stands for a number out of range, and is kept apart from the
 * zero that text without a number gives.
 */
#include "conversions.h"

#include <QTest>

#include <limits>

using namespace Conv;

// addColumn and QFETCH handle a column's type through Qt's meta-type system, so the optional is
// declared to it, outside any namespace.
Q_DECLARE_METATYPE(std::optional<double>)

class TestConversions : public QObject
{
    Q_OBJECT

private slots:
    void leadingNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<double>>("expected");
        const auto none = std::optional<double>();
        QTest::newRow("blank then 12abc") << " 12abc" << std::optional(12.0);
        QTest::newRow("8.7") << "8.7" << std::optional(8.7);
        // Blanks, tabs and line feeds are skipped even between digits, so "1 6" reads as 16.
        QTest::newRow("blanks inside") << "1 6" << std::optional(16.0);
        QTest::newRow("tab and line feed") << "\t1\n6" << std::optional(16.0);
        // Text that holds no number gives zero, not an empty optional.
        QTest::newRow("abc") << "abc" << std::optional(0.0);
        QTest::newRow("empty") << "" << std::optional(0.0);
        QTest::newRow("lone minus") << "-" << std::optional(0.0);
        QTest::newRow("lone point") << "." << std::optional(0.0);
        QTest::newRow("sign and point") << "-." << std::optional(0.0);
        QTest::newRow("negative") << "-4" << std::optional(-4.0);
        QTest::newRow("plus") << "+7x" << std::optional(7.0);
        QTest::newRow("point first") << ".5" << std::optional(0.5);
        QTest::newRow("second point stops") << "1.2.3" << std::optional(1.2);
        QTest::newRow("exponent") << "1e3" << std::optional(1000.0);
        QTest::newRow("upper exponent with sign") << "25E-1" << std::optional(2.5);
        // An exponent letter without digits after it is dropped, and the 7 read so far stands.
        QTest::newRow("exponent without digits") << "7e" << std::optional(7.0);
        QTest::newRow("exponent with blank") << "2 e 2" << std::optional(200.0);
        QTest::newRow("hex") << "&H20" << std::optional(32.0);
        QTest::newRow("hex lower case") << "&hff" << std::optional(255.0);
        QTest::newRow("octal") << "&O17" << std::optional(15.0);
        QTest::newRow("hex without digits") << "&H" << std::optional(0.0);
        // Hex reads as unsigned: eight F digits give 4294967295, the largest value of 32 bits, and
        // not -1.
        QTest::newRow("hex 32 bits") << "&HFFFFFFFF" << std::optional(4294967295.0);
        QTest::newRow("ampersand alone") << "&x" << std::optional(0.0);
        QTest::newRow("CR is not a blank") << "\r5" << std::optional(0.0);
        // Too large for a double gives none, while too small for one gives zero.
        QTest::newRow("huge exponent") << "1e400" << none;
        QTest::newRow("huge negative") << "-9e999" << none;
        QTest::newRow("tiny is zero") << "1e-400" << std::optional(0.0);
        QTest::newRow("hex beyond 32 bits") << "&H100000000" << none;
        // Eleven octal sevens make 33 bits, one more than fits.
        QTest::newRow("octal beyond 32 bits") << "&O77777777777" << none;
        QTest::newRow("exponent overflow digits") << "1e99999999999999999999" << none;
        // The exponent alone does not decide: 1e-401 times 1e10 is 1e-391, still too small for a
        // double, and in the next row 5e-301 times 1e301 is 5.
        QTest::newRow("tiny with a large exponent is zero") << QString(QStringLiteral("0.") + QString(400, u'0') + QStringLiteral("1e10")) << std::optional(0.0);
        QTest::newRow("small fraction, large exponent") << QString(QStringLiteral("0.") + QString(300, u'0') + QStringLiteral("5e301")) << std::optional(5.0);
        QTest::newRow("large after leading zeros") << QString(QString(400, u'0') + QStringLiteral("1e309")) << none;
    }

    void leadingNumber()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<double>, expected);
        QCOMPARE(Conv::leadingNumber(text), expected);
    }

    void realToInt32_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("expected");
        // Halves go to the even neighbour: 2.5 gives 2, but 3.5 gives 4.
        QTest::newRow("2.5") << 2.5 << true << 2;
        QTest::newRow("3.5") << 3.5 << true << 4;
        QTest::newRow("-2.5") << -2.5 << true << -2;
        QTest::newRow("16.4") << 16.4 << true << 16;
        QTest::newRow("15.5") << 15.5 << true << 16;
        QTest::newRow("16.5") << 16.5 << true << 16;
        QTest::newRow("max") << 2147483647.0 << true << std::numeric_limits<int>::max();
        QTest::newRow("min") << -2147483648.0 << true << std::numeric_limits<int>::min();
        // The range is checked on the rounded value or more strictly: this half would round up to
        // 2147483648, one above the maximum.
        QTest::newRow("above max") << 2147483647.5 << false << 0;
        QTest::newRow("below min") << -2147483649.0 << false << 0;
        QTest::newRow("huge") << 1e300 << false << 0;
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << false << 0;
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << false << 0;
    }

    void realToInt32()
    {
        QFETCH(double, value);
        QFETCH(bool, ok);
        QFETCH(int, expected);
        const std::optional<qint32> result = Conv::realToInt32(value);
        QCOMPARE(result.has_value(), ok);
        // Rows that fail carry a 0 only to fill the column, and an empty optional must not be
        // dereferenced.
        if (ok)
            QCOMPARE(*result, expected);
    }

    void texts()
    {
        QCOMPARE(trimmed(u"  dark green  "), u"dark green");
        // Only spaces are trimmed: the space after the last tab goes, both tabs stay.
        QCOMPARE(trimmed(u"\tgreen \t "), u"\tgreen \t");
        QVERIFY(trimmed(u"    ").isEmpty());
        // Case counts, and capitals sort first, as A (65) comes before a (97).
        QVERIFY(compareTexts(u"A", u"a") < 0);
        QVERIFY(compareTexts(u"File", u"file") != 0);
        QVERIFY(compareTexts(u"ab", u"abc") < 0);
        QCOMPARE(compareTexts(u"blue", u"blue"), 0);
    }
};

QTEST_APPLESS_MAIN(TestConversions)
#include "tst_conversions.moc"
