#include "list_chooser.h"

#include "file_names.h"
#include "list_box.h"

#include <QListWidget>
#include <QSignalBlocker>

using ListBox::selectedRow;
using ListBox::selectRow;

ListChooser::ListChooser(FileServices &files, QListWidget *names, QObject *parent)
    : QObject(parent)
    , m_folder(files)
    , m_names(names)
{
    m_readTimer.setSingleShot(true);
    m_readTimer.setInterval(0);
    connect(&m_readTimer, &QTimer::timeout, this, [this] {
        if (m_active && !m_listName.isEmpty())
            showList();
    });
    connect(names, &QListWidget::itemSelectionChanged, this, &ListChooser::listChosen);
    // A click on the list already chosen reads it again.
    auto *clicks = new ListBox::Clicks(names, true);
    connect(clicks, &ListBox::Clicks::selectedPressed, &m_readTimer, qOverload<>(&QTimer::start));
    connect(clicks, &ListBox::Clicks::doubleClicked, this, &ListChooser::listDoubleClicked);
    connect(&m_folder, &ListFolder::changed, this, &ListChooser::follow);
}

void ListChooser::keepRow()
{
    m_listRow = selectedRow(m_names);
}

void ListChooser::refill()
{
    m_folder.refresh();
    showChosenList(false);
}

// The list chosen from the names as last listed is read; with no names left the grid empties.
void ListChooser::showChosenList(bool following)
{
    if (chooseListName() < 0) {
        emit emptied();
        return;
    }
    showList(following);
}

// Fills the list names from the folder's last listing and chooses, without reading it, the list
// chosen before where it is still there, else the one in its row (or the last). The row chosen;
// -1 when there are no lists.
int ListChooser::chooseListName()
{
    {
        const QSignalBlocker blocker(m_names);
        m_names->clear();
        // A list's name is shown as the user reads it; the item keeps the name that reaches its file.
        for (const QString &name : m_folder.names()) {
            auto *item = new QListWidgetItem(FileNames::shown(name), m_names);
            item->setData(Qt::UserRole, name);
            item->setToolTip(item->text());
        }
    }
    int row = m_folder.rowOf(m_listName);
    if (row < 0) {
        if (m_names->count() == 0)
            return -1;
        m_listRow = std::min(m_listRow, m_names->count() - 1);
        row = m_listRow;
    }
    selectRow(m_names, row);
    m_listName = listNameAt(row);
    return row;
}

QString ListChooser::listNameAt(int row) const
{
    const QListWidgetItem *item = m_names->item(row);
    return item ? item->data(Qt::UserRole).toString() : QString();
}

void ListChooser::listChosen()
{
    const int row = selectedRow(m_names);
    if (row < 0)
        return;
    m_listName = listNameAt(row);
    m_readTimer.start();
}

// A double-click on a list edits the list its first click chose; one that came without its
// press chooses the list as the press would have.
void ListChooser::listDoubleClicked(int row)
{
    if (row != selectedRow(m_names)) {
        selectRow(m_names, row);
        m_listName = listNameAt(row);
        m_readTimer.start();
    }
    if (m_readTimer.isActive()) {
        m_readTimer.stop();
        showList();
    }
    emit editRequested();
}

void ListChooser::showList(bool following)
{
    bool noneLeft = false;
    const std::optional<ColorListFile> file = m_folder.readChosen(m_listName, following, [this, &noneLeft] {
        noneLeft = chooseListName() < 0;
        return noneLeft ? std::nullopt : std::optional(m_listName);
    });
    if (file) {
        const bool another = m_listName != m_shownList;
        m_shownList = m_listName;
        emit listRead(*file, another);
        return;
    }
    if (noneLeft)
        emit emptied();
    selectShownList();
}

// After a list failed to open, the file list selects the list whose colors are shown (none
// where that list is gone), without reading it again.
void ListChooser::selectShownList()
{
    int row = -1;
    for (int i = 0; i < m_names->count() && !m_shownList.isEmpty(); ++i) {
        if (listNameAt(i) == m_shownList)
            row = i;
    }
    selectRow(m_names, row);
    m_listName = row < 0 ? m_listName : m_shownList;
}

void ListChooser::follow(bool entries)
{
    // In Auto mode the list of files is read again when the user goes back to it.
    if (!m_active)
        return;
    // The folder is listed again only where its entries changed, or the shown list is gone:
    // a change inside the shown list needs no reading of 10 000 names.
    if ((entries || !m_folder.exists(m_listName)) && m_folder.refresh())
        showChosenList(true);
    else if (m_folder.changedSinceRead(m_listName))
        showList(true);
}
