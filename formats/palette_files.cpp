#include "palette_files.h"

#include <QCoreApplication>

#include "color_formats.h"
#include "file_names.h"
#include "file_services.h"

#include <QFileInfo>
#include <QStringDecoder>

#include <cerrno>

namespace PaletteFiles {

namespace {

QString fileName(const QString &path)
{
    return QFileInfo(path).fileName();
}

// "3 lines of "edge.gpl" are not colors: 4, 7, 9." (the first ten numbers, then how many more).
QString leftOutMessage(const QString &name, const QList<int> &lines)
{
    constexpr qsizetype shownNumbers = 10;
    QStringList numbers;
    for (qsizetype i = 0; i < std::min(lines.size(), shownNumbers); ++i)
        numbers.append(QString::number(lines[i]));
    QString list = numbers.join(QStringLiteral(", "));
    if (lines.size() > shownNumbers)
        //: The line numbers shown, then how many more there are: "4, 7, 9 … and 12 more".
        list = QCoreApplication::translate("PaletteFiles", "%1 and %2 more").arg(list).arg(lines.size() - shownNumbers);
    //: %1 is the file's name in quotes, %2 the numbers of the lines.
    return QCoreApplication::translate("PaletteFiles", "%n lines of %1 are not colors: %2.", nullptr, int(lines.size())).arg(quotedPath(name), list);
}

} // namespace

Import importFile(FileServices &files, const QString &path, bool columnsAsComment, Palettes::PictureReader pictures)
{
    Import result;
    if (files.stamp(path).size > maxImportBytes) {
        result.message = {files.failureMessage(FileError::fromErrno(EFBIG), FileServices::Action::Reading, path), true};
        return result;
    }
    const ReadResult read = files.readAll(path);
    if (!read.complete()) {
        result.message = {files.failureMessage(read.error, FileServices::Action::Reading, path), true};
        return result;
    }
    return importBytes(fileName(path), read.bytes, columnsAsComment, pictures);
}

QString noColorsText(const QString &name)
{
    return QCoreApplication::translate("PaletteFiles", "%1 holds no colors.").arg(quotedPath(name));
}

Import importBytes(const QString &name, const QByteArray &bytes, bool columnsAsComment, Palettes::PictureReader pictures)
{
    Import result;
    // A text in UTF-16 says so with its byte order mark; the readers take UTF-8.
    QByteArray text = bytes;
    const Palettes::Kind kind = Palettes::kindOf(name);
    if (!Palettes::isBinary(kind) && (bytes.startsWith("\xff\xfe") || bytes.startsWith("\xfe\xff"))) {
        QStringDecoder decoder(bytes.startsWith("\xff\xfe") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        text = QString(decoder.decode(QByteArrayView(bytes).sliced(2))).toUtf8();
    }
    const Palettes::ListText listed = Palettes::readAsColorList(name, text, FileNames::shown(name), columnsAsComment, pictures);
    if (!listed.refusal.isEmpty()) {
        //: A file that was not read: its name in quotes, then why ("is not a GIMP palette"), as its own text says it.
        result.message = {QCoreApplication::translate("PaletteFiles", "%1 %2.").arg(quotedPath(name), listed.refusal), false};
        return result;
    }
    if (listed.colors == 0) {
        result.message = {noColorsText(name), false};
        return result;
    }
    result.lines = listed.text;
    if (!listed.leftOut.isEmpty())
        result.message = {leftOutMessage(name, listed.leftOut), false};
    if (listed.tooDeep > 0) {
        const QString deep = QCoreApplication::translate("PaletteFiles", "%n tokens of %1 name aliases more than %2 deep, and are left out.", nullptr, listed.tooDeep)
                                 .arg(quotedPath(name), QString::number(Palettes::maxAliasDepth));
        result.message = {result.message.text.isEmpty() ? deep : result.message.text + u'\n' + deep, false};
    }
    if (listed.otherSpaces > 0) {
        const QString spaces = QCoreApplication::translate("PaletteFiles", "%n swatches of %1 are in color spaces that are not read, and are left out.",
                                                           nullptr, listed.otherSpaces).arg(quotedPath(name));
        result.message = {result.message.text.isEmpty() ? spaces : result.message.text + u'\n' + spaces, false};
    }
    return result;
}

Message exportTo(FileServices &files, const QString &path, Palettes::Format format, const QString &text,
                 const QString &listName)
{
    const Palettes::ListColors colors = Palettes::colorsOf(text);
    if (colors.entries.isEmpty())
        return {QCoreApplication::translate("PaletteFiles", "The text holds no colors to export."), false};
    if (const QString why = Palettes::unwritable(format); !why.isEmpty())
        return {why, true};
    // A folder of files is made whole or not at all, and never over another.
    const FileError error = Palettes::isFolder(format)
        ? files.writeFolder(path, Palettes::folderFiles(format, colors.entries))
        : files.writeTo(path, Palettes::exported(format, colors, Palettes::titleOf(text), listName));
    if (error.failed())
        return {files.writeFailureMessage(error, path), true};
    return {Palettes::exportNote(format, colors.entries), false};
}

} // namespace PaletteFiles
