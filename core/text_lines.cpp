#include "text_lines.h"

#include <bit>
#include <cstring>

namespace TextLines {

namespace {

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
    line.end = Detail::breakAt(data, end, size, m_at);
    return line;
}

// memchr compares many bytes at once; a CR is looked for only in bytes that have one.
ByteReader::ByteReader(QByteArrayView bytes)
    : m_bytes(bytes)
    , m_anyCr(!bytes.isEmpty() && std::memchr(bytes.data(), '\r', size_t(bytes.size())) != nullptr)
{
}

} // namespace TextLines
