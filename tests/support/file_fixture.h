#pragma once

// Reading and writing whole files for tests, outside the program's own file services.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

inline QByteArray contents(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<missing>";
    return file.readAll();
}

// A fixture that cannot be written is no test at all: the program stops.
inline void put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the fixture %s", qPrintable(path));
}
