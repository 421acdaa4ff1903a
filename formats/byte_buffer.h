#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <algorithm>

// Bytes written through a pointer: into room made beforehand for about as many as are expected,
// with more made where that falls short, and cut to what was written when taken. The writers that
// make a file's bytes as they read another's use it.
class ByteBuffer
{
public:
    explicit ByteBuffer(qsizetype expected) { m_bytes.resize(expected); }

    // Where at least count more bytes can be written.
    char *room(qsizetype count)
    {
        if (m_at + count > m_bytes.size())
            m_bytes.resize(std::max(2 * m_bytes.size(), m_at + count));
        return m_bytes.data() + m_at;
    }
    // The bytes up to end (within the last room made) are written.
    void wrote(const char *end) { m_at = end - m_bytes.constData(); }
    void put(QByteArrayView bytes) { wrote(std::copy(bytes.begin(), bytes.end(), room(bytes.size()))); }
    qsizetype size() const { return m_at; }
    const char *data() const { return m_bytes.constData(); }
    // Writes start again at the front; the room stays.
    void clear() { m_at = 0; }
    QByteArray take()
    {
        m_bytes.truncate(m_at);
        return std::move(m_bytes);
    }

private:
    QByteArray m_bytes;
    qsizetype m_at = 0;
};
