/*
 * Shows a color list as one QLabel per swatch. Colors arrive through appendColor, loadSwatches
 * makes and colors the labels, and layOutSwatches places, captions and shows them. unloadSwatches
 * has to come before the next list, since loading appends labels to those already there. Label i
 * belongs to color i, and label 0 lives as long as the grid.
 */
#include "label_grid.h"

#include "color_code.h"
#include "placement.h"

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
    m_labels.append(first);
}

bool LabelGrid::appendColor(QStringView code, QStringView description)
{
    if (m_codes.size() >= capacity)
        return false;
    m_codes.append(code.toString());
    m_descriptions.append(description.toString());
    return true;
}

void LabelGrid::unloadSwatches()
{
    // Label 0 stays as the template whose geometry new labels copy.
    for (qsizetype i = 1; i < m_labels.size(); ++i)
        delete m_labels[i];
    m_labels.resize(1);
    m_labels[0]->hide();
    m_codes.clear();
    m_descriptions.clear();
}

void LabelGrid::loadSwatches()
{
    if (count() >= 1)
        setBackColor(m_labels[0], ColorCode::toRgb(m_codes[0]));
    const QRect templatePlace = m_labels[0]->geometry();
    for (int i = 1; i < count(); ++i) {
        auto *swatch = new QLabel(this);
        swatch->setGeometry(templatePlace);
        // Without an explicit hide the label would appear as soon as its window is shown, before
        // it has a place.
        swatch->hide();
        setBackColor(swatch, ColorCode::toRgb(m_codes[i]));
        m_labels.append(swatch);
    }
}

void LabelGrid::layOutSwatches(int columns, bool showCode, bool showDescriptions)
{
    if (count() == 0)
        return;
    // Rounds up, and columns must not be 0: 10 colors in 3 columns give 4 rows, filled column by
    // column, so the last column holds only colors 8 and 9.
    int rows = count() / columns;
    if (rows * columns != count())
        ++rows;
    const double width = (Twips::fromPixels(this->width()) - templateLeft) / columns;
    const double height = (Twips::fromPixels(this->height()) - templateTop) / rows;
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            const int d = c * rows + r;
            if (d >= count())
                break;
            QLabel *swatch = m_labels[d];
            swatch->hide();
            Twips::place(swatch, templateLeft + c * width, templateTop + r * height, width, height);
            QString text;
            if (showCode)
                text = m_codes[d];
            if (showDescriptions)
                text += QLatin1Char(' ') + m_descriptions[d];
            swatch->setText(text);
            swatch->show();
        }
    }
}
