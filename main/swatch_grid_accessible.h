#pragma once

#include <QAccessibleWidget>
#include <QHash>

class SwatchGrid;

// What a screen reader walks in the swatch grid: a table whose cells are the shown swatches, laid
// out as the grid lays them out (down each column, then the next column). Each cell says its
// code and description, its place, and whether it is the outlined swatch (focused while the grid
// has the focus, and selected). Made by the factory that install() puts in place.
class SwatchGridAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit SwatchGridAccessible(SwatchGrid *grid);
    ~SwatchGridAccessible() override;

    // Puts the factory in place once: every SwatchGrid gets this interface.
    static void install();

    SwatchGrid *grid() const;

    void *interface_cast(QAccessible::InterfaceType type) override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface *> selectedCells() const override;
    QString columnDescription(int) const override { return QString(); }
    QString rowDescription(int) const override { return QString(); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // The cells stand for swatch places, which stay what they are whatever the table shows.
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

private:
    // One cell interface a swatch place, made when first asked for and kept till the grid goes.
    mutable QHash<int, QAccessible::Id> m_cells;
};
