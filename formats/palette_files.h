#pragma once

#include "palette_formats.h"

#include <QString>

class FileServices;

// Palette files read in and written out, with what to tell the user when that cannot be done.
namespace PaletteFiles {

// Larger files are not imported.
inline constexpr qint64 maxImportBytes = qint64(64) << 20;

struct Message
{
    QString text;     // empty when all went well
    bool failed = false; // the failure shape, a warning; otherwise an information
};

struct Import
{
    QByteArray lines; // the color list lines of the file in UTF-8, each ending in a line feed
    Message message;  // why there are none; or, beside them, which lines were left out
};

// Reads a palette file (any path) and converts it by the kind its name says; its column count
// becomes a comment where the text it goes into has a column line already.
Import importFile(FileServices &files, const QString &path, bool columnsAsComment = false,
                  Palettes::PictureReader pictures = nullptr);
// The same for bytes read elsewhere (standard input), named for the messages and the comment.
Import importBytes(const QString &name, const QByteArray &bytes, bool columnsAsComment = false,
                   Palettes::PictureReader pictures = nullptr);

// "NAME" holds no colors: what an import or an export says of a file without any.
QString noColorsText(const QString &name);

// Writes the colors of a color list text to path in a format (through a save file).
Message exportTo(FileServices &files, const QString &path, Palettes::Format format, const QString &text,
                 const QString &listName);

} // namespace PaletteFiles
