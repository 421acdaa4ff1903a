/*
 * Turns selection changes and mouse presses into Click and DblClick. A changed selection, by
 * mouse, key or setListIndex, reports through the constructor's connection. A press on the row
 * already selected changes nothing there, so mousePressEvent reports it itself.
 */
#include "core/list_box.h"

#include <QMouseEvent>

ListBox::ListBox(QWidget *parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        // A deselection leaves ListIndex() at -1 and reports nothing.
        if (!m_clearing && ListIndex() >= 0)
            emit Click();
    });
}

int ListBox::ListIndex() const
{
    const QList<QListWidgetItem *> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.first());
}

void ListBox::setListIndex(int row)
{
    if (row < 0) {
        clearSelection();
        return;
    }
    setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

QString ListBox::Text() const
{
    const int row = ListIndex();
    return row < 0 ? QString() : item(row)->text();
}

void ListBox::Clear()
{
    // Emptying the list can change the selection on the way; the flag keeps that from reporting
    // Click.
    m_clearing = true;
    clear();
    m_clearing = false;
}

void ListBox::mousePressEvent(QMouseEvent *event)
{
    const int before = ListIndex();
    QListWidgetItem *pressed = itemAt(event->position().toPoint());
    QListWidget::mousePressEvent(event);
    // The same row before and after means the connection stayed silent, so Click comes once.
    if (event->button() == Qt::LeftButton && pressed && row(pressed) == before && ListIndex() == before)
        emit Click();
}

void ListBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    QListWidgetItem *target = itemAt(event->position().toPoint());
    QListWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && target)
        emit DblClick();
}
