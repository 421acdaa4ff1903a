#pragma once

#include "list_folder.h"

#include <QObject>
#include <QTimer>

class QListWidget;

// The list the main window shows from its folder: the list names filled from the folder's
// listing, the list chosen by a click, a key or a double-click (read on the next turn of the
// event loop, so that keys queued up cost one read) or by the program, and the folder followed
// while the window shows lists. Lists are named without their extension.
class ListChooser : public QObject
{
    Q_OBJECT

public:
    ListChooser(FileServices &files, QListWidget *names, QObject *parent = nullptr);

    ListFolder &folder() { return m_folder; }
    // The list chosen, and the one to choose where it is there.
    const QString &listName() const { return m_listName; }
    void setListName(const QString &name) { m_listName = name; }
    // The row chosen before the list was edited, the one chosen again where the list is gone.
    int listRow() const { return m_listRow; }
    void keepRow();

    // While the window shows generated palettes, nothing is read or followed.
    void setActive(bool active) { m_active = active; }

    // Lists the folder again and reads the list chosen from it.
    void refill();
    // Reads the chosen list. Where it cannot be read, the names are listed again and the list
    // chosen then is read (ListFolder::readChosen); where none could be, the list shown before
    // is chosen again, and a folder with no lists left empties the grid (emptied).
    void showList(bool following = false);
    // What another program did to the folder or the shown list, shown as a click would show it.
    void follow(bool entries);

signals:
    // A list was read; another list than the one shown before, or the same read again.
    void listRead(const ColorListFile &file, bool anotherList);
    void emptied();
    // A double-click on a list, once the list it chose is shown.
    void editRequested();

private:
    void showChosenList(bool following);
    int chooseListName();
    QString listNameAt(int row) const;
    void listChosen();
    void listDoubleClicked(int row);
    void selectShownList();

    ListFolder m_folder;
    QListWidget *m_names;
    QString m_listName;
    QString m_shownList; // the list whose colors the grid shows
    int m_listRow = 0;
    bool m_active = true;
    QTimer m_readTimer;
};
