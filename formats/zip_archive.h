#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// ZIP archives (Krita's and Procreate's palettes are ZIP files), read and written through libzip.
// libzip is loaded when an archive is first read or written, not when the program starts: its
// libraries (OpenSSL's among them) would add a third to every start of the command line.
namespace ZipArchive {

struct Files
{
    QHash<QString, QByteArray> files; // each name asked for that the archive holds
    QString refusal;                   // why the archive was not read; empty when it was
};

// The files of those names in a ZIP archive's bytes. A file larger than limit is refused before
// any of it is inflated (by the size the archive gives and by the bytes it inflates to, should
// the archive lie), so that a small archive cannot fill the memory.
Files read(const QByteArray &archive, const QStringList &names, qint64 limit);

// A ZIP archive of the files in their order, deflated but for the first where firstStored (a
// "mimetype" file, which readers look for uncompressed at the archive's start); none, with why,
// where libzip could not make it.
std::optional<QByteArray> write(const QList<std::pair<QString, QByteArray>> &files, bool firstStored, QString *why = nullptr);

// Whether libzip could be loaded.
bool available();

} // namespace ZipArchive
