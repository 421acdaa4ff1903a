/*
 * Presents the swatch grid to assistive technology as a table. Qt asks the factory for a grid's
 * interface; that interface makes a cell when a place is first asked for and later finds it again
 * by the id in m_cells. A cell holds only a guarded pointer and a place, so its answers come from
 * the grid's present state. Lookups by point, by row and column and by focus end in child(), which
 * gives null for a place not shown.
 */
#include "swatch_grid_accessible.h"

#include "swatch_grid.h"

#include <QPointer>

namespace {

// A shown swatch as a table cell; its texts and state are read from the grid each time.
class SwatchCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    SwatchCellAccessible(SwatchGrid *grid, int index)
        : m_grid(grid)
        , m_index(index)
    {
    }

    int index() const { return m_index; }

    // A cell outlives the hiding of its swatch: it is invalid meanwhile and valid again once the
    // place is shown. After the grid is destroyed the pointer is null and this stays false.
    bool isValid() const override { return m_grid && m_grid->isShown(m_index); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_grid ? m_grid->window()->windowHandle() : nullptr; }
    // Qt keeps one interface per object, so this yields the very table that made the cell, which
    // the comparison in indexOfChild depends on.
    QAccessibleInterface *parent() const override { return m_grid ? QAccessible::queryAccessibleInterface(m_grid) : nullptr; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Cell; }

    QString text(QAccessible::Text kind) const override
    {
        if (!isValid())
            return QString();
        switch (kind) {
        case QAccessible::Name:
            return m_grid->spokenName(m_index);
        case QAccessible::Description:
            return m_grid->details(m_index);
        default:
            return QString();
        }
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        const QRect cell = m_grid->cellRect(m_index);
        return QRect(m_grid->mapToGlobal(cell.topLeft()), cell.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.focusable = true;
        state.selectable = true;
        // The outline counts as selection even without the keyboard focus; focused needs both.
        const bool outlined = m_grid->focusedSwatch() == m_index;
        state.selected = outlined;
        state.focused = outlined && m_grid->hasFocus();
        state.invisible = !m_grid->isVisible() || !m_grid->visibleRegion().intersects(m_grid->cellRect(m_index));
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The caller gets a void pointer, so the conversion to the right base must happen here:
        // the two bases lie at different addresses.
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface *>(this) : nullptr;
    }

    bool isSelected() const override { return isValid() && m_grid->focusedSwatch() == m_index; }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return isValid() ? m_grid->layout().columnOf(m_index) : -1; }
    int rowIndex() const override { return isValid() ? m_grid->layout().rowOf(m_index) : -1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

private:
    QPointer<SwatchGrid> m_grid;
    int m_index;
};

QAccessibleInterface *swatchGridFactory(const QString &className, QObject *object)
{
    // Null for other classes lets Qt try its other factories; the class name is what makes the
    // cast below hold.
    if (className == QLatin1String("SwatchGrid") && object && object->isWidgetType())
        return new SwatchGridAccessible(static_cast<SwatchGrid *>(object));
    return nullptr;
}

} // namespace

SwatchGridAccessible::SwatchGridAccessible(SwatchGrid *grid)
    : QAccessibleWidget(grid, QAccessible::Table)
{
}

SwatchGridAccessible::~SwatchGridAccessible()
{
    // Registration gave the cells to Qt's accessibility cache, so they are deleted through it,
    // which drops the cache's entries too.
    for (const QAccessible::Id id : std::as_const(m_cells))
        QAccessible::deleteAccessibleInterface(id);
}

void SwatchGridAccessible::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(swatchGridFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

SwatchGrid *SwatchGridAccessible::grid() const
{
    return static_cast<SwatchGrid *>(widget());
}

void *SwatchGridAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

int SwatchGridAccessible::childCount() const
{
    return grid()->layout().count;
}

QAccessibleInterface *SwatchGridAccessible::child(int index) const
{
    // Tested before the lookup, since a cell made earlier may stand for a place now hidden, and
    // since callers pass -1 when there is no swatch.
    if (!grid()->isShown(index))
        return nullptr;
    const auto found = m_cells.constFind(index);
    if (found != m_cells.constEnd())
        return QAccessible::accessibleInterface(*found);
    QAccessibleInterface *cell = new SwatchCellAccessible(grid(), index);
    // A cell has no QObject by which Qt could find it, so it is registered by hand and known by
    // the id from then on.
    m_cells.insert(index, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

int SwatchGridAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // Role and parent are checked before the downcast, since the interface passed in may belong to
    // another object.
    if (!child || child->role() != QAccessible::Cell || child->parent() != this)
        return -1;
    const int index = static_cast<const SwatchCellAccessible *>(child)->index();
    return grid()->isShown(index) ? index : -1;
}

QAccessibleInterface *SwatchGridAccessible::childAt(int x, int y) const
{
    return child(grid()->swatchAt(grid()->mapFromGlobal(QPoint(x, y))));
}

QAccessibleInterface *SwatchGridAccessible::focusChild() const
{
    return grid()->hasFocus() ? child(grid()->focusedSwatch()) : nullptr;
}

QAccessibleInterface *SwatchGridAccessible::cellAt(int row, int column) const
{
    const GridLayout &layout = grid()->layout();
    // The range test lets through the empty end of the last column, which child() then turns down:
    // 10 swatches down 3 columns of 4 rows leave places 10 and 11, rows 2 and 3 of column 2,
    // empty.
    if (row < 0 || row >= layout.rows || column < 0 || column >= layout.columns)
        return nullptr;
    return child(layout.indexOf(column, row));
}

int SwatchGridAccessible::selectedCellCount() const
{
    return grid()->isShown(grid()->focusedSwatch()) ? 1 : 0;
}

QList<QAccessibleInterface *> SwatchGridAccessible::selectedCells() const
{
    if (QAccessibleInterface *cell = child(grid()->focusedSwatch()))
        return {cell};
    return {};
}

int SwatchGridAccessible::columnCount() const
{
    // With no swatch shown the table has no columns, whatever number the layout holds.
    return grid()->layout().count == 0 ? 0 : grid()->layout().columns;
}

int SwatchGridAccessible::rowCount() const
{
    return grid()->layout().count == 0 ? 0 : grid()->layout().rows;
}
