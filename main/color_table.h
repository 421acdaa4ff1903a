#pragma once

#include "lists/color_list.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <array>

// The main window's color table: codes and descriptions in the order they were appended.
// Appending stops at capacity, since no more swatches than that can be shown.
class ColorTable : public ColorSink
{
public:
    static constexpr int capacity = 32768;

    int nColors() const { return int(m_codes.size()); }
    QString sCode(int index) const;
    QStringView sDescr(int index) const;
    int colorValue(int index) const;

    // Empties the table.
    void clear();
    // Appends one entry; false once the table is full (nothing is appended then).
    bool appendColor(QStringView code, QStringView description) override;
    void reserve(int entries);

private:
    using Code = std::array<char16_t, 6>;
    QList<Code> m_codes;
    QString m_descriptions;            // all descriptions, one after another
    QList<qsizetype> m_descriptionEnd; // where each entry's description ends in m_descriptions
};
