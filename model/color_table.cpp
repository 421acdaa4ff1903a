#include "color_table.h"

#include "color_code.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

bool isLatin1(QStringView text)
{
    char16_t all = 0;
    for (const QChar c : text)
        all |= c.unicode();
    return all < 0x100;
}

// The first byte from "from" on that is not ASCII, or end: eight bytes at a time.
const unsigned char *nextNonAscii(const unsigned char *from, const unsigned char *end)
{
    constexpr quint64 highBits = 0x8080808080808080ULL;
    while (end - from >= 8) {
        quint64 word;
        std::memcpy(&word, from, 8);
        if (const quint64 high = word & highBits) {
            if constexpr (std::endian::native == std::endian::little)
                return from + std::countr_zero(high) / 8;
            else
                return from + std::countl_zero(high) / 8;
        }
        from += 8;
    }
    while (from < end && *from < 0x80)
        ++from;
    return from;
}

// Valid UTF-8 written as Latin-1, as far as every character is up to U+00FF: the end of what
// was written, or null at the first character beyond (a lead byte above C3). Runs of ASCII are
// copied as they are.
char *utf8AsLatin1(QByteArrayView utf8, char *to)
{
    const auto *from = reinterpret_cast<const unsigned char *>(utf8.data());
    const auto *const end = from + utf8.size();
    while (true) {
        const unsigned char *ascii = nextNonAscii(from, end);
        if (ascii != from) // an empty view may have no bytes at all, which memcpy must not see
            std::memcpy(to, from, size_t(ascii - from));
        to += ascii - from;
        from = ascii;
        if (from == end)
            return to;
        const unsigned char lead = *from++;
        if ((lead != 0xc2 && lead != 0xc3) || from == end)
            return nullptr;
        *to++ = char((lead & 0x03) << 6 | (*from++ & 0x3f));
    }
}

} // namespace

QString ColorTable::code(int index) const
{
    return ColorCode::fromRgb(rgb(index));
}

QString ColorTable::description(int index) const
{
    const Entry &entry = m_entries[size_t(index)];
    if (m_wide)
        return m_utf16.sliced(entry.start, entry.length);
    return QString::fromLatin1(m_latin1.constData() + entry.start, entry.length);
}

void ColorTable::clear()
{
    m_entries.clear();
    m_latin1.clear();
    m_latin1Size = 0;
    m_utf16.clear();
    m_wide = false;
}

void ColorTable::reserve(qsizetype entries, qsizetype characters)
{
    m_entries.reserve(size_t(std::min<qsizetype>(entries, capacity)));
    if (m_wide)
        m_utf16.reserve(characters);
    else
        latin1Room(characters);
}

void ColorTable::widen()
{
    m_utf16.reserve(m_latin1.size());
    m_utf16.append(QLatin1StringView(m_latin1.constData(), m_latin1Size));
    m_latin1 = QByteArray();
    m_latin1Size = 0;
    m_wide = true;
}

bool ColorTable::appendColor(QStringView code, QStringView description)
{
    return appendColorValue(ColorCode::toRgb(code), code, description);
}

bool ColorTable::appendColorValue(QRgb color, QStringView /*code*/, QStringView description)
{
    if (!m_wide && !isLatin1(description))
        widen();
    if (!appendEntry(color, description.size()))
        return false;
    if (m_wide) {
        m_utf16.append(description);
    } else {
        char *to = latin1Room(description.size());
        for (const QChar c : description)
            *to++ = char(c.unicode());
        m_latin1Size += description.size();
    }
    return true;
}

// Latin-1 is copied as it is, UTF-8 written as Latin-1 while it can be; only what cannot is
// decoded.
bool ColorTable::appendColorBytes(QRgb color, QByteArrayView description, TextCodec::Encoding encoding)
{
    const bool utf8 = encoding == TextCodec::Encoding::Utf8;
    if (m_wide) {
        const auto *bytes = reinterpret_cast<const unsigned char *>(description.data());
        if (utf8 && nextNonAscii(bytes, bytes + description.size()) != bytes + description.size())
            return appendColorValue(color, QStringView(), TextCodec::decodePiece(description, encoding));
        if (!appendEntry(color, description.size()))
            return false;
        m_utf16.append(QLatin1StringView(description));
        return true;
    }
    // Written after those kept, and kept once the entry is taken.
    char *const to = latin1Room(description.size());
    const char *end = to + description.size();
    if (utf8) {
        end = utf8AsLatin1(description, to);
        if (!end)
            return appendColorValue(color, QStringView(), TextCodec::decodePiece(description, encoding));
    } else if (!description.isEmpty()) {
        std::memcpy(to, description.data(), size_t(description.size()));
    }
    if (!appendEntry(color, end - to))
        return false;
    m_latin1Size += end - to;
    return true;
}
