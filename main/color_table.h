#pragma once

#include "color_list.h"

#include <QList>
#include <QRgb>
#include <QString>
#include <QStringView>

#include <memory>
#include <vector>

// The main window's color table: codes and descriptions in the order they were appended.
// Appending stops at capacity, since no more swatches than that can be shown.
class ColorTable : public ColorSink
{
public:
    static constexpr int capacity = 32768;

    int count() const { return int(m_entries.size()); }
    // The entry's code: its color's six digits.
    QString code(int index) const;
    QStringView description(int index) const;
    QRgb rgb(int index) const { return m_entries.at(index).color; }

    // Empties the table.
    void clear();
    // Appends one entry (code is a color code); false once the table is full (nothing is
    // appended then).
    bool appendColor(QStringView code, QStringView description) override;

private:
    struct Entry
    {
        QRgb color;
        QStringView description; // in m_blocks
    };
    // A copy of text in the blocks, which never move: a growing table copies no description twice.
    QStringView store(QStringView text);

    QList<Entry> m_entries;
    std::vector<std::unique_ptr<char16_t[]>> m_blocks; // the descriptions' characters
    char16_t *m_free = nullptr;                        // where the last block's free room starts
    qsizetype m_room = 0;                              // characters free there
};
