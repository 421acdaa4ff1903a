#pragma once

#include "byte_buffer.h"
#include "color_code.h"
#include "palette_lines.h"

#include <QLatin1StringView>

#include <algorithm>
#include <optional>

// Where a reader that goes through a file once puts the lines it makes: each sink takes a color
// row of a plain name (row), any other line (line), the palette's columns and the numbers of the
// lines left out.
namespace Palettes {

// What a palette's reading gives: its lines, its columns, the lines left out.
struct ImportedSink
{
    Imported &imported;
    void row(QRgb color, QLatin1StringView name) { imported.lines.append({false, color, QString(name)}); }
    void line(Line &&line) { imported.lines.append(std::move(line)); }
    void columns(std::optional<int> count) { imported.columns = count; }
    void leftOut(int number) { imported.leftOut.append(number); }
};

// The lines of a palette written as they are read, in UTF-8, without a Line for each row. The
// head goes first with the columns seen before the first color (where GIMP writes them), and is
// written again at the end should a later line have changed them.
class ListTextSink
{
public:
    ListTextSink(ListText &listed, const QString &sourceName, bool columnsAsComment, qsizetype expectedSize)
        : m_listed(listed)
        , m_sourceName(sourceName)
        , m_columnsAsComment(columnsAsComment)
        , m_out(expectedSize)
    {
    }

    void row(QRgb color, QLatin1StringView name)
    {
        head();
        char *out = m_out.room(8 + name.size());
        ColorCode::writeCode(out, color);
        out += 6;
        if (!name.isEmpty()) {
            *out++ = ' ';
            out = std::copy(name.begin(), name.end(), out);
        }
        *out++ = '\n';
        m_out.wrote(out);
        ++m_listed.colors;
    }
    void line(Line &&line)
    {
        // Comments before the first color wait for the head, which waits for the columns.
        if (line.comment && m_headLength < 0) {
            appendListLine(m_beforeHead, line);
            return;
        }
        head();
        QString text;
        appendListLine(text, line);
        m_out.put(text.toUtf8());
        m_listed.colors += line.comment ? 0 : 1;
    }
    void columns(std::optional<int> count) { m_columns = count; }
    void leftOut(int number) { m_listed.leftOut.append(number); }
    void finish()
    {
        head();
        m_listed.text = m_out.take();
        if (m_headColumns != m_columns)
            m_listed.text.replace(0, m_headLength, colorListHead(m_sourceName, m_columns, m_columnsAsComment).toUtf8());
    }

private:
    void head()
    {
        if (m_headLength >= 0)
            return;
        m_out.put(colorListHead(m_sourceName, m_columns, m_columnsAsComment).toUtf8());
        m_headLength = m_out.size();
        m_headColumns = m_columns;
        m_out.put(m_beforeHead.toUtf8());
    }

    ListText &m_listed;
    const QString &m_sourceName;
    bool m_columnsAsComment;
    ByteBuffer m_out;
    std::optional<int> m_columns;
    std::optional<int> m_headColumns;
    qsizetype m_headLength = -1;
    QString m_beforeHead;
};

} // namespace Palettes
