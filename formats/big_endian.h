#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>

#include <algorithm>

// The reading of a big-endian binary palette (ASE, ACO): its numbers through QDataStream, its
// place in the bytes, to check each length against what is left.
class BigEndian
{
public:
    explicit BigEndian(const QByteArray &bytes)
        : m_size(bytes.size())
        , m_in(bytes)
    {
        m_in.setFloatingPointPrecision(QDataStream::SinglePrecision);
    }

    bool has(qsizetype n) const { return n >= 0 && at() + n <= m_size; }
    qsizetype at() const { return qsizetype(m_in.device()->pos()); }
    bool atEnd() const { return at() == m_size; }
    quint16 u16() { return take<quint16>(); }
    qint16 i16() { return take<qint16>(); }
    quint32 u32() { return take<quint32>(); }
    float f32() { return take<float>(); }
    QByteArray bytes(qsizetype n)
    {
        QByteArray part(std::clamp<qsizetype>(n, 0, m_size - at()), Qt::Uninitialized);
        m_in.readRawData(part.data(), int(part.size()));
        return part;
    }
    // n UTF-16 code units, big-endian.
    QString utf16(qsizetype n)
    {
        const QByteArray raw = bytes(2 * n);
        QString text(raw.size() / 2, Qt::Uninitialized);
        for (qsizetype k = 0; k < text.size(); ++k)
            text[k] = QChar(char16_t(quint8(raw[2 * k]) << 8 | quint8(raw[2 * k + 1])));
        return text;
    }

private:
    template<typename T>
    T take()
    {
        T value {};
        m_in >> value;
        return value;
    }

    qsizetype m_size;
    QDataStream m_in;
};
