/*
 * Carries palettes between files and color list text, and turns each failure into a message.
 * Import checks size, reading, format and colors in that order, and the first check to fail
 * returns with the lines unset; export collects the text's colors before it writes. A message's
 * flag is true where the file is too big or could not be read or written, and false where the
 * content was refused.
 */
#include "palette_files.h"

#include "color_formats.h"
#include "file_names.h"
#include "file_services.h"

#include <QFileInfo>

#include <cerrno>

namespace PaletteFiles {

namespace {

QString fileName(const QString &path)
{
    return QFileInfo(path).fileName();
}

} // namespace

Import importFile(const QString &path, bool columnsAsComment)
{
    Import result;
    // Checked before reading, so an oversized file is not loaded; a missing file has size 0 here
    // and goes on to readAll.
    if (QFileInfo(path).size() > maxImportBytes) {
        result.message = {failureMessage(FileError::fromErrno(EFBIG), quotedPath(path, QStringLiteral("When reading "))), true};
        return result;
    }
    const ReadResult read = FileServices::instance().readAll(path);
    if (!read.complete()) {
        result.message = {failureMessage(read.error, quotedPath(path, QStringLiteral("When reading "))), true};
        return result;
    }
    const Palettes::Imported imported = Palettes::read(path, read.bytes);
    if (!imported.refusal.isEmpty()) {
        result.message = {quotedPath(fileName(path)) + u' ' + imported.refusal + u'.', false};
        return result;
    }
    // none_of is also true for an empty list, so a palette without lines is refused like one of
    // comments alone.
    if (std::none_of(imported.lines.begin(), imported.lines.end(), [](const Palettes::Line &line) { return !line.comment; })) {
        result.message = {quotedPath(fileName(path)) + QStringLiteral(" holds no colors."), false};
        return result;
    }
    result.lines = Palettes::colorListText(imported, FileNames::shown(fileName(path)), columnsAsComment);
    return result;
}

Message exportTo(const QString &path, Palettes::Format format, const QString &text, const QString &listName)
{
    const Palettes::ListColors colors = Palettes::colorsOf(text);
    // Tested before writeTo, so a file already at path is left alone when there is nothing to
    // export.
    if (colors.entries.isEmpty())
        return {QStringLiteral("The text holds no colors to export."), false};
    const FileError error =
        FileServices::instance().writeTo(path, Palettes::exported(format, colors, Palettes::titleOf(text), listName));
    if (error.failed())
        return {failureMessage(error, quotedPath(path, QStringLiteral("When writing "))), true};
    return {};
}

} // namespace PaletteFiles
