#pragma once

// The file services of a test, failing where it chooses.

#include "file_services.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <csignal>
#include <cstring>
#include <sys/resource.h>

// The message a failed file operation shows, built from its parts: the platform's description,
// its number in brackets, the middle part, and the folder.
inline QString expectedFailure(int number, const QString &middle)
{
    return QString::fromLocal8Bit(std::strerror(number)) + QStringLiteral(" (") + QString::number(number)
        + QStringLiteral(")\n") + middle + QStringLiteral("\nin: ") + QDir::currentPath();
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

// Makes the operations on one file fail as a test chooses, and counts how often it is opened.
class InjectedFaults : public FileServices
{
public:
    enum class Read { Works, OpenFails, BreaksOff, Vanishes };

    InjectedFaults() { FileServices::install(this); }
    ~InjectedFaults() override { FileServices::install(nullptr); }

    QString target;
    Read read = Read::Works;
    int number = 0;         // the error number injected
    qsizetype readable = 0; // bytes that arrive before the read breaks off
    int removeError = 0;
    int opens = 0;
    bool folderReadOnly = false;

    bool folderWritable() override { return !folderReadOnly && FileServices::folderWritable(); }

    ReadResult readAll(const QString &path) override
    {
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
            QFile::remove(path);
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
