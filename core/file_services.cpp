#include "file_services.h"

#include <QCoreApplication>

#include "conversions.h"
#include "file_names.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int lastErrorOr(int fallback)
{
    return errno != 0 ? errno : fallback;
}

// A failed step of a save file: the platform's error number as the step returns (the save file
// keeps only a description of it), EIO where the platform left none.
FileError saveFileError(int number)
{
    return FileError::fromErrno(number != 0 ? number : EIO);
}

QByteArray parentOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

// Follows path while it is a symbolic link, to the name a write through it lands on (which may
// not exist yet). Gives 0, or the error that stopped it.
int followLinks(QByteArray &path)
{
    for (int depth = 0; depth < 40; ++depth) {
        struct stat info;
        if (::lstat(path.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
            return 0;
        char target[PATH_MAX];
        const ssize_t length = ::readlink(path.constData(), target, sizeof target);
        if (length < 0)
            return lastErrorOr(EIO);
        const QByteArray next(target, length);
        path = next.startsWith('/') ? next : parentOf(path) + '/' + next;
    }
    return ELOOP;
}

QByteArray realPath(const QByteArray &path)
{
    char *resolved = ::realpath(path.constData(), nullptr);
    if (!resolved)
        return QByteArray();
    QByteArray result(resolved);
    std::free(resolved);
    return result;
}

// Gives 0 when the folder that holds path is the folder given or lies inside it.
int staysInFolder(const QByteArray &path, const QByteArray &inside)
{
    const QByteArray folder = realPath(inside);
    const QByteArray parent = realPath(parentOf(path));
    if (folder.isEmpty() || parent.isEmpty())
        return ENOENT;
    const bool within = parent == folder || parent.startsWith(folder == "/" ? folder : folder + '/');
    return within ? 0 : EPERM;
}

// Unbuffered, so that a short write shows here: the save file would commit a buffer whose last
// write came up short (a size limit, a full disk) as if it were whole. Writing the rest again
// makes the platform say why.
FileError saveFile(const QString &name, const QByteArray &bytes)
{
    QSaveFile file(name);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return saveFileError(errno);
    for (qsizetype written = 0; written < bytes.size();) {
        errno = 0;
        const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0) {
            const FileError error = saveFileError(errno);
            file.cancelWriting();
            return error;
        }
        written += n;
    }
    errno = 0;
    if (!file.commit())
        return saveFileError(errno);
    return {};
}

// A save file reaches a file through its name as text; a name whose bytes are not UTF-8 is
// written under a stand-in name beside it, which then replaces it whole.
FileError saveFileByBytes(const QByteArray &target, const QByteArray &bytes)
{
    const QByteArray standIn = parentOf(target) + "/.vantrel-save-" + QByteArray::number(::getpid()) + ".tmp";
    struct stat old;
    const bool existed = ::stat(target.constData(), &old) == 0;
    const FileError error = saveFile(QFile::decodeName(standIn), bytes);
    if (error.failed())
        return error;
    if (existed)
        ::chmod(standIn.constData(), old.st_mode & 07777);
    if (::rename(standIn.constData(), target.constData()) != 0) {
        const int number = lastErrorOr(EIO);
        ::unlink(standIn.constData());
        return FileError::fromErrno(number);
    }
    return {};
}

// Writes a new file whole, or gives the error that stopped it.
int writeNewFile(const QByteArray &path, const QByteArray &bytes)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return lastErrorOr(EIO);
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const int number = n < 0 ? lastErrorOr(EIO) : ENOSPC;
            ::close(fd);
            return number;
        }
        done += n;
    }
    if (::fsync(fd) != 0) {
        const int number = lastErrorOr(EIO);
        ::close(fd);
        return number;
    }
    return ::close(fd) == 0 ? 0 : lastErrorOr(EIO);
}

// A path inside a folder: parts that are names, none of them "." or "..".
bool staysInside(const QString &relative)
{
    if (relative.isEmpty() || relative.startsWith(u'/'))
        return false;
    const QStringList parts = relative.split(u'/');
    return std::none_of(parts.cbegin(), parts.cend(), [](const QString &part) { return part.isEmpty() || part == u"." || part == u".."; });
}

} // namespace

FileError FileError::fromErrno(int number)
{
    return {number, QString::fromLocal8Bit(std::strerror(number))};
}

FileServices::FileServices(const QString &folder)
    : m_folder(folder)
{
}

