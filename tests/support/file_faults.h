#pragma once

// The file services of a test, failing where it chooses.

#include "file_services.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <csignal>
#include <optional>
#include <cstring>
#include <sys/resource.h>

// The message a failed file operation in folder shows, built from its parts: the platform's
// description, its number in brackets, the middle part, and the folder.
inline QString expectedFailure(const QString &folder, int number, const QString &middle)
{
    return QString::fromLocal8Bit(std::strerror(number)) + QStringLiteral(" (") + QString::number(number)
        + QStringLiteral(")\n") + middle + QStringLiteral("\nin: ") + folder;
}

// While it lives, no file may grow beyond limit bytes: a write past it fails with EFBIG, for root
// too, instead of ending the process.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t limit)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_previous);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit small {limit, m_previous.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_previous {};
    void (*m_handler)(int) = nullptr;
};

// The file services of a folder that make the operations on one file fail as a test chooses, and
// count how often it is opened.
class InjectedFaults : public FileServices
{
public:
    enum class Read { Works, OpenFails, BreaksOff, Vanishes };

    explicit InjectedFaults(const QString &folder)
        : FileServices(folder)
    {
    }

    QString target;
    Read read = Read::Works;
    int number = 0;         // the error number injected
    qsizetype readable = 0; // bytes that arrive before the read breaks off
    int removeError = 0;
    int opens = 0;
    bool folderReadOnly = false;

    // For every file: a write or rename that fails with an error number, a read that gives this.
    int writeError = 0;
    int renameError = 0;
    std::optional<ReadResult> readResult;
    int writes = 0;

    bool folderWritable() override { return !folderReadOnly && FileServices::folderWritable(); }

    FileError write(const QString &path, const QByteArray &bytes) override
    {
        ++writes;
        return writeError ? FileError::fromErrno(writeError) : FileServices::write(path, bytes);
    }

    FileError rename(const QString &from, const QString &to) override
    {
        return renameError ? FileError::fromErrno(renameError) : FileServices::rename(from, to);
    }

    ReadResult readAll(const QString &path) override
    {
        if (readResult)
            return *readResult;
        if (path != target)
            return FileServices::readAll(path);
        ++opens;
        ReadResult result;
        switch (read) {
        case Read::Works:
            return FileServices::readAll(path);
        case Read::OpenFails:
            result.error = FileError::fromErrno(number);
            return result;
        case Read::BreaksOff:
            result = FileServices::readAll(path);
            result.bytes.truncate(readable);
            result.error = FileError::fromErrno(number);
            return result;
        case Read::Vanishes:
            QFile::remove(QDir(folder()).filePath(path));
            return FileServices::readAll(path);
        }
        return result;
    }

    FileError remove(const QString &path) override
    {
        if (path == target && removeError != 0)
            return FileError::fromErrno(removeError);
        return FileServices::remove(path);
    }
};
