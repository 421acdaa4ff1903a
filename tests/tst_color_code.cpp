/*
 * Checks the conversions between color codes, hex digits and QRgb values. The tables pin chosen
 * cases and refusals, and the loops sweep ranges of values through the same functions. The last
 * test chains them: three components become a code, the code becomes a color, and the color must
 * give the same code again. The code check is stricter than the color reader: isColorCode takes
 * lower case alone, while toRgb reads capitals too.
 */
#include "color_code.h"

#include <QTest>



// A slot with a _data twin runs once for each row of that table. QTest pairs the two by name, so
// rename them together.
class TestColorCode : public QObject
{
    Q_OBJECT

private slots:
    void isColorCode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("expected");
        QTest::newRow("c0ffc0") << "c0ffc0" << true;
        QTest::newRow("0eff00") << "0eff00" << true;
        QTest::newRow("000000") << "000000" << true;
        QTest::newRow("ffffff") << "ffffff" << true;
        QTest::newRow("upper C0FFC0") << "C0FFC0" << false;
        QTest::newRow("upper 0EFF00") << "0EFF00" << false;
        QTest::newRow("5 characters") << "c0ffc" << false;
        // The seventh character is the trailing blank: the check trims nothing.
        QTest::newRow("7 characters") << "c0ffc0 " << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("leading blank") << " c0ffc" << false;
        QTest::newRow("g") << "c0ffg0" << false;
        QTest::newRow("minus") << "c0ff-0" << false;
        QTest::newRow("colon, between 9 and a") << "c0ff:0" << false;
        QTest::newRow("backquote, just below a") << "c0ff`0" << false;
        QTest::newRow("non-ASCII") << QString::fromUtf8("c0ffé0") << false;
    }

    void isColorCode()
    {
        QFETCH(QString, text);
        QFETCH(bool, expected);
        QCOMPARE(ColorCode::isColorCode(text), expected);
    }

    void hexByte_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("expected");
        // 9 and 10 lie on either side of the step from digits to letters, and 16 is the first
        // value whose high digit is not a padding zero.
        const QList<std::pair<int, const char *>> rows = {
            {0, "00"}, {9, "09"}, {10, "0a"}, {14, "0e"}, {16, "10"}, {160, "a0"}, {192, "c0"}, {255, "ff"}};
        for (const auto &[n, text] : rows)
            QTest::addRow("%d", n) << n << QString::fromLatin1(text);
    }

    void hexByte()
    {
        QFETCH(int, n);
        QFETCH(QString, expected);
        QCOMPARE(ColorCode::hexByte(n), expected);
    }

    void hexByteEveryValueReadsBack()
    {
        for (int n = 0; n <= 255; ++n) {
            const QString text = ColorCode::hexByte(n);
            QCOMPARE(text.size(), 2);
            // toInt returns 0 on failure, which would pass as the answer for n = 0, so ok is
            // checked as well.
            bool ok = false;
            QCOMPARE(text.toInt(&ok, 16), n);
            QVERIFY(ok);
            // toInt reads capitals too, so lower case needs its own check.
            QCOMPARE(text, text.toLower());
        }
    }

    void toRgb_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QRgb>("expected");
        QTest::newRow("c0ffc0") << "c0ffc0" << QRgb(0xffc0ffc0);
        QTest::newRow("0eff00") << "0eff00" << QRgb(0xff0eff00);
        QTest::newRow("red") << "ff0000" << QRgb(0xffff0000);
        QTest::newRow("blue") << "0000ff" << QRgb(0xff0000ff);
        QTest::newRow("black") << "000000" << qRgb(0, 0, 0);
        QTest::newRow("white") << "ffffff" << QRgb(0xffffffff);
        QTest::newRow("upper case reads too") << "C0FFC0" << QRgb(0xffc0ffc0);
        // Text that cannot be read gives opaque black, the same value as the valid code 000000.
        // The result alone does not tell a failure; isColorCode does.
        QTest::newRow("five digits") << "c0ffc" << qRgb(0, 0, 0);
        QTest::newRow("not a digit") << "c0ffg0" << qRgb(0, 0, 0);
    }

    void toRgb()
    {
        QFETCH(QString, code);
        QFETCH(QRgb, expected);
        QCOMPARE(ColorCode::toRgb(code), expected);
    }

    void hexDigit()
    {
        const QString digits = QStringLiteral("0123456789abcdef");
        for (int value = 0; value < 16; ++value) {
            QCOMPARE(ColorCode::hexDigit(digits[value]), value);
            QCOMPARE(ColorCode::hexDigit(digits[value].toUpper()), value);
        }
        // The characters just outside 0-9, A-F and a-f, then two Unicode zeros (Arabic-Indic and
        // fullwidth) that a general digit test such as QChar::isDigit would accept.
        for (const char16_t other : {u'/', u':', u'@', u'G', u'`', u'g', u'\u0660', u'\uff10'})
            QCOMPARE(ColorCode::hexDigit(QChar(other)), -1);
    }

    void codeThroughColorAndBack()
    {
        // Every red and green with a spread of blue: the code of the components, red first, is
        // a code, reads as that color and is written back the same.
        for (int red = 0; red <= 255; ++red) {
            // Steps of 3 still end on 255 (85 × 3), so both extremes of green are covered.
            for (int green = 0; green <= 255; green += 3) {
                for (int blue : {0, 1, 127, 200, 255}) {
                    // Plain joining works because hexByte pads to two digits: 1, 0, 0 must give
                    // 010000, with each component in its own place.
                    const QString code = ColorCode::hexByte(red) + ColorCode::hexByte(green) + ColorCode::hexByte(blue);
                    QVERIFY(ColorCode::isColorCode(code));
                    const QRgb color = ColorCode::toRgb(code);
                    QCOMPARE(color, qRgb(red, green, blue));
                    QCOMPARE(ColorCode::fromRgb(color), code);
                    QCOMPARE(ColorCode::fromRgb(color | 0xff000000), code);
                }
            }
        }
    }
};

QTEST_APPLESS_MAIN(TestColorCode)
#include "tst_color_code.moc"
