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
    int nColors() const { return int(sCode.size()); }

    void LabelsUnload();
    void LabelsLoad();
    void ReDo(int nCols, bool showCode, bool showDescr);

    // The swatch that the layout shows last.
    QLabel *lastSwatch() const { return lblA.at(nColors() - 1); }

private:
    QStringList sCode;
    QStringList sDescr;
    QList<QLabel *> lblA;
};
