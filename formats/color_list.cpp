#include "color_list.h"

#include "conversions.h"
#include "file_names.h"
#include "color_code.h"
#include "text_codec.h"
#include "text_lines.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <bit>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>

namespace {

// Lower-cases the line's first six characters into code; true when they make a color code.
bool takeCode(QStringView line, QString &code)
{
    QChar *lowered = code.data();
    for (qsizetype i = 0; i < 6; ++i) {
        char16_t c = line[i].unicode();
        if (c >= u'A' && c <= u'Z')
            c = char16_t(c + (u'a' - u'A'));
        lowered[i] = QChar(c);
    }
    return ColorCode::isColorCode(code);
}

// The column line's number, when the trimmed line starts with "col=" in any letter case.
std::optional<int> columnLine(QStringView trimmedLine)
{
    if (trimmedLine.size() < 4 || !trimmedLine.first(4).startsWith(u"col=", Qt::CaseInsensitive))
        return std::nullopt;
    const std::optional<double> number = Conv::leadingNumber(trimmedLine.sliced(4));
    if (!number)
        return std::nullopt;
    const std::optional<qint32> columns = Conv::realToInt32(Conv::wholePart(*number));
    if (!columns)
        return std::nullopt;
    return *columns;
}

} // namespace

ColorListRead readColorList(QStringView text, ColorSink &sink, int minColumns, int maxColumns)
{
    ColorListRead read;
    QString code(6, QChar());
    bool full = false;
    // A break at the text's very end starts no line of its own.
    TextLines::Reader lines(text);
    while (lines.position() < text.size()) {
        const QStringView line = lines.next().text;
        read.lines += full ? 0 : 1;

        const QStringView trimmedLine = Conv::trimmed(line);
        if (trimmedLine.size() == 4 && trimmedLine == u"****")
            break;
        if (!full && trimmedLine.size() >= 4 && (trimmedLine[0] == u'c' || trimmedLine[0] == u'C')) {
            const std::optional<int> columns = columnLine(trimmedLine);
            if (columns && *columns >= minColumns && *columns <= maxColumns)
                read.columns = columns;
        }
        if (line.size() >= 6 && takeCode(line, code)) {
            ++read.colors;
            if (!full && !sink.appendColor(code, Conv::trimmed(line.sliced(6))))
                full = true;
        }
    }
    return read;
}

ColorListFile ColorListFile::read(FileServices &files, const QString &path)
{
    ColorListFile file;
    file.m_read = files.readAll(path);
    return file;
}

ColorListRead ColorListFile::parseInto(ColorSink &sink, int minColumns, int maxColumns) const
{
    if (!m_read.opened)
        return {};
    QByteArray bytes = m_read.bytes;
    if (!m_read.complete()) {
        const qsizetype lastBreak = std::max(bytes.lastIndexOf('\r'), bytes.lastIndexOf('\n'));
        bytes.truncate(lastBreak < 0 ? 0 : lastBreak + 1);
    }
    return readColorList(TextCodec::decodeText(bytes), sink, minColumns, maxColumns);
}

QStringList colorListNames(const QString &folder, const QString &extension)
{
    QStringList names;
    const QByteArray native = FileNames::toBytes(folder.isEmpty() ? QStringLiteral(".") : folder);
    DIR *dir = ::opendir(native.constData());
    if (!dir)
        return names;
    while (const dirent *entry = ::readdir(dir)) {
        const QString name = FileNames::fromBytes(QByteArray(entry->d_name));
        if (name.size() <= extension.size() || !name.endsWith(extension))
            continue;
        // Most file systems tell a regular file's type in the entry; only the others need a look.
        if (entry->d_type == DT_REG) {
            names.append(name);
            continue;
        }
        const QByteArray path = native + '/' + entry->d_name;
        struct stat info;
        if (::stat(path.constData(), &info) == 0) {
            if (!S_ISREG(info.st_mode))
                continue;
        } else if (::lstat(path.constData(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            continue;
        }
        names.append(name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end(),
              [](const QString &a, const QString &b) { return Conv::compareTexts(a, b) < 0; });
    return names;
}
