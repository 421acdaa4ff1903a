#pragma once

// The file services of a test, failing where it chooses.

#include "file_services.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <cstring>

// The message a failed file operation shows, built from its parts: the platform's description,
// its number in brackets, the middle part, and the folder.
inline QString expectedFailure(int number, const QString &middle)
{
    return QString::fromLocal8Bit(std::strerror(number)) + QStringLiteral(" (") + QString::number(number)
        + QStringLiteral(")\n") + middle + QStringLiteral("\nin: ") + QDir::currentPath();
}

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
