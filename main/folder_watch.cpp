/*
 * Gathers raw file system notices into fewer changed() signals. A notice asks m_bursts how long to
 * wait, by m_clock's time, and starts the file or folder timer. Whichever timer runs out first
 * calls tell(), which cancels the other and emits.
 */
#include "folder_watch.h"

#include <QFileInfo>

FolderWatch::FolderWatch(QObject *parent)
    : QObject(parent)
{
    m_clock.start();
    m_fileTimer.setSingleShot(true);
    m_folderTimer.setSingleShot(true);
    connect(&m_fileTimer, &QTimer::timeout, this, &FolderWatch::tell);
    connect(&m_folderTimer, &QTimer::timeout, this, &FolderWatch::tell);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &FolderWatch::folderChanged);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &FolderWatch::fileChanged);
}

void FolderWatch::watchFolder(const QString &folder)
{
    if (!m_watcher.directories().isEmpty())
        m_watcher.removePaths(m_watcher.directories());
    if (!folder.isEmpty())
        m_watcher.addPath(folder);
}

void FolderWatch::watchFile(const QString &path)
{
    const QString absolute = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    // The same path again returns early only while it is still watched; one that was missing or
    // replaced gets another try.
    if (absolute == m_file && (absolute.isEmpty() || m_watcher.files().contains(absolute)))
        return;
    if (!m_file.isEmpty())
        m_watcher.removePath(m_file);
    // Kept even where no such file exists yet, so that tell() can start watching it once it
    // appears.
    m_file = absolute;
    if (!m_file.isEmpty() && QFileInfo::exists(m_file))
        m_watcher.addPath(m_file);
}

void FolderWatch::fileChanged()
{
    const qint64 delay = m_bursts.fileChanged(m_clock.elapsed());
    // A negative delay leaves the file timer as it is.
    if (delay >= 0)
        m_fileTimer.start(int(delay));
}

void FolderWatch::folderChanged()
{
    // Starting a running timer restarts it, so a further notice replaces the wait under way.
    m_folderTimer.start(int(m_bursts.folderChanged(m_clock.elapsed())));
}

// One telling serves both: what changed is looked at whole.
void FolderWatch::tell()
{
    // A timer left running would tell the same changes twice.
    m_fileTimer.stop();
    m_folderTimer.stop();
    // A file replaced by a rename (as most editors save) is no longer watched: watch the new one.
    if (!m_file.isEmpty() && !m_watcher.files().contains(m_file) && QFileInfo::exists(m_file))
        m_watcher.addPath(m_file);
    const bool entries = m_bursts.entriesChanged();
    m_bursts.told(m_clock.elapsed());
    emit changed(entries);
}
