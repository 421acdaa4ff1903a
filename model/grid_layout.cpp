/*
 * Divides an area into equal cells and maps between an index, its cell and a point. arrange() sets
 * the counts and sizes that the lookups read. columnOf() and rowOf() must stay the inverse of
 * indexOf() in both numberings, or a click finds another swatch than the one drawn there.
 */
#include "grid_layout.h"

#include "twips.h"

#include <algorithm>
#include <cmath>

int GridLayout::rowsFor(int count, int columns)
{
    int rows = count / columns;
    if (rows * columns != count)
        ++rows;
    return rows;
}

void GridLayout::arrange(int entries, int cols, double areaWidth, double areaHeight, double minHeight)
{
    count = entries;
    columns = cols;
    rows = rowsFor(entries, cols);
    // Only the left margin is taken off: (9120 - 1140) / 4 gives cells of 1995.
    const double newWidth = (areaWidth - left) / cols;
    if (newWidth > 0)
        width = newWidth;
    const double newHeight = std::max((areaHeight - top) / rows, minHeight);
    if (newHeight > 0)
        height = newHeight;
}

// Ten entries in 4 columns make 3 rows, so index 5 is at column 1, row 2 down the columns, but at
// column 1, row 1 along the rows.
int GridLayout::columnOf(int index) const
{
    if (alongRows)
        return columns > 0 ? index % columns : 0;
    return rows > 0 ? index / rows : 0;
}

int GridLayout::rowOf(int index) const
{
    if (alongRows)
        return columns > 0 ? index / columns : 0;
    return rows > 0 ? index % rows : 0;
}

QRectF GridLayout::cellRect(int index) const
{
    return QRectF(left + columnOf(index) * width, top + rowOf(index) * height, width, height);
}

int GridLayout::indexAt(QPointF point) const
{
    if (count <= 0 || point.x() < left || point.y() < top)
        return -1;
    const double column = std::floor((point.x() - left) / width);
    const double row = std::floor((point.y() - top) / height);
    if (column >= columns || row >= rows)
        return -1;
    const int index = indexOf(int(column), int(row));
    // The last cells can be empty: ten entries in 4 x 3 cells leave 10 and 11 without a swatch.
    return index < count ? index : -1;
}

QRect GridLayout::cellPixels(int index) const
{
    const QRectF cell = cellRect(index);
    return Twips::rect(cell.x(), cell.y(), cell.width(), cell.height());
}

namespace {

// The cell number along one axis whose rounded pixel span holds pixel, or -1.
int cellAlong(int pixel, double origin, double size, int cells)
{
    const auto edge = [&](int n) { return Twips::toPixels(origin + n * size); };
    // The division only estimates the cell from the pixel's middle; the loops settle it against
    // the rounded edges. The estimate may be one past the last cell, since rounding can still put
    // that pixel in the last one.
    int n = int(std::floor((Twips::fromPixels(pixel) + Twips::perPixel / 2.0 - origin) / size));
    if (n < 0 || n >= cells + 1)
        n = std::clamp(n, 0, cells);
    while (n > 0 && pixel < edge(n))
        --n;
    while (n < cells && pixel >= edge(n + 1))
        ++n;
    if (n >= cells || pixel < edge(n))
        return -1;
    return n;
}

} // namespace

int GridLayout::indexAtPixel(QPoint pixel) const
{
    if (count <= 0)
        return -1;
    const int column = cellAlong(pixel.x(), left, width, columns);
    const int row = cellAlong(pixel.y(), top, height, rows);
    if (column < 0 || row < 0)
        return -1;
    const int index = indexOf(column, row);
    return index < count ? index : -1;
}
