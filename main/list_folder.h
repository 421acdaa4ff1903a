#pragma once

#include "color_list.h"
#include "file_services.h"
#include "folder_watch.h"

#include <QObject>
#include <QSet>
#include <QStringList>

// The folder of color lists the main window shows: its listing, the watch on it and on the list
// shown, that list's stamp as it was read, and which failures and cut lists were already told.
// Lists are named without their extension; every path is the folder's.
class ListFolder : public QObject
{
    Q_OBJECT

public:
    // The folder of files; the watch starts with startWatching.
    explicit ListFolder(FileServices &files, QObject *parent = nullptr);

    const QString &path() const { return m_files.folder(); }
    // A list's file in the folder.
    static QString fileOf(const QString &list);

    void startWatching();
    // What tells of changes: its signal drives the folder, as another program's changes do.
    FolderWatch &watch() { return m_watch; }

    // The lists as last listed, in name order.
    const QStringList &names() const { return m_names; }
    // Lists the folder again; true when the names changed.
    bool refresh();

    // Reads a list, watching it from now on and noting its stamp.
    ColorListFile read(const QString &list);
    // Whether a list's file is there, and whether it differs from the list read last as it was
    // read.
    bool exists(const QString &list) const;
    bool changedSinceRead(const QString &list) const;

    // Whether a failure to read a list should be told: always, but while following the folder
    // a list that fails again is told the first time only. A list read well is forgotten.
    bool tellFailure(const QString &list, bool following);
    void forgetFailure(const QString &list) { m_toldFailures.remove(list); }
    // Whether a list with more colors than can be shown is told of: the first time only.
    bool tellCut(const QString &list);

    // While a modal window is open the folder is not followed: changes are held, and told once
    // the last hold is released.
    void holdChanges() { ++m_holds; }
    void releaseChanges();

signals:
    // What another program did: entries, the folder's entries may have changed, not only the
    // shown list's content.
    void changed(bool entries);

private:
    void watchChanged(bool entries);

    FileServices &m_files;
    FolderWatch m_watch;
    QStringList m_names;
    FileStamp m_readStamp;
    QSet<QString> m_toldFailures;
    QSet<QString> m_toldCut;
    int m_holds = 0;
    bool m_heldChange = false;
    bool m_heldEntries = false;
};
