/*
 * Lists the folder, reads single lists and passes on the watch's changes, merging those that
 * arrive during a hold. It does not reread anything on a change: whoever receives the signal calls
 * refresh or read.
 */
#include "list_folder.h"

#include "color_code.h"

#include <QDir>

ListFolder::ListFolder(FileServices &files, QObject *parent)
    : QObject(parent)
    , m_files(files)
{
    connect(&m_watch, &FolderWatch::changed, this, &ListFolder::watchChanged);
}

QString ListFolder::fileOf(const QString &list)
{
    return list + ColorCode::listSuffix;
}

void ListFolder::startWatching()
{
    m_watch.watchFolder(path());
}

bool ListFolder::refresh()
{
    QStringList now;
    for (const QString &file : colorListNames(path(), ColorCode::listSuffix))
        now << file.chopped(ColorCode::listSuffix.size());
    if (now == m_names)
        return false;
    m_names = now;
    return true;
}

ColorListFile ListFolder::read(const QString &list)
{
    const QString file = fileOf(list);
    m_watch.watchFile(QDir(path()).filePath(file));
    // Stamped before the content is read, so a write in between shows later as a change instead of
    // being missed.
    m_readStamp = m_files.stamp(file);
    return ColorListFile::read(m_files, file);
}

bool ListFolder::exists(const QString &list) const
{
    return !list.isEmpty() && m_files.stamp(fileOf(list)).exists;
}

bool ListFolder::changedSinceRead(const QString &list) const
{
    return !list.isEmpty() && m_files.stamp(fileOf(list)) != m_readStamp;
}

bool ListFolder::tellFailure(const QString &list, bool following)
{
    // Looked up before the insert, which would make a first failure seem already told.
    const bool toldBefore = following && m_toldFailures.contains(list);
    m_toldFailures.insert(list);
    return !toldBefore;
}

bool ListFolder::tellCut(const QString &list)
{
    if (m_toldCut.contains(list))
        return false;
    m_toldCut.insert(list);
    return true;
}

void ListFolder::releaseChanges()
{
    if (m_holds > 0)
        --m_holds;
    if (m_holds > 0 || !m_heldChange)
        return;
    m_heldChange = false;
    // Both flags are cleared before the signal, because a slot may start a new hold or bring
    // another change.
    const bool entries = m_heldEntries;
    m_heldEntries = false;
    emit changed(entries);
}

void ListFolder::watchChanged(bool entries)
{
    if (m_holds > 0) {
        m_heldChange = true;
        // Held changes merge into one signal; a single change of entries among them keeps it true.
        m_heldEntries = m_heldEntries || entries;
        return;
    }
    emit changed(entries);
}
