#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// The color lists the figures read, written into a temporary folder.
class BenchFolder
{
public:
    BenchFolder();

    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }
    void put(const QString &name, const QByteArray &bytes) const;

private:
    QTemporaryDir m_dir;
};

// A color list of the given number of color lines with descriptions, some of them non-ASCII and
// some codes in upper case, without column line or end line.
QByteArray colorListOf(int lines);

// A color list of at least the given size in bytes: comments and color lines in turn.
QByteArray colorListOfSize(qsizetype bytes);
