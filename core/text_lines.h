#pragma once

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

} // namespace TextLines
