#pragma once

#include <QByteArrayView>
#include <QStringView>

#include <cstring>

// The lines of a text: a line ends at CR LF, at a CR alone or at a LF alone. Every reader of lines
// (color lists, palettes, the editor's text, the help file) splits them here.
namespace TextLines {

// How a line ends; None for the text's last line.
enum class Break { None, Lf, CrLf, Cr };

struct Line
{
    QStringView text;
    Break end = Break::None;
};

struct ByteLine
{
    QByteArrayView text;
    Break end = Break::None;
};

namespace Detail {

// How the line that ends at `end` (a CR, a LF, or the text's size) ends, and where the next one
// starts: the same for characters and for bytes.
template <typename Unit>
Break breakAt(const Unit *data, qsizetype end, qsizetype size, qsizetype &next)
{
    if (end >= size) {
        next = size + 1;
        return Break::None;
    }
    if (data[end] == Unit('\n')) {
        next = end + 1;
        return Break::Lf;
    }
    if (end + 1 < size && data[end + 1] == Unit('\n')) {
        next = end + 2;
        return Break::CrLf;
    }
    next = end + 1;
    return Break::Cr;
}

} // namespace Detail

class Reader
{
public:
    explicit Reader(QStringView text)
        : m_text(text)
    {
    }

    // Whether every line was read, the last one too (empty where the text ends in a break).
    bool atEnd() const { return m_at > m_text.size(); }
    // Where the next line starts: the text's size once its last break was read.
    qsizetype position() const { return m_at; }
    // The next line and its break; at the end, an empty line.
    Line next();

private:
    QStringView m_text;
    qsizetype m_at = 0;
};

// The same lines read from bytes in an encoding that spells CR and LF as those bytes alone
// (UTF-8, Latin-1), without decoding them.
class ByteReader
{
public:
    explicit ByteReader(QByteArrayView bytes);

    bool atEnd() const { return m_at > m_bytes.size(); }
    qsizetype position() const { return m_at; }
    // Here, so that the readers' loops over many short lines make no call a line but memchr's.
    ByteLine next()
    {
        const qsizetype size = m_bytes.size();
        if (m_at >= size) {
            m_at = size + 1;
            return {};
        }
        const char *data = m_bytes.data();
        if (m_nextLf < m_at) {
            const void *lf = std::memchr(data + m_at, '\n', size_t(size - m_at));
            m_nextLf = lf ? static_cast<const char *>(lf) - data : size;
        }
        qsizetype end = m_nextLf;
        if (m_anyCr) {
            if (const void *cr = std::memchr(data + m_at, '\r', size_t(end - m_at)))
                end = static_cast<const char *>(cr) - data;
        }
        ByteLine line {QByteArrayView(data + m_at, end - m_at), Break::None};
        line.end = Detail::breakAt(data, end, size, m_at);
        return line;
    }

private:
    QByteArrayView m_bytes;
    qsizetype m_at = 0;
    bool m_anyCr;
    qsizetype m_nextLf = -1; // the next LF from m_at on, kept over the lines of a CR file
};

} // namespace TextLines
