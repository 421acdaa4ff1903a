#include "table_view.h"

#include "color_table.h"

TableView::TableView(const ColorTable &table)
    : m_table(table)
{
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
    colors.foldedDescription = [this](int entry) { return m_folded.value(entry); };
    SwatchView::View view = SwatchView::viewOf(colors, options);
    const int shown = int(view.entries.size());
    QString counter = SwatchView::counterText(shown, count, view.hiddenRepeats);
    return {std::move(view.entries), std::move(counter), SwatchView::counterShortText(shown, count)};
}
