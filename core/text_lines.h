#pragma once

#include <QByteArrayView>
#include <QStringView>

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
    ByteLine next();

private:
    QByteArrayView m_bytes;
    qsizetype m_at = 0;
    bool m_anyCr;
    qsizetype m_nextLf = -1; // the next LF from m_at on, kept over the lines of a CR file
};

} // namespace TextLines
