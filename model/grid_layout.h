#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>

// Where the swatches stand: cells of one size, anchored at swatch 0's place, filled down the
// columns or, along the rows, left to right and then down. All in twips.
struct GridLayout
{
    double left = 1140;    // swatch 0's place, which never moves
    double top = 600;
    double width = 1995;   // swatch 0's size, which every swatch takes
    double height = 315;
    int columns = 4;
    int rows = 0;
    int count = 0;         // swatches shown
    bool alongRows = false;

    // Rows for count entries in columns: the quotient rounded up.
    static int rowsFor(int count, int columns);

    // Lays count entries out in columns inside a client area of areaWidth x areaHeight; a
    // size that would not be positive keeps the previous one. No cell is lower than minHeight,
    // so that the cells may reach below the client area.
    void arrange(int count, int columns, double areaWidth, double areaHeight, double minHeight = 0);

    QRectF cellRect(int index) const;
    // The swatch at a point, -1 where no shown swatch is.
    int indexAt(QPointF point) const;
    // The same in logical pixels, as painted: edges rounded so that cells tile exactly.
    QRect cellPixels(int index) const;
    int indexAtPixel(QPoint pixel) const;

    // The column and row of an index, and the index at a column and row (which may lie past the
    // last swatch).
    int columnOf(int index) const;
    int rowOf(int index) const;
    int indexOf(int column, int row) const { return alongRows ? row * columns + column : column * rows + row; }
    // The index of the last row's first cell, whose bottom is the grid's.
    int lowestIndex() const { return indexOf(0, rows - 1); }
};
