/*
 * Checks three conversions against each other: text to a yes or no on being a color code, a number
 * from 0 to 255 to two hex digits, and a code to one integer whose lowest byte is red. Slots
 * ending in _data fill a table, and Qt Test runs the slot of the same name once for each row of
 * it. The hand-written rows pin the edges, while the two loops go over wide ranges and use one
 * function to check another, so an error in one can show up in several tests.
 */
#include "module1.h"

#include <QTest>

using namespace Module1;

class TestModule1 : public QObject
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
        // A valid code with one trailing blank: nothing trims the text before the check.
        QTest::newRow("7 characters") << "c0ffc0 " << false;
        QTest::newRow("empty") << "" << false;
        // Six characters long, so length alone would let it pass; the blank has to be what rules
        // it out.
        QTest::newRow("leading blank") << " c0ffc" << false;
        QTest::newRow("g") << "c0ffg0" << false;
        QTest::newRow("minus") << "c0ff-0" << false;
        QTest::newRow("colon, between 9 and a") << "c0ff:0" << false;
        QTest::newRow("backquote, just below a") << "c0ff`0" << false;
        // Decoded from UTF-8 so that é is one character and the text has six, which leaves the
        // letter itself as the reason.
        QTest::newRow("non-ASCII") << QString::fromUtf8("c0ffé0") << false;
    }

    void isColorCode()
    {
        QFETCH(QString, text);
        QFETCH(bool, expected);
        QCOMPARE(IsColorCode(text), expected);
    }

    void hexByte_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("expected");
        const QList<std::pair<int, const char *>> rows = {
            {0, "00"}, {9, "09"}, {10, "0a"}, {14, "0e"}, {16, "10"}, {160, "a0"}, {192, "c0"}, {255, "ff"}};
        for (const auto &[n, text] : rows)
            QTest::addRow("%d", n) << n << QString::fromLatin1(text);
    }

    void hexByte()
    {
        QFETCH(int, n);
        QFETCH(QString, expected);
        QCOMPARE(HexByte(n), expected);
    }

    void hexByteEveryValueReadsBack()
    {
        for (int n = 0; n <= 255; ++n) {
            const QString text = HexByte(n);
            QCOMPARE(text.size(), 2);
            bool ok = false;
            // A failed toInt returns 0, which equals n in the first round, hence the check of ok
            // as well. It also takes upper-case digits, hence the comparison with the lower-case
            // text.
            QCOMPARE(text.toInt(&ok, 16), n);
            QVERIFY(ok);
            QCOMPARE(text, text.toLower());
        }
    }

    void codeToColor_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("expected");
        QTest::newRow("c0ffc0") << "c0ffc0" << 12648384;
        // Red 0x0e is 14 and green 0xff is 255, so the value is 14 + 255 * 256 = 65294.
        QTest::newRow("0eff00") << "0eff00" << 65294;
        QTest::newRow("123456") << "123456" << 0x563412;
        QTest::newRow("pure red") << "ff0000" << 255;
        QTest::newRow("pure blue") << "0000ff" << 16711680;
        QTest::newRow("black") << "000000" << 0;
        QTest::newRow("white") << "ffffff" << 16777215;
    }

    void codeToColor()
    {
        QFETCH(QString, code);
        QFETCH(int, expected);
        QCOMPARE(CodeToColor(code), expected);
    }

    void codeThroughColorAndBack()
    {
        // Every red and green value with a spread of blue values: HexByte of the components,
        // red first, gives the code back.
        for (int red = 0; red <= 255; ++red) {
            // Steps of 3 still end on 255, which is 85 * 3.
            for (int green = 0; green <= 255; green += 3) {
                for (int blue : {0, 1, 127, 200, 255}) {
                    const QString code = HexByte(red) + HexByte(green) + HexByte(blue);
                    QVERIFY(IsColorCode(code));
                    const int value = CodeToColor(code);
                    QCOMPARE(value, red + 256 * green + 65536 * blue);
                    // Blue needs no remainder, since the value stays below 256 * 65536.
                    QCOMPARE(HexByte(value % 256) + HexByte(value / 256 % 256) + HexByte(value / 65536), code);
                }
            }
        }
    }
};

QTEST_APPLESS_MAIN(TestModule1)
#include "tst_module1.moc"
