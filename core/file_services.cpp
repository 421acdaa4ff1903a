#include "file_services.h"

#include "conversions.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

FileServices *installed = nullptr;

QByteArray nativePath(const QString &path)
{
    return QFile::encodeName(path);
}

int lastErrorOr(int fallback)
{
    return errno != 0 ? errno : fallback;
}

// A save file keeps the platform's description of what failed but not its error number: the
// number is the one with that description, or EIO when none has it.
FileError saveFileError(const QSaveFile &file)
{
    const QString description = file.errorString();
    for (int number = 1; number < 256; ++number) {
        if (QString::fromLocal8Bit(std::strerror(number)) == description)
            return {number, description};
    }
    return {EIO, description};
}

} // namespace

FileError FileError::fromErrno(int number)
{
    return {number, QString::fromLocal8Bit(std::strerror(number))};
}

FileServices &FileServices::instance()
{
    static FileServices real;
    return installed ? *installed : real;
}

void FileServices::install(FileServices *services)
{
    installed = services;
}

bool FileServices::exists(const QString &path)
{
    struct stat info;
    return !path.isEmpty() && ::stat(nativePath(path).constData(), &info) == 0;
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
    if (info.st_size > 0)
        result.bytes.reserve(qsizetype(info.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            result.bytes.append(buffer, qsizetype(n));
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            result.error = FileError::fromErrno(lastErrorOr(EIO));
            break;
        }
    }
    ::close(fd);
    return result;
}

FileError FileServices::write(const QString &path, const QByteArray &bytes)
{
    if (path.isEmpty())
        return FileError::fromErrno(ENOENT);
    // Write through a link to its target, so that the link itself stays.
    QString target = path;
    const QFileInfo info(path);
    if (info.isSymLink()) {
        target = info.symLinkTarget();
        if (target.isEmpty())
            return FileError::fromErrno(ENOENT);
    }
    // Unbuffered, so that a short write shows here: the save file would commit a buffer whose
    // last write came up short (a size limit, a full disk) as if it were whole. Writing the rest
    // again makes the platform say why.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return saveFileError(file);
    for (qsizetype written = 0; written < bytes.size();) {
        const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0) {
            const FileError error = saveFileError(file);
            file.cancelWriting();
            return error;
        }
        written += n;
    }
    if (!file.commit())
        return saveFileError(file);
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

QString failureMessage(const FileError &error, const QString &middle)
{
    return error.description + QStringLiteral(" (") + Conv::numberToText(error.number) + QStringLiteral(")\n")
        + middle + QStringLiteral("\nin: ") + QDir::currentPath();
}

QString quotedPath(const QString &path, const QString &action)
{
    return action + QLatin1Char('"') + path + QLatin1Char('"');
}
