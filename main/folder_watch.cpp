#include "folder_watch.h"

#include <QFileInfo>

namespace {

constexpr int fileBurst = 250;
constexpr int folderQuiet = 200;
constexpr int folderLatest = 1000;

} // namespace

FolderWatch::FolderWatch(QObject *parent)
    : QObject(parent)
{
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
    if (absolute == m_file && (absolute.isEmpty() || m_watcher.files().contains(absolute)))
        return;
    if (!m_file.isEmpty())
        m_watcher.removePath(m_file);
    m_file = absolute;
    if (!m_file.isEmpty() && QFileInfo::exists(m_file))
        m_watcher.addPath(m_file);
}

void FolderWatch::fileChanged()
{
    if (m_fileTimer.isActive())
        return;
    const qint64 since = m_sinceTold.isValid() ? m_sinceTold.elapsed() : fileBurst;
    m_fileTimer.start(int(std::max<qint64>(0, fileBurst - since)));
}

void FolderWatch::folderChanged()
{
    m_entriesChanged = true;
    if (!m_folderTimer.isActive())
        m_sinceFolderBurst.start();
    const qint64 left = folderLatest - m_sinceFolderBurst.elapsed();
    m_folderTimer.start(int(std::clamp<qint64>(left, 0, folderQuiet)));
}

// One telling serves both: what changed is looked at whole.
void FolderWatch::tell()
{
    m_fileTimer.stop();
    m_folderTimer.stop();
    m_sinceTold.restart();
    // A file replaced by a rename (as most editors save) is no longer watched: watch the new one.
    if (!m_file.isEmpty() && !m_watcher.files().contains(m_file) && QFileInfo::exists(m_file))
        m_watcher.addPath(m_file);
    const bool entries = m_entriesChanged;
    m_entriesChanged = false;
    emit changed(entries);
}
