#pragma once

// A temporary folder of color lists, and the file services of a window that works in it. The
// process's current directory stays where it is: the program never relies on it.

#include "file_fixture.h"
#include "file_services.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

class TestFolder
{
public:
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }
    FileServices &files() const { return m_files; }

    void put(const QString &name, const QByteArray &bytes) const { ::put(m_dir.filePath(name), bytes); }
    QByteArray contents(const QString &name) const { return ::contents(m_dir.filePath(name)); }
    bool exists(const QString &name) const { return QFile::exists(m_dir.filePath(name)); }

    // Names as bytes, which need not be UTF-8.
    QList<QByteArray> rawNames() const { return ::rawNames(QFile::encodeName(path())); }
    bool writeRaw(const QByteArray &name, const QByteArray &bytes) const { return ::writeRaw(rawPath(name), bytes); }
    QByteArray readRaw(const QByteArray &name) const { return ::readRaw(rawPath(name)); }

private:
    QByteArray rawPath(const QByteArray &name) const { return QFile::encodeName(path()) + '/' + name; }

    QTemporaryDir m_dir;
    mutable FileServices m_files {m_dir.path()};
};