QString FileServices::currentFolder()
{
    char *name = ::getcwd(nullptr, 0);
    if (!name)
        return QDir::currentPath();
    const QString folder = FileNames::fromBytes(QByteArray(name));
    std::free(name);
    return folder;
}

QByteArray FileServices::nativePath(const QString &path) const
{
    if (path.startsWith(u'/') || m_folder.isEmpty())
        return FileNames::toBytes(path);
    return FileNames::toBytes(m_folder) + '/' + FileNames::toBytes(path);
}

bool FileServices::folderWritable()
{
    return ::access(FileNames::toBytes(m_folder).constData(), W_OK) == 0;
}

bool FileServices::exists(const QString &path)
{
    struct stat info;
    return !path.isEmpty() && ::lstat(nativePath(path).constData(), &info) == 0;
}

FileStamp FileServices::stamp(const QString &path)
{
    struct stat info;
    if (path.isEmpty() || ::stat(nativePath(path).constData(), &info) != 0)
        return {};
    return {true, qint64(info.st_size), qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

ReadResult FileServices::readAll(const QString &path)
{
    ReadResult result;
    if (path.isEmpty()) {
        result.error = FileError::fromErrno(ENOENT);
        return result;
    }
    const int fd = ::open(nativePath(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        result.error = FileError::fromErrno(lastErrorOr(EIO));
        return result;
    }
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const int number = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        result.error = FileError::fromErrno(number);
        return result;
    }
    result.opened = true;
    // Read straight into the bytes, as many as the file had when it was opened; whatever it has
    // grown by since comes through a buffer, and a file that shrank gives what it still holds.
    QByteArray &bytes = result.bytes;
    if (info.st_size > 0)
        bytes = QByteArray(qsizetype(info.st_size), Qt::Uninitialized);
    qsizetype size = 0;
    char more[1 << 16];
    for (;;) {
        const bool room = size < bytes.size();
        const ssize_t n = room ? ::read(fd, bytes.data() + size, size_t(bytes.size() - size)) : ::read(fd, more, sizeof more);
        if (n > 0) {
            if (room)
                size += n;
            else
                size = bytes.append(more, qsizetype(n)).size();
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            result.error = FileError::fromErrno(lastErrorOr(EIO));
            break;
        }
    }
    bytes.truncate(size);
    ::close(fd);
    return result;
}

FileError FileServices::write(const QString &path, const QByteArray &bytes)
{
    if (path.isEmpty())
        return FileError::fromErrno(ENOENT);
    // Write through a link to its target, so that the link itself stays; but never to a place
    // outside the folder, where the user did not choose to write.
    const QByteArray name = nativePath(path);
    QByteArray target = name;
    if (const int error = followLinks(target))
        return FileError::fromErrno(error);
    if (target != name) {
        if (const int error = staysInFolder(target, FileNames::toBytes(m_folder)))
            return FileError::fromErrno(error);
    }
    const QString text = QFile::decodeName(target);
    if (QFile::encodeName(text) == target)
        return saveFile(text, bytes);
    return saveFileByBytes(target, bytes);
}

FileError FileServices::writeTo(const QString &path, const QByteArray &bytes)
{
    if (path.isEmpty())
        return FileError::fromErrno(ENOENT);
    return saveFile(QFile::decodeName(nativePath(path)), bytes);
}

FileError FileServices::writeFolder(const QString &path, const QList<std::pair<QString, QByteArray>> &files)
{
    if (path.isEmpty())
        return FileError::fromErrno(ENOENT);
    if (!std::all_of(files.cbegin(), files.cend(), [](const auto &file) { return staysInside(file.first); }))
        return FileError::fromErrno(EINVAL);
    QByteArray target = nativePath(path);
    while (target.size() > 1 && target.endsWith('/'))
        target.chop(1);
    struct stat info;
    if (::lstat(target.constData(), &info) == 0)
        return FileError::fromErrno(EEXIST);
    const qsizetype slash = target.lastIndexOf('/');
    QByteArray building = parentOf(target) + "/." + target.sliced(slash + 1) + ".XXXXXX";
    if (!::mkdtemp(building.data()))
        return FileError::fromErrno(lastErrorOr(EIO));
    // A folder made as any other the user makes: mkdtemp's is for its owner alone.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    int number = ::chmod(building.constData(), 0777 & ~mask) == 0 ? 0 : lastErrorOr(EIO);
    for (const auto &[relative, bytes] : files) {
        const QByteArray inside = building + '/' + QFile::encodeName(relative);
        // Its folders first, each made once.
        for (qsizetype at = building.size() + 1; number == 0 && (at = inside.indexOf('/', at)) >= 0; ++at) {
            if (::mkdir(inside.left(at).constData(), 0777) != 0 && errno != EEXIST)
                number = lastErrorOr(EIO);
        }
        if (number == 0)
            number = writeNewFile(inside, bytes);
        if (number != 0)
            break;
    }
    if (number == 0 && ::renameat2(AT_FDCWD, building.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) != 0) {
        number = lastErrorOr(EIO);
        // A file system without RENAME_NOREPLACE: renamed where the name is still free (an empty
        // folder made in between would be replaced, a full one not).
        if ((number == EINVAL || number == ENOSYS) && ::lstat(target.constData(), &info) != 0)
            number = ::rename(building.constData(), target.constData()) == 0 ? 0 : lastErrorOr(EIO);
        if (number == ENOTEMPTY)
            number = EEXIST;
    }
    if (number != 0) {
        QDir(QFile::decodeName(building)).removeRecursively();
        return FileError::fromErrno(number);
    }
    return {};
}

FileError FileServices::remove(const QString &path)
{
    if (path.isEmpty())
        return FileError::fromErrno(ENOENT);
    if (::unlink(nativePath(path).constData()) != 0)
        return FileError::fromErrno(lastErrorOr(EIO));
    return {};
}

FileError FileServices::rename(const QString &from, const QString &to)
{
    if (from.isEmpty() || to.isEmpty())
        return FileError::fromErrno(ENOENT);
    const QByteArray source = nativePath(from);
    const QByteArray target = nativePath(to);
    struct stat sourceInfo;
    if (::lstat(source.constData(), &sourceInfo) != 0)
        return FileError::fromErrno(lastErrorOr(ENOENT));
    struct stat targetInfo;
    if (::lstat(target.constData(), &targetInfo) == 0) {
        const bool sameFile = sourceInfo.st_dev == targetInfo.st_dev && sourceInfo.st_ino == targetInfo.st_ino;
        if (!sameFile)
            return FileError::fromErrno(EEXIST);
        if (from == to)
            return {};
        // The same file under another spelling (a case-insensitive file system): rename in place.
        if (::rename(source.constData(), target.constData()) != 0)
            return FileError::fromErrno(lastErrorOr(EIO));
        return {};
    }
    // No target yet: renameat2 with RENAME_NOREPLACE closes the race with another program.
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return {};
    if (errno != EINVAL && errno != ENOSYS)
        return FileError::fromErrno(lastErrorOr(EIO));
    // File systems without RENAME_NOREPLACE: a hard link fails on a taken name, then drop the old one.
    if (::link(source.constData(), target.constData()) != 0)
        return FileError::fromErrno(lastErrorOr(EIO));
    ::unlink(source.constData());
    return {};
}

namespace {

QString actionOn(FileServices::Action action, const QString &path)
{
    const QString quoted = quotedPath(path);
    switch (action) {
    case FileServices::Action::Opening:
        break;
    case FileServices::Action::Reading:
        return QCoreApplication::translate("FileServices", "When reading %1").arg(quoted);
    case FileServices::Action::Writing:
        return QCoreApplication::translate("FileServices", "When writing %1").arg(quoted);
    case FileServices::Action::Renaming:
        return QCoreApplication::translate("FileServices", "When renaming %1").arg(quoted);
    case FileServices::Action::Deleting:
        return QCoreApplication::translate("FileServices", "When deleting %1").arg(quoted);
    }
    return quoted;
}

} // namespace

QString FileServices::failureMessage(const FileError &error, Action action, const QString &path) const
{
    return failureIn(error, actionOn(action, path), m_folder);
}

QString FileServices::failureIn(const FileError &error, const QString &middle, const QString &folder)
{
    //: A file failure: the system's description and its number, what was done with which file
    //: ("When writing "blues.vtrl""), and the folder.
    return QCoreApplication::translate("FileServices", "%1 (%2)\n%3\nin: %4")
        .arg(error.description, QString::number(error.number), middle, FileNames::shown(folder));
}

QString FileServices::writeFailureMessage(const FileError &error, const QString &path) const
{
    const QFileInfo target(QDir(m_folder).absoluteFilePath(path));
    return failureIn(error, actionOn(Action::Writing, target.fileName()), QDir::cleanPath(target.absolutePath()));
}

QString quotedPath(const QString &path)
{
    return QLatin1Char('"') + FileNames::shown(path) + QLatin1Char('"');
}
