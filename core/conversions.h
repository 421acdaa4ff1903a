#pragma once

#include <QString>
#include <QStringView>

#include <optional>
#include <utility>

// The one set of rules by which the program turns numbers into text and text into numbers.
// A conversion that can fail gives std::nullopt; nothing here throws or overflows.
namespace Conv {

// The leading number of a text: blanks (space, tab, line feed) are skipped wherever they stand;
// then sign, digits, one decimal point and an exponent (E, sign, digits); "&H" and "&O" read a
// hexadecimal or octal integer of at most 32 bits. No number gives 0. nullopt when the number is
// beyond the range of a double (or of 32 bits for &H / &O).
std::optional<double> leadingNumber(QStringView text);

// The nearest integer, a half going to the even neighbour; nullopt beyond the receiving type.
std::optional<qint32> realToInt32(double value);

// Where a text stands without its leading and trailing spaces (character 32; tabs and the rest
// stay): [first, last) of its size code units, bytes or UTF-16 alike.
template<typename Unit>
constexpr std::pair<qsizetype, qsizetype> spaceTrimmedBounds(const Unit *text, qsizetype size)
{
    qsizetype first = 0;
    qsizetype last = size;
    while (first < last && text[first] == Unit(' '))
        ++first;
    while (last > first && text[last - 1] == Unit(' '))
        --last;
    return {first, last};
}

// The text without its leading and trailing spaces, as above.
QStringView trimmed(QStringView text);

// Character by character by character code; a prefix is the smaller. <0, 0 or >0.
int compareTexts(QStringView a, QStringView b);

} // namespace Conv
