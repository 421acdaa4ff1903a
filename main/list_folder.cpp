/*
 * Keeps the listing of one folder's color lists, reads them through the file services and passes
 * on the changes its watch reports. A read points the watch at the list's file and keeps the
 * file's stamp, which changedSinceRead compares later. Changes are signalled at once, or gathered
 * while holds are counted and signalled as one when the count is back at zero. Two sets of names
 * remember which failures and which cut lists were already told.
 */
#include "list_folder.h"

#include "color_code.h"
#include "conversions.h"
#include "editor_text.h"

#include <QCoreApplication>

#include <QDir>
#include <QTimer>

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
    // The order counts as well as the names, so after false the rows counted before still hold.
    if (now == m_names)
        return false;
    m_names = now;
    return true;
}

ColorListFile ListFolder::read(const QString &list)
{
    const QString file = fileOf(list);
    m_watch.watchFile(QDir(path()).filePath(file));
    // The stamp is taken before the content: a write that lands between the two leaves an older
    // stamp, and changedSinceRead then sees a difference.
    m_readStamp = m_files.stamp(file);
    return ColorListFile::read(m_files, file);
}

int ListFolder::rowOf(const QString &list) const
{
    for (qsizetype i = 0; i < m_names.size() && !list.isEmpty(); ++i) {
        if (Conv::compareTexts(m_names.at(i), list) == 0)
            return int(i);
    }
    return -1;
}

std::optional<ColorListFile> ListFolder::readChosen(const QString &first, bool following,
                                                    const std::function<std::optional<QString>()> &chooseAgain)
{
    QSet<QString> failed;
    // If A fails, B is chosen and fails, and A is chosen again and fails, the third read ends the
    // loop without another message.
    for (QString list = first;;) {
        ColorListFile file = read(list);
        if (file.opened()) {
            // Once a list opens, its old failure is forgotten, so a new one is told even while
            // following.
            m_toldFailures.remove(list);
            return file;
        }
        if (failed.contains(list))
            return std::nullopt;
        failed.insert(list);
        if (tellFailure(list, following))
            emit readFailed(m_files.failureMessage(file.error(), FileServices::Action::Opening, fileOf(list)));
        refresh();
        const std::optional<QString> next = chooseAgain();
        if (!next)
            return std::nullopt;
        list = *next;
    }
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
    const bool toldBefore = following && m_toldFailures.contains(list);
    m_toldFailures.insert(list);
    return !toldBefore;
}

std::optional<QString> ListFolder::cutMessage(const QString &list, qsizetype colors, qsizetype shown)
{
    if (colors <= shown || m_toldCut.contains(list))
        return std::nullopt;
    m_toldCut.insert(list);
    // Filling all three places in one call keeps a "%2" inside a list's name from being taken for
    // a place.
    return QCoreApplication::translate("ListFolder", "%1 has %2 colors: only the first %3 can be shown.")
        .arg(quotedPath(list), QString::number(colors), QString::number(shown));
}

void ListFolder::holdUntilNextTurn()
{
    ++m_holds;
    QTimer::singleShot(0, this, &ListFolder::release);
}

void ListFolder::release()
{
    if (m_holds > 0)
        --m_holds;
    if (m_holds > 0 || !m_heldChange)
        return;
    m_heldChange = false;
    const bool entries = m_heldEntries;
    // Both flags are cleared before the signal, so a change held by its receiver isn't wiped
    // afterwards.
    m_heldEntries = false;
    emit changed(entries);
}

void ListFolder::watchChanged(bool entries)
{
    if (m_holds > 0) {
        m_heldChange = true;
        // One held change of the entries is enough to make the gathered signal say so.
        m_heldEntries = m_heldEntries || entries;
        return;
    }
    emit changed(entries);
}

std::optional<QString> ListFolder::addColorLine(const QString &list, const QString &line)
{
    const QString path = fileOf(list);
    const ReadResult read = m_files.readAll(path);
    // A file read only in part is never written back, as that would cut off the rest of the list.
    if (!read.complete())
        return m_files.failureMessage(read.error, FileServices::Action::Reading, path);
    const FileError error = m_files.write(path, EditorText::withColorLine(read.bytes, line));
    if (error.failed())
        return m_files.failureMessage(error, FileServices::Action::Writing, path);
    return std::nullopt;
}
