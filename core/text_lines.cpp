#include "text_lines.h"

#include <bit>
#include <cstring>

namespace TextLines {

namespace {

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

// Where the line from start ends: at the next CR or LF, or at the end of the text. Four
// characters are tested at a time for one below 14, the lowest of which is then looked at.
qsizetype lineEnd(const char16_t *data, qsizetype start, qsizetype size)
{
    qsizetype at = start;
    for (;;) {
        if constexpr (std::endian::native == std::endian::little) {
            while (at + 4 <= size) {
                quint64 four;
                std::memcpy(&four, data + at, sizeof four);
                const quint64 below14 = (four - 0x000E000E000E000EULL) & ~four & 0x8000800080008000ULL;
                if (below14 != 0) {
                    at += std::countr_zero(below14) / 16;
                    break;
                }
                at += 4;
            }
        }
        while (at < size && data[at] > u'\r')
            ++at;
        if (at >= size || data[at] == u'\n' || data[at] == u'\r')
            return at;
        ++at;
    }
}

} // namespace

Line Reader::next()
{
    const qsizetype size = m_text.size();
    if (m_at >= size) {
        m_at = size + 1;
        return {};
    }
    const char16_t *data = m_text.utf16();
    const qsizetype end = lineEnd(data, m_at, size);
    Line line {QStringView(data + m_at, end - m_at), Break::None};
    line.end = breakAt(data, end, size, m_at);
    return line;
}

// memchr compares many bytes at once; a CR is looked for only in bytes that have one.
ByteReader::ByteReader(QByteArrayView bytes)
    : m_bytes(bytes)
    , m_anyCr(!bytes.isEmpty() && std::memchr(bytes.data(), '\r', size_t(bytes.size())) != nullptr)
{
}

ByteLine ByteReader::next()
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
    line.end = breakAt(data, end, size, m_at);
    return line;
}

} // namespace TextLines
