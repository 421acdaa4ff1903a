#pragma once

#include "color_list.h"

#include <QList>
#include <QRgb>
#include <QString>
#include <QStringView>

#include <array>
#include <memory>
#include <vector>

// The main window's color table: codes and descriptions in the order they were appended.
// Appending stops at capacity, since no more swatches than that can be shown.
class ColorTable : public ColorSink
{
public:
    static constexpr int capacity = 32768;

    int nColors() const { return int(m_entries.size()); }
    QString sCode(int index) const;
    QStringView sDescr(int index) const;
    int colorValue(int index) const;
    // The entry's color as red, green and blue.
    QRgb rgb(int index) const;

    // Empties the table.
    void clear();
    // Appends one entry; false once the table is full (nothing is appended then).
    bool appendColor(QStringView code, QStringView description) override;

private:
    struct Entry
    {
        std::array<char16_t, 6> code;
        int colorValue;          // of the code, worked out once
        QStringView description; // in m_blocks
    };
    // A copy of text in the blocks, which never move: a growing table copies no description twice.
    QStringView store(QStringView text);

    QList<Entry> m_entries;
    std::vector<std::unique_ptr<char16_t[]>> m_blocks; // the descriptions' characters
    char16_t *m_free = nullptr;                        // where the last block's free room starts
    qsizetype m_room = 0;                              // characters free there
    QString m_code = QString(6, QChar());              // the code being appended, for the conversion
};
