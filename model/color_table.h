#pragma once

#include "color_list.h"

#include <QByteArray>
#include <QRgb>
#include <QString>
#include <QStringView>

#include <algorithm>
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
    QString description(int index) const;
    QRgb rgb(int index) const { return m_entries[size_t(index)].color; }

    // Empties the table.
    void clear();
    // Room for this many entries with descriptions of this many characters in all, so that a
    // list read whole grows the table once.
    void reserve(qsizetype entries, qsizetype characters);
    // Appends one entry (code is a color code); false once the table is full (nothing is
    // appended then).
    bool appendColor(QStringView code, QStringView description) override;
    bool appendColorValue(QRgb color, QStringView code, QStringView description) override;
    bool appendColorBytes(QRgb color, QByteArrayView description, TextCodec::Encoding encoding) override;

private:
    // Twelve bytes an entry: its color, and where its description lies in the descriptions.
    struct Entry
    {
        QRgb color;
        quint32 start;
        quint32 length;
    };

    // Here, so that the appends of a list's read make no call a line for them.
    bool appendEntry(QRgb color, qsizetype length)
    {
        if (m_entries.size() >= size_t(capacity))
            return false;
        const qsizetype start = m_wide ? m_utf16.size() : m_latin1Size;
        m_entries.push_back(Entry{color, quint32(start), quint32(length)});
        return true;
    }
    // Where count more Latin-1 characters can be written after those kept.
    char *latin1Room(qsizetype count)
    {
        if (m_latin1Size + count > m_latin1.size())
            m_latin1.resize(std::max(2 * m_latin1.size(), m_latin1Size + count));
        return m_latin1.data() + m_latin1Size;
    }
    // From Latin-1 to UTF-16, once a description needs a character beyond U+00FF.
    void widen();

    std::vector<Entry> m_entries;
    // Every description, one after another: a character a byte while each is Latin-1 (most
    // lists are ASCII), a character in UTF-16 once one is not. The start of an entry is the same
    // in either.
    QByteArray m_latin1;        // its size is the room made, of which m_latin1Size is used
    qsizetype m_latin1Size = 0;
    QString m_utf16;
    bool m_wide = false;
};
