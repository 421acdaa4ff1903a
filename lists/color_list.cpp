/*
 * Reads color list text and finds the list files in a folder. The reader walks the text once, line
 * by line, handing each color it recognises to the caller's sink and gathering the line count and
 * column number in its result, until the text ends, an end line stops it or the sink refuses a
 * color. Nothing is kept between calls.
 */
#include "lists/color_list.h"

#include "core/conversions.h"
#include "core/module1.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>

namespace {

// Only A to Z are lowered, so FF00aa is tested as ff00aa; other characters reach IsColorCode
// unchanged. The caller must pass at least six characters and room for six in lowered.
bool isLower6Hex(QStringView six, char16_t *lowered)
{
    for (qsizetype i = 0; i < 6; ++i) {
        char16_t c = six[i].unicode();
        if (c >= u'A' && c <= u'Z')
            c = char16_t(c + (u'a' - u'A'));
        lowered[i] = c;
    }
    return Module1::IsColorCode(QString::fromRawData(reinterpret_cast<const QChar *>(lowered), 6));
}

QStringView trimmedSpaces(QStringView text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == u' ')
        ++first;
    while (last > first && text[last - 1] == u' ')
        --last;
    return text.sliced(first, last - first);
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
    const qsizetype size = text.size();
    const QChar *data = text.data();
    qsizetype start = 0;
    while (start < size) {
        qsizetype end = start;
        while (end < size && data[end] != u'\r' && data[end] != u'\n')
            ++end;
        const QStringView line(data + start, end - start);
        start = end;
        // A CR LF pair is skipped as one break, else it would add an empty line to the count; a
        // break at the very end of the text adds no further line.
        if (start < size)
            start += (data[start] == u'\r' && start + 1 < size && data[start + 1] == u'\n') ? 2 : 1;
        ++read.lines;

        const QStringView trimmedLine = trimmedSpaces(line);
        if (trimmedLine == u"****")
            break;
        if (trimmedLine.size() >= 4 && (trimmedLine[0] == u'c' || trimmedLine[0] == u'C')) {
            const std::optional<int> columns = columnLine(trimmedLine);
            // A number out of range leaves the earlier value standing; of several valid column
            // lines the last one read wins.
            if (columns && *columns >= minColumns && *columns <= maxColumns)
                read.columns = columns;
        }
        if (line.size() >= 6) {
            char16_t code[6];
            // Taken from the untrimmed line, so a code must begin at its first character: "FF0000
            // Red" gives ff0000 and "Red".
            if (isLower6Hex(line.first(6), code)) {
                const QStringView codeView(code, 6);
                // The code view points to a local array, so a sink must copy what it keeps.
                if (!sink.appendColor(codeView, trimmedSpaces(line.sliced(6))))
                    break;
            }
        }
    }
    return read;
}

QStringList colorListNames(const QString &folder, const QString &extension)
{
    QStringList names;
    const QByteArray native = QFile::encodeName(folder.isEmpty() ? QStringLiteral(".") : folder);
    DIR *dir = ::opendir(native.constData());
    if (!dir)
        return names;
    while (const dirent *entry = ::readdir(dir)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (name.startsWith(QLatin1Char('.')) || name.size() <= extension.size() || !name.endsWith(extension))
            continue;
        const QByteArray path = native + '/' + entry->d_name;
        struct stat info;
        // stat follows links, so a link to a folder is dropped, while a link whose target cannot
        // be reached is kept through lstat.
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
