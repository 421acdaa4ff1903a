#pragma once

#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

// Tells when the entries of a folder, or one file in it, change: a burst at a time.
// - A change of the file is told on the next turn of the event loop after a quiet spell; those
//   that follow within a quarter of a second are told once, at its end.
// - A change of the folder's entries is told once they have been quiet for a fifth of a second,
//   and at the latest a second after the first of them: a burst of 10 000 new files costs one.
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
    QElapsedTimer m_sinceTold;
    QElapsedTimer m_sinceFolderBurst; // since the first folder change not yet told
    QString m_file;
    bool m_entriesChanged = false;
};
