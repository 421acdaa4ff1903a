/*
 * ListFolder gives a test its own directory to work in, with files written and read there by name.
 */
#pragma once

// A temporary folder of color lists, made the current directory while it lives.

#include "file_fixture.h"

#include <QDir>
#include <QTemporaryDir>

class ListFolder
{
public:
    ListFolder()
        : m_previous(QDir::currentPath())
    {
        QDir::setCurrent(m_dir.path());
    }
    // The body runs before m_dir is destroyed, so the process has left the folder when it is
    // removed.
    ~ListFolder() { QDir::setCurrent(m_previous); }

    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

    void put(const QString &name, const QByteArray &bytes) const { ::put(m_dir.filePath(name), bytes); }
    QByteArray contents(const QString &name) const { return ::contents(m_dir.filePath(name)); }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};
