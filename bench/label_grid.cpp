#include "label_grid.h"

#include "color_code.h"
#include "twips.h"

#include <QApplication>
#include <QLabel>

namespace {

constexpr double templateLeft = 1140;
constexpr double templateTop = 600;

} // namespace

LabelGrid::LabelGrid()
{
    setObjectName(QStringLiteral("labelGrid"));
    QFont windowFont = QApplication::font();
    windowFont.setPointSize(8);
    setFont(windowFont);
    auto *first = new QLabel(this);
    Twips::place(first, templateLeft, templateTop, 1995, 315);
    first->hide();
    lblA.append(first);
}

bool LabelGrid::appendColor(QStringView code, QStringView description)
{
    if (sCode.size() >= capacity)
        return false;
    sCode.append(code.toString());
    sDescr.append(description.toString());
    return true;
}

void LabelGrid::LabelsUnload()
{
    for (qsizetype i = 1; i < lblA.size(); ++i)
        delete lblA[i];
    lblA.resize(1);
    lblA[0]->hide();
    sCode.clear();
    sDescr.clear();
}

void LabelGrid::LabelsLoad()
{
    if (nColors() >= 1)
        setBackColor(lblA[0], Module1::CodeToColor(sCode[0]));
    const QRect templatePlace = lblA[0]->geometry();
    for (int i = 1; i < nColors(); ++i) {
        auto *swatch = new QLabel(this);
        swatch->setGeometry(templatePlace);
        swatch->hide();
        setBackColor(swatch, Module1::CodeToColor(sCode[i]));
        lblA.append(swatch);
    }
}

void LabelGrid::ReDo(int nCols, bool showCode, bool showDescr)
{
    if (nColors() == 0)
        return;
    int rows = nColors() / nCols;
    if (rows * nCols != nColors())
        ++rows;
    const double width = (Twips::fromPixels(this->width()) - templateLeft) / nCols;
    const double height = (Twips::fromPixels(this->height()) - templateTop) / rows;
    for (int c = 0; c < nCols; ++c) {
        for (int r = 0; r < rows; ++r) {
            const int d = c * rows + r;
            if (d >= nColors())
                break;
            QLabel *swatch = lblA[d];
            swatch->hide();
            Twips::place(swatch, templateLeft + c * width, templateTop + r * height, width, height);
            QString text;
            if (showCode)
                text = sCode[d];
            if (showDescr)
                text += QLatin1Char(' ') + sDescr[d];
            swatch->setText(text);
            swatch->show();
        }
    }
}
