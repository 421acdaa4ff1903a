#include "fixtures.h"

#include <iterator>

namespace {

const char *const words[] = {"warm",     "grey",  "slate", "Grün",    "café au lait", "ocean",
                             "deep",     "naïve", "olive", "crème",   "night sky",    "tomato",
                             "lavender", "rose",  "sand",  "smørbrød", "moss",        "steel"};
constexpr int wordCount = int(std::size(words));

void appendColorLine(QByteArray &text, int n)
{
    const unsigned value = (unsigned(n) * 2654435761u) & 0xFFFFFFu;
    const QByteArray code = QByteArray::number(value | 0x1000000u, 16).mid(1);
    text += n % 7 == 0 ? code.toUpper() : code;
    text += ' ';
    text += words[n % wordCount];
    text += ' ';
    text += words[(n / wordCount) % wordCount];
    text += ' ';
    text += QByteArray::number(n);
    text += '\n';
}

} // namespace

QByteArray colorListOf(int lines)
{
    QByteArray text;
    text.reserve(qsizetype(lines) * 36);
    for (int n = 0; n < lines; ++n)
        appendColorLine(text, n);
    return text;
}

QByteArray colorListOfSize(qsizetype bytes)
{
    QByteArray text;
    text.reserve(bytes + 64);
    for (int n = 0; text.size() < bytes; ++n) {
        if (n % 5 == 0)
            text += "a comment line about the colors below, with umlauts: äöü\n";
        appendColorLine(text, n);
    }
    return text;
}
