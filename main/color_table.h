#pragma once

#include "color_list.h"

#include <QList>
#include <QRgb>
#include <QString>
#include <QStringView>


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
    // Room for this many entries with descriptions of this many characters in all, so that a
    // list read whole grows the table once.
    void reserve(qsizetype entries, qsizetype characters);
    // Appends one entry (code is a color code); false once the table is full (nothing is
    // appended then).
    bool appendColor(QStringView code, QStringView description) override;
    bool appendColorValue(QRgb color, QStringView code, QStringView description) override;

private:
    // Twelve bytes an entry: its color, and where its description lies in m_descriptions.
    struct Entry
    {
        QRgb color;
        quint32 start;
        quint32 length;
    };

    QList<Entry> m_entries;
    QString m_descriptions; // every description, one after another
};
