/*
 * Reads numbers leniently from the start of a text, rounds reals to integers with a range check,
 * and trims and compares texts. The number reader first copies the accepted characters into a
 * plain buffer, then converts that buffer in one call, so blanks between digits do no harm. Text
 * without a number is 0, while a number out of range is no value.
 */
#include "conversions.h"

#include "color_code.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace Conv {

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Reads "&H..." or "&O..." (the marker already consumed) from position i.
std::optional<double> radixInteger(QStringView text, qsizetype i, int radix)
{
    quint64 value = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (isBlank(c))
            continue;
        const int digit = ColorCode::hexDigit(c);
        if (digit < 0 || digit >= radix)
            break;
        // The range is checked after each digit, so value is below 2^32 before this step and
        // cannot wrap in 64 bits. "&HFFFFFFFF" gives 4294967295; one more digit gives nullopt.
        value = value * radix + digit;
        if (value > std::numeric_limits<quint32>::max())
            return std::nullopt;
    }
    return double(value);
}

} // namespace

std::optional<double> leadingNumber(QStringView text)
{
    qsizetype i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && isBlank(text.at(i)))
            ++i;
    };

    skipBlanks();
    if (i < text.size() && text.at(i) == u'&') {
        qsizetype j = i + 1;
        while (j < text.size() && isBlank(text.at(j)))
            ++j;
        if (j < text.size()) {
            const QChar marker = text.at(j).toLower();
            if (marker == u'h')
                return radixInteger(text, j + 1, 16);
            if (marker == u'o')
                return radixInteger(text, j + 1, 8);
        }
        // An ampersand without a radix letter reads as no number, hence 0 and not a failure.
        return 0.0;
    }

    // Collect the accepted characters, blanks dropped, then convert them in one go.
    std::string number;
    long long integerDigits = 0; // significant digits before the point, for overflow vs underflow
    long long fractionZeros = 0; // zeros after the point ahead of the first significant digit
    long long exponent = 0;
    bool mantissaDigits = false;
    bool point = false;
    bool leadingZeros = true;

    if (i < text.size() && (text.at(i) == u'+' || text.at(i) == u'-')) {
        number += char(text.at(i).unicode());
        ++i;
    }
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (isBlank(c))
            continue;
        if (isDigit(c)) {
            number += char(c.unicode());
            mantissaDigits = true;
            if (c != u'0')
                leadingZeros = false;
            if (leadingZeros && point)
                ++fractionZeros;
            else if (!leadingZeros && !point)
                ++integerDigits;
        } else if (c == u'.' && !point) {
            number += '.';
            point = true;
        } else {
            break;
        }
    }
    if (!mantissaDigits)
        return 0.0;

    if (i < text.size() && (text.at(i) == u'E' || text.at(i) == u'e')) {
        qsizetype j = i + 1;
        auto skip = [&] {
            while (j < text.size() && isBlank(text.at(j)))
                ++j;
        };
        skip();
        std::string expo = "e";
        if (j < text.size() && (text.at(j) == u'+' || text.at(j) == u'-')) {
            expo += char(text.at(j).unicode());
            ++j;
        }
        bool expoDigits = false;
        long long magnitude = 0;
        for (; j < text.size(); ++j) {
            const QChar c = text.at(j);
            if (isBlank(c))
                continue;
            if (!isDigit(c))
                break;
            expoDigits = true;
            // Growth stops once the magnitude reaches 1e9, so a long run of digits cannot overflow
            // it; it serves just to tell overflow from underflow below.
            if (magnitude < 1'000'000'000)
                magnitude = magnitude * 10 + (c.unicode() - '0');
            expo += char(c.unicode());
        }
        // An exponent without digits is dropped: "5e+" reads as 5.
        if (expoDigits) {
            exponent = expo.size() > 1 && expo[1] == '-' ? -magnitude : magnitude;
            number += expo;
        }
    }

    const char *first = number.data();
    // std::from_chars takes a leading minus but not a plus.
    if (*first == '+')
        ++first;
    double value = 0;
    const auto [end, error] = std::from_chars(first, number.data() + number.size(), value);
    (void)end;
    // Both directions report the same error, so the decimal magnitude decides: "1e400" gives 1 - 0
    // + 400, above 0, and fails; "0.001e-400" gives 0 - 2 - 400 and is 0.
    if (error == std::errc::result_out_of_range) {
        // Too large is a failure; too small to hold is zero.
        if (integerDigits - fractionZeros + exponent > 0)
            return std::nullopt;
        return 0.0;
    }
    if (error != std::errc())
        return 0.0;
    return value;
}

template<typename Int>
static std::optional<Int> realToInt(double value)
{
    const double rounded = std::nearbyint(value); // the default rounding mode sends halves to even
    // Written as a negated "inside" test so that NaN, which fails both comparisons, is refused
    // too. The limits of qint32 are exact as doubles, so the cast below cannot overflow.
    if (!(rounded >= double(std::numeric_limits<Int>::min())
          && rounded <= double(std::numeric_limits<Int>::max())))
        return std::nullopt;
    return Int(rounded);
}

std::optional<qint32> realToInt32(double value)
{
    return realToInt<qint32>(value);
}

QStringView trimmed(QStringView text)
{
    // The result is a view into the caller's text, which must outlive it; a text of spaces alone
    // gives an empty view.
    const auto [first, last] = spaceTrimmedBounds(text.utf16(), text.size());
    return text.sliced(first, last - first);
}

int compareTexts(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseSensitive);
}

} // namespace Conv
