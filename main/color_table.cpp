#include "color_table.h"

#include "color_code.h"

#include <algorithm>

QString ColorTable::code(int index) const
{
    return ColorCode::fromRgb(rgb(index));
}

QStringView ColorTable::description(int index) const
{
    const Entry &entry = m_entries.at(index);
    return QStringView(m_descriptions).sliced(entry.start, entry.length);
}

void ColorTable::clear()
{
    m_entries.clear();
    m_descriptions.clear();
}

void ColorTable::reserve(qsizetype entries, qsizetype characters)
{
    m_entries.reserve(std::min<qsizetype>(entries, capacity));
    m_descriptions.reserve(characters);
}

bool ColorTable::appendColor(QStringView code, QStringView description)
{
    return appendColorValue(ColorCode::toRgb(code), code, description);
}

bool ColorTable::appendColorValue(QRgb color, QStringView /*code*/, QStringView description)
{
    if (m_entries.size() >= capacity)
        return false;
    m_entries.append(Entry{color, quint32(m_descriptions.size()), quint32(description.size())});
    m_descriptions.append(description);
    return true;
}
