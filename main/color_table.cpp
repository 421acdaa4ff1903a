#include "color_table.h"

#include "module1.h"
#include "twips.h"

#include <algorithm>

QString ColorTable::sCode(int index) const
{
    const auto &code = m_entries.at(index).code;
    return QString(reinterpret_cast<const QChar *>(code.data()), 6);
}

QStringView ColorTable::sDescr(int index) const
{
    return m_entries.at(index).description;
}

int ColorTable::colorValue(int index) const
{
    return m_entries.at(index).colorValue;
}

QRgb ColorTable::rgb(int index) const
{
    return toQColor(colorValue(index)).rgb() & 0xffffff;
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
    Entry entry;
    QChar *digits = m_code.data();
    for (int i = 0; i < 6; ++i) {
        entry.code[i] = code[i].unicode();
        digits[i] = code[i];
    }
    entry.colorValue = Module1::CodeToColor(m_code);
    entry.description = store(description);
    m_entries.append(entry);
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
