/*
 * Checks the arithmetic behind the color grid and the table that feeds it, without opening a
 * window. GridLayout divides an area given in twips into cells and maps points and pixels back to
 * entries; ColorCube fills a ColorTable with evenly stepped colors; readColorList passes each
 * color of a list, from raw bytes or decoded text, to a ColorSink such as the table. Expected
 * values are worked out separately from the code under test, or by a simpler sink that stores
 * plain strings.
 */
#include "color_code.h"
#include "color_table.h"
#include "grid_layout.h"
#include "text_codec.h"
#include "color_cube.h"

#include <QTest>

class TestGrid : public QObject
{
    Q_OBJECT

private slots:

    void columnsHoldEntries_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QList<int>>("firstOfColumn"); // the first entry of each column, -1 when empty

        // Rows are the count divided by the columns, rounded up: 10 in 4 gives 3. Going down the
        // columns, each then starts at a multiple of 3.
        QTest::newRow("10 in 4") << 10 << 4 << 3 << QList<int>{0, 3, 6, 9};
        // With 2 rows the five entries fill two columns and half of the third, so the fourth
        // column has none.
        QTest::newRow("5 in 4") << 5 << 4 << 2 << QList<int>{0, 2, 4, -1};
        QTest::newRow("8 in 4") << 8 << 4 << 2 << QList<int>{0, 2, 4, 6};
        QTest::newRow("1 in 32") << 1 << 32 << 1 << QList<int>{0};
        QTest::newRow("512 in 8") << 512 << 8 << 64 << QList<int>{0, 64, 128, 192, 256, 320, 384, 448};
    }

    void columnsHoldEntries()
    {
        QFETCH(int, count);
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(QList<int>, firstOfColumn);

        GridLayout grid;
        // 1140 and 600 are the left and top of swatch 0. Added here, they leave a grid area of
        // exactly 4000 by 3000.
        grid.arrange(count, columns, 1140 + 4000, 600 + 3000);
        QCOMPARE(grid.rows, rows);
        // Every swatch is a columns-th of the grid area's width, a rows-th of its height.
        QCOMPARE(grid.width, 4000.0 / columns);
        QCOMPARE(grid.height, 3000.0 / rows);
        for (int column = 0; column < firstOfColumn.size(); ++column) {
            // The middle of the column's first cell, far enough from its edges for rounding not to
            // matter.
            const QPointF inside(1140 + (column + 0.5) * grid.width, 600 + 0.5 * grid.height);
            QCOMPARE(grid.indexAt(inside), firstOfColumn.at(column));
            if (firstOfColumn.at(column) >= 0)
                QCOMPARE(grid.cellRect(firstOfColumn.at(column)).topLeft(), QPointF(1140 + column * grid.width, 600));
        }
    }

    void outsideIsNoSwatch()
    {
        GridLayout grid;
        grid.arrange(10, 4, 1140 + 4000, 600 + 3000);
        QCOMPARE(grid.indexAt({1139, 700}), -1);
        QCOMPARE(grid.indexAt({1200, 599}), -1);
        // The right edge no longer belongs to the grid, while the left and top edges do, as the
        // point (1140, 600) shows further down.
        QCOMPARE(grid.indexAt({1140 + 4000, 700}), -1);
        // With 3 rows of 1000 this point is in column 3, row 1, which would be entry 3 * 3 + 1 =
        // 10; the entries end at 9.
        QCOMPARE(grid.indexAt({1140 + 3 * 1000 + 10, 600 + 1000 + 10}), -1); // below entry 9
        QCOMPARE(grid.indexAt({1140, 600}), 0);
        GridLayout empty;
        QCOMPARE(empty.indexAt({1200, 700}), -1);
    }

    void tooSmallKeepsTheLastSize()
    {
        GridLayout grid;
        grid.arrange(4, 2, 1140 + 2000, 600 + 1000);
        QCOMPARE(grid.width, 1000.0);
        QCOMPARE(grid.height, 500.0);
        grid.arrange(4, 2, 1000, 600);   // narrower than swatch 0's left, exactly at its top
        QCOMPARE(grid.width, 1000.0);
        QCOMPARE(grid.height, 500.0);
        // Entry 3 of a 2 by 2 grid is in column 1, row 1, so it starts at 1140 + 1000 and 600 +
        // 500 with the size kept from the first call.
        QCOMPARE(grid.cellRect(3), QRectF(2140, 1100, 1000, 500));
        GridLayout fresh;
        fresh.arrange(3, 4, 0, 0);       // no layout before: the template's size
        QCOMPARE(fresh.cellRect(0), QRectF(1140, 600, 1995, 315));
    }

    // Down the columns or along the rows, the cells tile and a pixel maps back to its cell.
    void pixelsTileAndMapBack_data()
    {
        QTest::addColumn<bool>("alongRows");
        QTest::newRow("down the columns") << false;
        QTest::newRow("along the rows") << true;
    }

    void pixelsTileAndMapBack()
    {
        QFETCH(bool, alongRows);
        GridLayout grid;
        grid.alongRows = alongRows;
        // A cell is 4321 / 7 = 617.3 twips wide and 2777 / 5 = 555.4 high. At 15 twips to a pixel
        // neither is whole, so neighbouring cells have to round their shared edge alike.
        grid.arrange(29, 7, 1140 + 4321, 600 + 2777); // fractional twips and pixels
        // 29 in 7 columns is 5 rows: along them the last holds one swatch, down the columns the
        // sixth column four
        QCOMPARE(grid.cellRect(1).top() == grid.cellRect(0).top(), alongRows);
        QCOMPARE(grid.indexOf(grid.columnOf(28), grid.rowOf(28)), 28);
        // Along the rows 28 is 4 * 7 + 0, so row 4, column 0; down the columns it is 5 * 5 + 3, so
        // column 5, row 3.
        QCOMPARE(grid.rowOf(28), alongRows ? 4 : 3);
        QCOMPARE(grid.columnOf(28), alongRows ? 0 : 5);
        int covered = 0;
        // The grid covers about x 76 to 364 and y 40 to 225 in pixels, so the scan also takes in a
        // margin on all four sides, where no cell may claim a pixel.
        for (int y = 30; y < 300; ++y) {
            for (int x = 70; x < 380; ++x) {
                const int index = grid.indexAtPixel({x, y});
                int owners = 0;
                for (int i = 0; i < grid.count; ++i)
                    owners += grid.cellPixels(i).contains(x, y) ? 1 : 0;
                QVERIFY2(owners <= 1, "cells overlap");
                if (index >= 0) {
                    QVERIFY(grid.cellPixels(index).contains(x, y));
                    ++covered;
                } else {
                    QCOMPARE(owners, 0);
                }
            }
        }
        // Without this, a grid that found no entry anywhere and had empty cells would pass.
        QVERIFY(covered > 0);
    }

    void palettes_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("last");
        // A step gives 255 / step + 1 values for each component and the cube of that in colors.
        // For 36 it is 8 values and 512 colors, the last one 7 * 36 = 252, or fc, three times.
        const QList<std::tuple<int, int, const char *>> rows = {
            {255, 8, "ffffff"}, {128, 8, "808080"}, {127, 27, "fefefe"}, {112, 27, "e0e0e0"},
            {96, 27, "c0c0c0"}, {80, 64, "f0f0f0"}, {64, 64, "c0c0c0"}, {60, 125, "f0f0f0"},
            {56, 125, "e0e0e0"}, {52, 125, "d0d0d0"}, {48, 216, "f0f0f0"}, {44, 216, "dcdcdc"},
            {40, 343, "f0f0f0"}, {36, 512, "fcfcfc"}, {32, 512, "e0e0e0"}, {16, 4096, "f0f0f0"}};
        for (const auto &[step, count, last] : rows)
            QTest::addRow("%d", step) << step << count << QString::fromLatin1(last);
    }

    // Generated without any window having started: the hexadecimal digits are constants.
    void palettes()
    {
        QFETCH(int, step);
        QFETCH(int, count);
        QFETCH(QString, last);
        ColorTable table;
        ColorCube::generate(step, table);
        QCOMPARE(table.count(), count);
        QCOMPARE(table.code(0), QStringLiteral("000000"));
        QCOMPARE(table.code(count - 1), last);
        const int k = 255 / step + 1;
        // Ordered by red, then green, then blue: the (i, j, l)-th values stand at (i*k + j)*k + l.
        const int i = k - 1, j = k / 2, l = 1;
        // For step 80, k is 4 and i, j, l are 3, 2, 1: entry (3 * 4 + 2) * 4 + 1 = 57 must be
        // f0a050. Three different digits would show components in the wrong order.
        QCOMPARE(table.code((i * k + j) * k + l), QString::asprintf("%02x%02x%02x", i * step, j * step, l * step));
        QVERIFY(table.description(count - 1).isEmpty());
    }

    void typedStep_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("step"); // 0: refused
        QTest::newRow("16") << QStringLiteral("16") << 16;
        QTest::newRow("255") << QStringLiteral("255") << 255;
        QTest::newRow("a number then words") << QStringLiteral("32 apples") << 32;
        // The accepted steps run from 16 to 255, both included; this row and the next lie just
        // outside.
        QTest::newRow("15, too small") << QStringLiteral("15") << 0;
        QTest::newRow("256, too large") << QStringLiteral("256") << 0;
        QTest::newRow("no number") << QStringLiteral("x") << 0;
    }

    void typedStep()
    {
        QFETCH(QString, answer);
        QFETCH(int, step);
        // 0 can stand for a refusal because it is below the smallest accepted step.
        QCOMPARE(ColorCube::typedStep(answer).value_or(0), step);
    }

    void paletteOf255InOrder()
    {
        ColorTable table;
        ColorCube::generate(255, table);
        QStringList codes;
        for (int i = 0; i < table.count(); ++i)
            codes << table.code(i);
        // With two values for each component the whole order can be written out: blue changes
        // fastest, red slowest.
        QCOMPARE(codes, QStringList({QStringLiteral("000000"), QStringLiteral("0000ff"), QStringLiteral("00ff00"), QStringLiteral("00ffff"), QStringLiteral("ff0000"), QStringLiteral("ff00ff"), QStringLiteral("ffff00"), QStringLiteral("ffffff")}));
    }

    void tableStopsAtItsCapacity()
    {
        ColorTable table;
        for (int i = 0; i < ColorTable::capacity; ++i)
            QVERIFY(table.appendColor(u"abcdef", u"x"));
        QVERIFY(!table.appendColor(u"000000", u"y"));
        QCOMPARE(table.count(), 32768);
        // The refused color must not have overwritten the last entry, whose description would then
        // be "y".
        QCOMPARE(table.description(32767), QStringLiteral("x"));
        table.clear();
        QCOMPARE(table.count(), 0);
    }

    // The table keeps its descriptions a byte a character while they allow it, and in UTF-16 from
    // the first that does not; either way, read from the bytes or from the decoded text, every
    // description is what the decoded text says.
    void tableKeepsEveryDescription_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ascii") << QByteArray("ff0000 red\n00ff00  green light \n0000ff\n");
        // U+00FF is the highest character that fits in one byte, so this list sits at the edge of
        // the narrow form.
        QTest::newRow("latin-1 letters in utf-8") << QByteArray("ff0000 caf\xc3\xa9\n00ff00 \xc3\xbf\xc2\xa0x\n");
        // The arrow arrives when "café" is already stored in bytes, so that earlier description
        // has to survive the change to UTF-16, and later ones have to follow in the wide form.
        QTest::newRow("wide after narrow") << QByteArray("ff0000 caf\xc3\xa9\n00ff00 \xe2\x86\x92 arrow\n0000ff plain\n"
                                                         "000000 cr\xc3\xa8me\n");
        QTest::newRow("wide first") << QByteArray("ff0000 \xe6\x97\xa5\n00ff00 a\n");
        // The character is outside the 16-bit range and takes two UTF-16 units, which must stay
        // together.
        QTest::newRow("four-byte character") << QByteArray("ff0000 \xf0\x9f\x8e\xa8 palette\n00ff00 b\n");
        // Only a mark at the very start of the file is dropped; inside a description it is a
        // character like any other.
        QTest::newRow("mark inside a description") << QByteArray("ff0000 \xef\xbb\xbfmark\n");
        QTest::newRow("latin-1 file") << QByteArray("ff0000 caf\xe9\n00ff00 \xff\x80\n");
        QTest::newRow("utf-8 with a mark") << QByteArray("\xef\xbb\xbf" "ff0000 gr\xc3\xbcn\n");
    }

    void tableKeepsEveryDescription()
    {
        QFETCH(QByteArray, bytes);
        // Serves as the reference: it takes the same calls as the table but stores each
        // description as an ordinary string, with no choice of width. Returning true tells the
        // reader that the color was taken, where a full table returns false.
        struct Keep : ColorSink
        {
            QStringList descriptions;
            bool appendColor(QStringView, QStringView description) override
            {
                descriptions.append(description.toString());
                return true;
            }
        } expected;
        // The decoded text is a temporary that lives until this statement ends, so the sink has to
        // copy the views it is handed.
        readColorList(QStringView(TextCodec::decodeText(bytes)), expected);

        ColorTable fromBytes;
        readColorList(QByteArrayView(bytes), fromBytes);
        ColorTable fromText;
        readColorList(QStringView(TextCodec::decodeText(bytes)), fromText);
        for (const ColorTable *table : {&fromBytes, &fromText}) {
            QStringList descriptions;
            for (int i = 0; i < table->count(); ++i)
                descriptions.append(table->description(i));
            QCOMPARE(descriptions, expected.descriptions);
        }
        // Emptied, the table takes a narrow list again.
        fromBytes.clear();
        readColorList(QByteArrayView("123456 plain\n"), fromBytes);
        QCOMPARE(fromBytes.description(0), QStringLiteral("plain"));
    }
};

// No application object is created, so what is tested here has to work without one.
QTEST_APPLESS_MAIN(TestGrid)
#include "tst_grid.moc"
