#include "color_table.h"

#include "color_code.h"

#include <algorithm>

QString ColorTable::code(int index) const
{
    return ColorCode::fromRgb(rgb(index));
}

QStringView ColorTable::description(int index) const
{
    return m_entries.at(index).description;
}

void ColorTable::clear()
{
    m_entries.clear();
    m_blocks.clear();
    m_free = nullptr;
    m_room = 0;
}

bool ColorTable::appendColor(QStringView code, QStringView description)
{
    if (m_entries.size() >= capacity)
        return false;
    m_entries.append(Entry{ColorCode::toRgb(code), store(description)});
    return true;
}

QStringView ColorTable::store(QStringView text)
{
    // Blocks small enough for the allocator to reuse freed ones instead of mapping fresh pages.
    constexpr qsizetype blockChars = 16384;
    if (text.isEmpty())
        return QStringView();
    if (text.size() > m_room) {
        const qsizetype size = std::max(blockChars, text.size());
        m_blocks.push_back(std::make_unique_for_overwrite<char16_t[]>(size));
        m_free = m_blocks.back().get();
        m_room = size;
    }
    char16_t *const copy = m_free;
    std::copy_n(text.utf16(), text.size(), copy);
    m_free += text.size();
    m_room -= text.size();
    return QStringView(copy, text.size());
}
