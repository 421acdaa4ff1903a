#include "main/color_table.h"

#include "core/module1.h"

QString ColorTable::sCode(int index) const
{
    const Code &code = m_codes.at(index);
    return QString(reinterpret_cast<const QChar *>(code.data()), 6);
}

QStringView ColorTable::sDescr(int index) const
{
    const qsizetype begin = index == 0 ? 0 : m_descriptionEnd.at(index - 1);
    return QStringView(m_descriptions).sliced(begin, m_descriptionEnd.at(index) - begin);
}

int ColorTable::colorValue(int index) const
{
    return Module1::CodeToColor(sCode(index));
}

void ColorTable::clear()
{
    m_codes.clear();
    m_descriptions.clear();
    m_descriptionEnd.clear();
}

bool ColorTable::appendColor(QStringView code, QStringView description)
{
    if (m_codes.size() >= capacity)
        return false;
    Code stored;
    for (int i = 0; i < 6; ++i)
        stored[i] = code[i].unicode();
    m_codes.append(stored);
    m_descriptions.append(description);
    m_descriptionEnd.append(m_descriptions.size());
    return true;
}

void ColorTable::reserve(int entries)
{
    m_codes.reserve(entries);
    m_descriptionEnd.reserve(entries);
}
