#include "color_list.h"

#include "conversions.h"
#include "file_names.h"
#include "color_code.h"
#include "text_codec.h"
#include "text_lines.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>

namespace {

// The column line's number, when the trimmed line starts with "col=" in any letter case.
std::optional<int> columnLine(QStringView trimmedLine)
{
    if (trimmedLine.size() < 4 || !trimmedLine.first(4).startsWith(u"col=", Qt::CaseInsensitive))
        return std::nullopt;
    const std::optional<double> number = Conv::leadingNumber(trimmedLine.sliced(4));
    if (!number)
        return std::nullopt;
    const std::optional<qint32> columns = Conv::realToInt32(std::floor(*number));
    if (!columns)
        return std::nullopt;
    return *columns;
}

const char16_t *unitsOf(QStringView text)
{
    return text.utf16();
}

const char *unitsOf(QByteArrayView bytes)
{
    return bytes.data();
}

// The lines of a list, from its decoded text (TextLines::Reader) or its bytes (ByteReader, where
// every character the rules look at is ASCII and so a byte): `columnsOf` reads a column line's
// number from its trimmed start and length, `take` hands a color and its trimmed description's
// start and length on, false once the sink is full.
template <typename Lines, typename ColumnsOf, typename Take>
ColorListRead readLines(Lines lines, qsizetype size, int minColumns, int maxColumns, ColumnsOf columnsOf, Take take)
{
    ColorListRead read;
    bool full = false;
    // A break at the text's very end starts no line of its own.
    while (lines.position() < size) {
        const auto text = lines.next().text;
        const auto *const line = unitsOf(text);
        using Unit = std::remove_cv_t<std::remove_pointer_t<decltype(line)>>;
        const auto space = [](Unit u) { return u == Unit(' '); };
        const qsizetype length = text.size();
        read.lines += full ? 0 : 1;

        const auto [first, last] = Conv::spaceTrimmedBounds(line, length);
        const qsizetype trimmedLength = last - first;
        if (ColorCode::isEndLine(line + first, trimmedLength))
            break;
        // "col=" in any case: its letters are ASCII in bytes and in text alike, so a line is only
        // decoded for its number (a sixteenth of color codes start with c).
        const auto is = [](Unit u, char lower) { return u == Unit(lower) || u == Unit(lower - 'a' + 'A'); };
        if (!full && trimmedLength >= 4 && is(line[first], 'c') && is(line[first + 1], 'o') && is(line[first + 2], 'l')
            && line[first + 3] == Unit('=')) {
            const std::optional<int> columns = columnsOf(line + first, trimmedLength);
            if (columns && *columns >= minColumns && *columns <= maxColumns)
                read.columns = columns;
        }
        if (length >= 6) {
            if (const std::optional<QRgb> color = ColorCode::sixDigits(line)) {
                ++read.colors;
                qsizetype from = 6;
                while (from < last && space(line[from]))
                    ++from;
                if (!full && !take(*color, line + from, std::max<qsizetype>(0, last - from)))
                    full = true;
            }
        }
    }
    return read;
}

} // namespace

bool ColorSink::appendColorBytes(QRgb color, QByteArrayView description, TextCodec::Encoding encoding)
{
    return appendColor(ColorCode::fromRgb(color), TextCodec::decodePiece(description, encoding));
}

ColorListRead readColorList(QStringView text, ColorSink &sink, int minColumns, int maxColumns)
{
    return readLines(
        TextLines::Reader(text), text.size(), minColumns, maxColumns,
        [](const char16_t *trimmed, qsizetype length) { return columnLine(QStringView(trimmed, length)); },
        [&sink](QRgb color, const char16_t *description, qsizetype length) {
            char16_t code[6];
            ColorCode::writeCode(code, color);
            return sink.appendColorValue(color, QStringView(code, 6), QStringView(description, length));
        });
}

ColorListRead readColorList(QByteArrayView bytes, ColorSink &sink, int minColumns, int maxColumns)
{
    const TextCodec::Encoding encoding = TextCodec::encodingOf(bytes);
    bytes = TextCodec::withoutByteOrderMark(bytes, encoding);
    const auto decoded = [encoding](const char *text, qsizetype length) {
        return TextCodec::decodePiece(QByteArrayView(text, length), encoding);
    };
    return readLines(
        TextLines::ByteReader(bytes), bytes.size(), minColumns, maxColumns,
        [&decoded](const char *trimmed, qsizetype length) { return columnLine(decoded(trimmed, length)); },
        [&sink, encoding](QRgb color, const char *description, qsizetype length) {
            return sink.appendColorBytes(color, QByteArrayView(description, length), encoding);
        });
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
    return readColorList(QByteArrayView(bytes), sink, minColumns, maxColumns);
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
