#include "folder_watch.h"

#include <QFileInfo>

namespace {

constexpr int burstMilliseconds = 250;

} // namespace

FolderWatch::FolderWatch(QObject *parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &FolderWatch::tell);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &FolderWatch::noteChange);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &FolderWatch::noteChange);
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
    if (absolute == m_file && (absolute.isEmpty() || m_watcher.files().contains(absolute)))
        return;
    if (!m_file.isEmpty())
        m_watcher.removePath(m_file);
    m_file = absolute;
    if (!m_file.isEmpty() && QFileInfo::exists(m_file))
        m_watcher.addPath(m_file);
}

void FolderWatch::noteChange()
{
    if (m_timer.isActive())
        return;
    const qint64 since = m_sinceTold.isValid() ? m_sinceTold.elapsed() : burstMilliseconds;
    m_timer.start(int(std::max<qint64>(0, burstMilliseconds - since)));
}

void FolderWatch::tell()
{
    m_sinceTold.restart();
    // A file replaced by a rename (as most editors save) is no longer watched: watch the new one.
    if (!m_file.isEmpty() && !m_watcher.files().contains(m_file) && QFileInfo::exists(m_file))
        m_watcher.addPath(m_file);
    emit changed();
}
