#pragma once

#include "swatch_view.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class ColorTable;

// What the grid shows of a color table: the filter, the order and the repeats applied to it
// (SwatchView's rules), and the counter that says how many of how many. The descriptions as the
// filter compares them, and each color's key in an order, are worked out once for the table's
// colors, when first needed.
class TableView
{
public:
    explicit TableView(const ColorTable &table);

    // The table's entries changed: what was worked out for them is forgotten.
    void tableChanged();

    struct Shown
    {
        std::optional<QList<int>> entries; // none: every entry, in the table's order
        QString counter;
        QString shortCounter; // where the counter is too long for its box
    };
    Shown apply(const SwatchView::Options &options);

private:
    double orderKey(int entry, SwatchView::Order order);

    const ColorTable &m_table;
    QStringList m_folded;
    // By order, each entry's key; NaN where it is not worked out yet.
    std::array<QList<double>, 4> m_keys;
};
