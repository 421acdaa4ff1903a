#pragma once

#include <utility>

#include <QByteArray>
#include <QList>
#include <QString>

// A failed file operation: the platform's error number and its description.
struct FileError
{
    int number = 0;
    QString description;

    bool failed() const { return number != 0; }
    static FileError fromErrno(int number);
};

// What tells a file's content changed without reading it.
struct FileStamp
{
    bool exists = false;
    qint64 size = 0;
    qint64 modified = 0; // nanoseconds since the epoch

    bool operator==(const FileStamp &) const = default;
};

struct ReadResult
{
    QByteArray bytes;   // what was read, possibly only part of the file when error is set
    bool opened = false;
    FileError error;    // the open failure when !opened, otherwise a failure while reading

    bool complete() const { return opened && !error.failed(); }
};

// The file operations of the program inside one folder: a relative path is a name in it, an
// absolute one (a file the user chose) is used as it is. Paths and the folder are names as
// FileNames holds them, so that a name that is not UTF-8 reaches its own file. Tests hand in a
// subclass that makes an operation fail.
class FileServices
{
public:
    explicit FileServices(const QString &folder);
    virtual ~FileServices() = default;

    // The folder, as an absolute path.
    const QString &folder() const { return m_folder; }
    // The folder the process was started in, as the platform names it.
    static QString currentFolder();

    // True for any directory entry of that name, a dangling link included.
    virtual bool exists(const QString &path);
    // The size and time of the file a path reaches (a link followed).
    virtual FileStamp stamp(const QString &path);
    // Reads a whole regular file (a link is followed). Never blocks on a FIFO or device.
    virtual ReadResult readAll(const QString &path);
    // Replaces the file's content atomically: on failure the old file is whole. A symbolic link
    // is written through to its target and stays a link, unless the target lies outside the
    // folder (EPERM).
    virtual FileError write(const QString &path, const QByteArray &bytes);
    // Writes a file at a place the user chose, anywhere, atomically like write.
    virtual FileError writeTo(const QString &path, const QByteArray &bytes);
    // Makes a folder of files (each a path inside it and its bytes) at a place the user chose: it
    // is built beside it under a hidden name and renamed into place whole, so that a failed write
    // leaves nothing. A name that is taken fails with EEXIST; a path that would leave the folder
    // with EINVAL.
    virtual FileError writeFolder(const QString &path, const QList<std::pair<QString, QByteArray>> &files);
    virtual FileError remove(const QString &path);
    // Never replaces an existing file: a taken target fails with EEXIST. A rename to the same
    // name, or to the same file in another letter case, is done in place.
    virtual FileError rename(const QString &from, const QString &to);
    // Whether the folder takes new files.
    virtual bool folderWritable();

    // What was being done with a file when it failed.
    enum class Action { Opening, Reading, Writing, Renaming, Deleting };
    // The one shape of a file failure message: description (number), the action on the file
    // ("When writing "blues.vtrl""; opening names the file alone), and the folder.
    QString failureMessage(const FileError &error, Action action, const QString &path) const;
    // The same for a write to a path anywhere (a name in this folder, or any other path): the
    // middle names the file, and "in:" the folder it was written to.
    QString writeFailureMessage(const FileError &error, const QString &path) const;

private:
    // The one shape of a failure's message: the description, its number, the middle, the folder.
    static QString failureIn(const FileError &error, const QString &middle, const QString &folder);

    QByteArray nativePath(const QString &path) const;

    QString m_folder;
};

// A path as messages name it: in double quotes.
QString quotedPath(const QString &path);
