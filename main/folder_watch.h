#pragma once

#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

// Tells when the entries of a folder, or one file in it, change: a burst at a time. The first
// change of a quiet spell is told on the next turn of the event loop; those that follow within a
// quarter of a second are told once, at its end.
class FolderWatch : public QObject
{
    Q_OBJECT

public:
    explicit FolderWatch(QObject *parent = nullptr);

    void watchFolder(const QString &folder);
    // The file watched besides the folder; "" for none.
    void watchFile(const QString &path);

signals:
    void changed();

private:
    void noteChange();
    void tell();

    QFileSystemWatcher m_watcher;
    QTimer m_timer;
    QElapsedTimer m_sinceTold;
    QString m_file;
};
