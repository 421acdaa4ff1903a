/*
 * Turns the selection signal of QListWidget into Click and adds the one case that signal misses, a
 * press on the row already selected. Two flags span calls to the base class: one silences Click
 * during Clear(), the other marks a Click as coming from a key.
 */
#include "list_box.h"

#include <QKeyEvent>
#include <QMouseEvent>

ListBox::ListBox(QWidget *parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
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
        // This changes the selection too, but ListIndex() is then -1, so no Click follows.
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
    m_clearing = true;
    clear();
    m_clearing = false;
}

void ListBox::mousePressEvent(QMouseEvent *event)
{
    // Rows, not items: a Click raised by the press may rebuild the list.
    const int before = ListIndex();
    const QListWidgetItem *pressed = itemAt(event->position().toPoint());
    const int pressedRow = pressed ? row(pressed) : -1;
    const bool left = event->button() == Qt::LeftButton;
    QListWidget::mousePressEvent(event);
    // With row 2 selected, a press on row 2 changes nothing and Click is raised here. A press on
    // row 5 has already raised it through the selection signal, and before differs from
    // pressedRow.
    if (left && pressedRow >= 0 && pressedRow == before && ListIndex() == before)
        emit Click();
}

void ListBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    const bool onItem = itemAt(event->position().toPoint()) != nullptr;
    const bool left = event->button() == Qt::LeftButton;
    QListWidget::mouseDoubleClickEvent(event);
    if (left && onItem)
        emit DblClick();
}

void ListBox::keyPressEvent(QKeyEvent *event)
{
    // The selection signal arrives inside the base handler, so the flag has to be set around that
    // call.
    m_keyPressing = true;
    QListWidget::keyPressEvent(event);
    m_keyPressing = false;
}
