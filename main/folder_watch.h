#pragma once

#include "change_bursts.h"

#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

// Tells when the entries of a folder, or one file in it, change: a burst at a time, as
// ChangeBursts says (a burst of 10 000 new files costs one telling).
class FolderWatch : public QObject
{
    Q_OBJECT

public:
    explicit FolderWatch(QObject *parent = nullptr);

    void watchFolder(const QString &folder);
    // The file watched besides the folder; "" for none.
    void watchFile(const QString &path);

signals:
    // entries: the folder's entries changed (a file made, deleted or renamed in it) since the
    // last telling; false when only the watched file's content did.
    void changed(bool entries);

private:
    void fileChanged();
    void folderChanged();
    void tell();

    QFileSystemWatcher m_watcher;
    QTimer m_fileTimer;
    QTimer m_folderTimer;
    QElapsedTimer m_clock;
    ChangeBursts m_bursts;
    QString m_file;
};
