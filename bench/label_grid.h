#pragma once

#include "color_list.h"

#include <QList>
#include <QStringList>
#include <QWidget>

class QLabel;

// The reference design the painted grid is measured against: one QLabel per swatch, created,
// colored, placed, captioned and shown one by one by the swatch rules, in a window of its own.
class LabelGrid : public QWidget, public ColorSink
{
public:
    static constexpr int capacity = 32768;

    LabelGrid();

    bool appendColor(QStringView code, QStringView description) override;
    int count() const { return int(m_codes.size()); }

    void unloadSwatches();
    void loadSwatches();
    void layOutSwatches(int columns, bool showCode, bool showDescriptions);

    // The swatch that the layout shows last.
    QLabel *lastSwatch() const { return m_labels.at(count() - 1); }

private:
    QStringList m_codes;
    QStringList m_descriptions;
    QList<QLabel *> m_labels;
};
