// The leading number of a text and the real-to-integer roundings, each against a slow reference
// written here from the rules alone: blanks dropped first, the number's longest prefix matched
// by hand and converted by the C library; rounding by comparing with the two neighbours.
#include "fuzz_check.h"

#include "conversions.h"
#include "text_codec.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>

namespace {

bool isDigitIn(char c, int radix)
{
    if (c >= '0' && c <= '9')
        return c - '0' < radix;
    return radix == 16 && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'));
}

// "&H" / "&O" and their digits: at most 32 bits.
std::optional<double> referenceRadix(const std::string &digits, int radix)
{
    std::string significant = digits.substr(std::min(digits.find_first_not_of('0'), digits.size()));
    if (significant.size() > 11)
        return std::nullopt;
    const unsigned long long value = significant.empty() ? 0 : std::strtoull(significant.c_str(), nullptr, radix);
    if (value > 0xFFFFFFFFull)
        return std::nullopt;
    return double(value);
}

std::optional<double> referenceNumber(const QString &text)
{
    // Blanks count nowhere, so drop them all; a character beyond ASCII can only end the number.
    std::string s;
    for (const QChar c : text) {
        if (c == u' ' || c == u'\t' || c == u'\n')
            continue;
        s += c.unicode() < 0x80 ? char(c.unicode()) : '\x7f';
    }
    if (!s.empty() && s[0] == '&') {
        if (s.size() < 2)
            return 0.0;
        const char marker = s[1];
        const int radix = marker == 'h' || marker == 'H' ? 16 : marker == 'o' || marker == 'O' ? 8 : 0;
        if (radix == 0)
            return 0.0;
        size_t end = 2;
        while (end < s.size() && isDigitIn(s[end], radix))
            ++end;
        return referenceRadix(s.substr(2, end - 2), radix);
    }

    size_t end = 0;
    if (end < s.size() && (s[end] == '+' || s[end] == '-'))
        ++end;
    size_t digits = 0;
    bool point = false;
    for (; end < s.size(); ++end) {
        if (isDigitIn(s[end], 10))
            ++digits;
        else if (s[end] == '.' && !point)
            point = true;
        else
            break;
    }
    if (digits == 0)
        return 0.0;
    if (end < s.size() && (s[end] == 'e' || s[end] == 'E')) {
        size_t exponent = end + 1;
        if (exponent < s.size() && (s[exponent] == '+' || s[exponent] == '-'))
            ++exponent;
        size_t last = exponent;
        while (last < s.size() && isDigitIn(s[last], 10))
            ++last;
        if (last > exponent)
            end = last;
    }
    const std::string number = s.substr(0, end);
    errno = 0;
    const double value = std::strtod(number.c_str(), nullptr);
    if (errno == ERANGE && std::isinf(value))
        return std::nullopt;
    return value;
}

template<typename Int>
std::optional<Int> referenceRound(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double below = std::floor(value);
    const double fraction = value - below;
    double nearest = below + 1;
    if (fraction < 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) == 0))
        nearest = below;
    if (nearest < double(std::numeric_limits<Int>::min()) || nearest > double(std::numeric_limits<Int>::max()))
        return std::nullopt;
    return Int(nearest);
}

template<typename Int>
bool sameOptional(std::optional<Int> a, std::optional<Int> b)
{
    return a.has_value() == b.has_value() && (!a || *a == *b);
}

void checkRoundings(double value)
{
    require(sameOptional(Conv::realToInt32(value), referenceRound<qint32>(value)), "real to 32-bit integer");
    if (std::isfinite(value)) {
        const double whole = std::floor(value);
        // A real that is not whole lies below 2^52, where whole + 1 is exact.
        require(std::trunc(whole) == whole && whole <= value && (whole == value || whole + 1 > value), "the whole part");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = TextCodec::decodeText(inputBytes(data, size));
    const std::optional<double> number = Conv::leadingNumber(text);
    const std::optional<double> expected = referenceNumber(text);
    require(number.has_value() == expected.has_value(), "the leading number fails exactly beyond a real's range");
    if (number) {
        require(*number == *expected, "the leading number");
        checkRoundings(*number);
    }
    // The same bytes as a raw real reach NaN, infinities and every magnitude.
    if (size >= sizeof(double)) {
        double raw;
        std::memcpy(&raw, data, sizeof raw);
        checkRoundings(raw);
    }
    return 0;
}
