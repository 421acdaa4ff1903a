#pragma once

#include "swatch_view.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class ColorTable;

// What the grid shows of a color table: the filter, the order and the repeats applied to it
// (SwatchView's rules), and the counter that says how many of how many. The descriptions as the
// filter compares them are worked out once for the table's colors.
class TableView
{
public:
    explicit TableView(const ColorTable &table);

    // The table's entries changed: what was worked out for them is forgotten.
    void tableChanged() { m_folded.clear(); }

    struct Shown
    {
        std::optional<QList<int>> entries; // none: every entry, in the table's order
        QString counter;
        QString shortCounter; // where the counter is too long for its box
    };
    Shown apply(const SwatchView::Options &options);

private:
    const ColorTable &m_table;
    QStringList m_folded;
};
