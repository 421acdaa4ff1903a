#pragma once

#include "color_list.h"
#include "file_services.h"
#include "folder_watch.h"

#include <QObject>
#include <QSet>
#include <QStringList>

#include <functional>
#include <optional>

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

    // The row of a list among the names (compared character by character), -1 where it is not
    // there.
    int rowOf(const QString &list) const;

    // Reads a list, watching it from now on and noting its stamp.
    ColorListFile read(const QString &list);
    // Reads the list chosen. One that cannot be read is told of (readFailed: always, but while
    // following the folder a list that fails again the first time only), the folder is listed
    // again, and the list that chooseAgain picks from the new names is read, until one opens,
    // one fails a second time or chooseAgain picks none.
    std::optional<ColorListFile> readChosen(const QString &list, bool following,
                                            const std::function<std::optional<QString>()> &chooseAgain);
    // Whether a list's file is there, and whether it differs from the list read last as it was
    // read.
    bool exists(const QString &list) const;
    bool changedSinceRead(const QString &list) const;

    // Adds a color line to a list after its last color, written as the editor's Save writes
    // (EditorText::withColorLine, an atomic replace); the failure's message, or none.
    std::optional<QString> addColorLine(const QString &list, const QString &line);

    // What the first reading of a list with more colors than can be shown says of what is
    // left out; none after it, and for a list shown whole.
    std::optional<QString> cutMessage(const QString &list, qsizetype colors, qsizetype shown);

    // While one is held (a modal window or a message is open) the folder is not followed:
    // changes are held, and told once the last hold is gone.
    class Hold
    {
    public:
        explicit Hold(ListFolder &folder)
            : m_folder(folder)
        {
            ++folder.m_holds;
        }
        ~Hold() { m_folder.release(); }
        Hold(const Hold &) = delete;
        Hold &operator=(const Hold &) = delete;

    private:
        ListFolder &m_folder;
    };
    // A hold that ends on the next turn of the event loop, or with the folder.
    void holdUntilNextTurn();

signals:
    // What another program did: entries, the folder's entries may have changed, not only the
    // shown list's content.
    void changed(bool entries);
    // A list could not be read: the message that says why.
    void readFailed(const QString &message);

private:
    void watchChanged(bool entries);
    bool tellFailure(const QString &list, bool following);
    void release();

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
