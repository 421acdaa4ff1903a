#include "swatch_grid.h"

#include "twips.h"
#include "color_table.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The template's back color before it is first colored: the highlighted-text system color.
constexpr int templateColor = 0xFFFFFF;

QColor captionColorOn(const QColor &back)
{
    const int luminance = (299 * back.red() + 587 * back.green() + 114 * back.blue()) / 1000;
    return luminance < 128 ? Qt::white : Qt::black;
}

} // namespace

SwatchGrid::SwatchGrid(const ColorTable *table, QWidget *parent)
    : QWidget(parent)
    , m_table(table)
    , m_templateColor(templateColor)
{
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Swatches"));
}

int SwatchGrid::backColor(int index) const
{
    return index == 0 && m_table->nColors() == 0 ? m_templateColor : m_table->colorValue(index);
}

bool SwatchGrid::isShown(int index) const
{
    return index >= 0 && index < m_layout.count;
}

QString SwatchGrid::caption(int index) const
{
    if (!isShown(index))
        return QString();
    QString text;
    if (m_showCode)
        text = m_table->sCode(index);
    if (m_showDescr) {
        text += QLatin1Char(' ');
        text += m_table->sDescr(index);
    }
    return text;
}

QRectF SwatchGrid::place(int index) const
{
    if (index == 0 || !isShown(index))
        return QRectF(m_layout.left, m_layout.top, m_layout.width, m_layout.height);
    return m_layout.cellRect(index);
}

void SwatchGrid::unloadSwatches()
{
    m_count = 1;
    m_layout.count = 0;
    setFocusedSwatch(-1);
    update();
}

void SwatchGrid::loadSwatches()
{
    const int entries = m_table->nColors();
    if (entries >= 1)
        m_templateColor = m_table->colorValue(0);
    m_count = std::max(entries, 1);
}

void SwatchGrid::arrange(int nCols, double scaleWidth, double scaleHeight, bool showCode, bool showDescr)
{
    const int entries = m_table->nColors();
    if (entries == 0)
        return;
    m_layout.arrange(std::min(entries, count()), nCols, scaleWidth, scaleHeight);
    m_showCode = showCode;
    m_showDescr = showDescr;
    if (m_focused >= m_layout.count || (m_focused < 0 && hasFocus()))
        setFocusedSwatch(0);
    update();
}

QPoint SwatchGrid::origin() const
{
    return QPoint(Twips::toPixels(m_layout.left), Twips::toPixels(m_layout.top));
}

int SwatchGrid::swatchAt(QPoint widgetPos) const
{
    return m_layout.indexAtPixel(widgetPos + origin());
}

void SwatchGrid::paintEvent(QPaintEvent *event)
{
    if (m_layout.count == 0)
        return;
    QPainter painter(this);
    const QRect exposed = event->rect().translated(origin());
    const GridLayout &grid = m_layout;

    // The columns and rows that can meet the exposed rectangle, one cell of slack for rounding.
    const auto span = [](int from, int to, double start, double size, int cells) {
        const int first = int(std::floor((Twips::fromPixels(from) - start) / size)) - 1;
        const int last = int(std::floor((Twips::fromPixels(to + 1) - start) / size)) + 1;
        return std::pair(std::clamp(first, 0, cells - 1), std::clamp(last, 0, cells - 1));
    };
    const auto [firstColumn, lastColumn] = span(exposed.left(), exposed.right(), grid.left, grid.width, grid.columns);
    const auto [firstRow, lastRow] = span(exposed.top(), exposed.bottom(), grid.top, grid.height, grid.rows);

    const QFontMetrics metrics(font());
    const int inkTop = metrics.ascent() - metrics.capHeight();
    const bool captions = m_showCode || m_showDescr;
    const QPoint shift = -origin();

    // A cell's edges across depend on its column only, and down on its row only: take them from
    // one cell per column and one per row rather than rounding four edges for every cell.
    QList<QRect> rowCells;
    rowCells.reserve(lastRow - firstRow + 1);
    for (int row = firstRow; row <= lastRow; ++row)
        rowCells.append(grid.cellPixels(firstColumn * grid.rows + row));

    for (int column = firstColumn; column <= lastColumn; ++column) {
        const QRect columnCell = grid.cellPixels(column * grid.rows + firstRow);
        for (int row = firstRow; row <= lastRow; ++row) {
            const int index = column * grid.rows + row;
            if (index >= grid.count)
                break;
            const QRect &rowCell = rowCells.at(row - firstRow);
            const QRect cell =
                QRect(columnCell.x(), rowCell.y(), columnCell.width(), rowCell.height()).translated(shift);
            if (!cell.intersects(event->rect()))
                continue;
            const QColor back = toQColor(m_table->colorValue(index));
            painter.fillRect(cell, back);
            if (!captions || cell.height() <= inkTop || cell.width() <= 0)
                continue;
            painter.setPen(captionColorOn(back));
            painter.drawText(cell, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, caption(index));
        }
    }
    if (hasFocus() && isShown(m_focused)) {
        const QRect cell = grid.cellPixels(m_focused).translated(shift);
        if (cell.intersects(event->rect()) && cell.width() > 2 && cell.height() > 2) {
            painter.setPen(QPen(captionColorOn(toQColor(m_table->colorValue(m_focused))), 1, Qt::DashLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(cell.adjusted(1, 1, -2, -2));
        }
    }
}

void SwatchGrid::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_pressed = swatchAt(event->position().toPoint());
    event->accept();
}

void SwatchGrid::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const int index = swatchAt(event->position().toPoint());
    const bool same = index >= 0 && index == m_pressed;
    m_pressed = -1;
    event->accept();
    if (same)
        emit clicked(index);
}

void SwatchGrid::updateSwatch(int index)
{
    if (isShown(index))
        update(m_layout.cellPixels(index).translated(-origin()));
}

void SwatchGrid::setFocusedSwatch(int index)
{
    if (index == m_focused)
        return;
    updateSwatch(m_focused);
    m_focused = index;
    updateSwatch(m_focused);
    if (isShown(m_focused)) {
        const QString description = m_table->sDescr(m_focused).toString();
        setAccessibleName(description.isEmpty() ? m_table->sCode(m_focused)
                                                : m_table->sCode(m_focused) + QLatin1Char(' ') + description);
    } else {
        setAccessibleName(tr("Swatches"));
    }
}

void SwatchGrid::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    if (!isShown(m_focused) && isShown(0))
        setFocusedSwatch(0);
    updateSwatch(m_focused);
}

void SwatchGrid::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    updateSwatch(m_focused);
}

void SwatchGrid::keyPressEvent(QKeyEvent *event)
{
    if (!isShown(m_focused) || event->modifiers() & ~Qt::KeypadModifier) {
        event->ignore();
        return;
    }
    const int rows = m_layout.rows;
    const int row = m_layout.rowOf(m_focused);
    int target = -1;
    switch (event->key()) {
    case Qt::Key_Up:
        target = row > 0 ? m_focused - 1 : -1;
        break;
    case Qt::Key_Down:
        target = row < rows - 1 ? m_focused + 1 : -1;
        break;
    case Qt::Key_Left:
        target = m_focused - rows;
        break;
    case Qt::Key_Right:
        target = m_focused + rows;
        break;
    case Qt::Key_Home:
        target = 0;
        break;
    case Qt::Key_End:
        target = m_layout.count - 1;
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        emit clicked(m_focused);
        return;
    default:
        event->ignore();
        return;
    }
    // A move off the grid, or to a cell without a swatch, leaves the outline where it is.
    event->accept();
    if (isShown(target))
        setFocusedSwatch(target);
}
