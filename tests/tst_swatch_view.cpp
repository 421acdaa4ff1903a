#include "color_code.h"
#include "swatch_view.h"

#include "color_formats.h"
#include "color_table.h"
#include "table_view.h"

#include <QTest>

using SwatchView::Order;

namespace {

struct Entry
{
    const char *code;
    const char *description;
};

// The rules over a small list, as the window hands them its table.
QList<int> viewed(const QList<Entry> &list, const QString &filter, Order order = Order::AsInFile, bool hideRepeats = false,
                  int *hidden = nullptr)
{
    SwatchView::Colors colors;
    colors.count = int(list.size());
    colors.color = [&](int i) { return ColorCode::toRgb(QString::fromLatin1(list[i].code)); };
    colors.code = [&](int i) { return QString::fromLatin1(list[i].code); };
    colors.foldedDescription = [&](int i) { return SwatchView::folded(QString::fromUtf8(list[i].description)); };
    const SwatchView::View view = SwatchView::viewOf(colors, {filter, order, hideRepeats});
    if (hidden)
        *hidden = view.hiddenRepeats;
    return view.entries;
}

const QList<Entry> brand = {
    {"ff0000", "Red brand"}, {"fe0101", "almost red"}, {"00ff00", "Grün"},      {"336699", "steel"},
    {"336600", "olive-ish"}, {"ff0000", "Red again"},  {"808080", "mid grey"}, {"ffffff", "white"},
};

} // namespace

class TestSwatchView : public QObject
{
    Q_OBJECT

private slots:
    void folded()
    {
        QCOMPARE(SwatchView::folded(u"Grün ÉCLAIR ñ"), QStringLiteral("grun eclair n"));
    }

    // Words in any letter case and without accents, code digits, and a color the code box takes
    // with those near it first, nearest first; the rest in the list's order.
    void filter_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QList<int>>("shown");
        QTest::newRow("a word") << "steel" << QList<int>{3};
        QTest::newRow("letter case, accents") << "GRUN" << QList<int>{2};
        QTest::newRow("accented, typed") << "grün" << QList<int>{2};
        QTest::newRow("every word") << "red brand" << QList<int>{0};
        QTest::newRow("words in any order") << "brand red" << QList<int>{0};
        QTest::newRow("code digits") << "33" << QList<int>{3, 4};
        QTest::newRow("code digits with #") << "#3366" << QList<int>{3, 4};
        QTest::newRow("a color name: near colors first") << "red" << QList<int>{0, 5, 1};
        QTest::newRow("a code: the color and its near ones") << "#fe0101" << QList<int>{1, 0, 5};
        QTest::newRow("oklch") << "oklch(62.8% 0.2577 29.23)" << QList<int>{0, 5, 1};
        QTest::newRow("nothing") << "zzz" << QList<int>{};
        QTest::newRow("blanks only") << "  " << QList<int>{0, 1, 2, 3, 4, 5, 6, 7};
    }

    void filter()
    {
        QFETCH(QString, filter);
        QFETCH(QList<int>, shown);
        QCOMPARE(viewed(brand, filter), shown);
    }

    // OKLCH: by hue with the greys first (light to dark), by lightness light to dark, by chroma
    // grey to vivid; equal keys keep the list's order.
    void order_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<QList<int>>("shown");
        QTest::newRow("as in the file") << int(Order::AsInFile) << QList<int>{0, 1, 2, 3, 4, 5, 6, 7};
        // fe0101 lies a little short of red's hue (29.21 degrees against 29.23).
        QTest::newRow("by hue") << int(Order::ByHue) << QList<int>{7, 6, 1, 0, 5, 4, 2, 3};
        QTest::newRow("by lightness") << int(Order::ByLightness) << QList<int>{7, 2, 0, 5, 1, 6, 3, 4};
        QTest::newRow("by chroma") << int(Order::ByChroma) << QList<int>{7, 6, 3, 4, 1, 0, 5, 2};
    }

    void order()
    {
        QFETCH(int, order);
        QFETCH(QList<int>, shown);
        QCOMPARE(viewed(brand, QString(), Order(order)), shown);
    }

    // A color shown once, at its first place; the filter and the order work on what is left.
    void repeats()
    {
        int hidden = 0;
        QCOMPARE(viewed(brand, QString(), Order::AsInFile, true, &hidden), (QList<int>{0, 1, 2, 3, 4, 6, 7}));
        QCOMPARE(hidden, 1);
        QCOMPARE(viewed(brand, QStringLiteral("red"), Order::AsInFile, true, &hidden), (QList<int>{0, 1}));
        QCOMPARE(viewed(brand, QString(), Order::ByLightness, true, &hidden), (QList<int>{7, 2, 0, 1, 6, 3, 4}));
    }

    // The window's view of its table keeps each color's key once worked out, and forgets them
    // when the table changes: the orders are those of the rules above, before and after.
    void tableViewFollowsItsTable()
    {
        ColorTable table;
        TableView view(table);
        const auto fill = [&](const QList<Entry> &list) {
            table.clear();
            for (const Entry &entry : list)
                table.appendColor(QString::fromLatin1(entry.code), QString::fromUtf8(entry.description));
            view.tableChanged();
        };
        fill(brand);
        for (const Order order : {Order::ByHue, Order::ByChroma, Order::ByHue, Order::ByLightness}) {
            QCOMPARE(view.apply({QString(), order, false}).entries.value(), viewed(brand, QString(), order));
            QCOMPARE(view.apply({QStringLiteral("red"), order, false}).entries.value(), viewed(brand, QStringLiteral("red"), order));
        }
        // The same number of other colors.
        QList<Entry> reversed(brand.crbegin(), brand.crend());
        reversed[0] = {"0000ff", "blue"};
        fill(reversed);
        QCOMPARE(view.apply({QString(), Order::ByHue, false}).entries.value(), viewed(reversed, QString(), Order::ByHue));
        QVERIFY(viewed(reversed, QString(), Order::ByHue) != viewed(brand, QString(), Order::ByHue));
    }
};

QTEST_APPLESS_MAIN(TestSwatchView)
#include "tst_swatch_view.moc"
