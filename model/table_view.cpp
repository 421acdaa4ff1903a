/*
 * Turns view options into the entries to show and their counter, keeping folded descriptions and
 * order keys between calls. Those caches notice a changed entry count but not changed contents, so
 * tableChanged() has to be called before apply() when a table is refilled to the same length.
 */
#include "table_view.h"

#include "color_table.h"

#include <cmath>
#include <limits>

TableView::TableView(const ColorTable &table)
    : m_table(table)
{
}

void TableView::tableChanged()
{
    m_folded.clear();
    for (QList<double> &keys : m_keys)
        keys.clear();
}

double TableView::orderKey(int entry, SwatchView::Order order)
{
    QList<double> &keys = m_keys[size_t(order)];
    if (keys.size() != m_table.count())
        keys.fill(std::numeric_limits<double>::quiet_NaN(), m_table.count());
    double &key = keys[entry];
    if (std::isnan(key))
        key = SwatchView::orderKey(m_table.rgb(entry), order);
    return key;
}

TableView::Shown TableView::apply(const SwatchView::Options &options)
{
    const int count = m_table.count();
    if (count == 0 || options.isPlain())
        return {std::nullopt, SwatchView::counterText(count, count), SwatchView::counterShortText(count, count)};
    if (!options.filter.trimmed().isEmpty() && m_folded.size() != count) {
        m_folded.clear();
        m_folded.reserve(count);
        for (int i = 0; i < count; ++i)
            m_folded.append(SwatchView::folded(m_table.description(i)));
    }
    SwatchView::Colors colors;
    colors.count = count;
    colors.color = [this](int entry) { return m_table.rgb(entry); };
    colors.code = [this](int entry) { return m_table.code(entry); };
    // With a blank filter nothing may have been folded yet; value() then gives an empty string
    // where indexing would be out of range.
    colors.foldedDescription = [this](int entry) { return m_folded.value(entry); };
    colors.orderKey = [this](int entry, SwatchView::Order order) { return orderKey(entry, order); };
    SwatchView::View view = SwatchView::viewOf(colors, options);
    // Taken before the entries are moved out below, after which the list's size can't be relied
    // on.
    const int shown = int(view.entries.size());
    QString counter = SwatchView::counterText(shown, count, view.hiddenRepeats);
    return {std::move(view.entries), std::move(counter), SwatchView::counterShortText(shown, count)};
}
