/*
 * Treats a list's selection as a single row number and turns mouse events on its viewport into
 * signals. Returning false from the event filter lets the list handle the event as usual.
 */
#include "list_box.h"

#include <QListWidget>
#include <QMouseEvent>
#include <QSignalBlocker>

namespace ListBox {

int selectedRow(const QListWidget *list)
{
    const QList<QListWidgetItem *> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

void selectRow(QListWidget *list, int row)
{
    const QSignalBlocker blocker(list);
    if (row < 0)
        list->clearSelection();
    else
        list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

Clicks::Clicks(QListWidget *list, bool takeDoubleClicks)
    : QObject(list)
    , m_list(list)
    , m_viewport(list->viewport())
    , m_takeDoubleClicks(takeDoubleClicks)
{
    m_viewport->installEventFilter(this);
}

bool Clicks::eventFilter(QObject *watched, QEvent *event)
{
    const bool press = event->type() == QEvent::MouseButtonPress;
    // The viewport is compared before m_list is touched, as events can still arrive during the
    // list's destruction.
    if ((!press && event->type() != QEvent::MouseButtonDblClick) || watched != m_viewport)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    const QListWidgetItem *item = m_list->itemAt(mouse->position().toPoint());
    if (mouse->button() != Qt::LeftButton || !item)
        return false;
    const int row = m_list->row(item);
    if (press) {
        // The filter runs before the list handles the press, so this is still the old selection.
        if (row == selectedRow(m_list))
            emit selectedPressed();
        return false;
    }
    if (!m_takeDoubleClicks)
        return false;
    emit doubleClicked(row);
    return true;
}

} // namespace ListBox
