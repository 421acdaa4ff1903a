/*
 * Keeps each entry as a color with the start and length of its description, and the descriptions
 * one after another in a single buffer. The buffer begins as Latin-1, a byte a character, and
 * becomes UTF-16 at the first description with a character above U+00FF; m_wide tells which one is
 * in use, and only clear() goes back. Text comes in decoded or as raw bytes, and either way an
 * entry's start is the buffer's end before its text is added.
 */
#include "color_table.h"

#include "color_code.h"

#include <algorithm>
#include <cstring>

namespace {

bool isLatin1(QStringView text)
{
    // OR-ing all units needs no branch in the loop: a bit at 0x100 or above is set in the result
    // only if some unit has it. U+00E9 passes, U+20AC does not.
    char16_t all = 0;
    for (const QChar c : text)
        all |= c.unicode();
    return all < 0x100;
}

bool isAscii(QByteArrayView bytes)
{
    unsigned char all = 0;
    for (const char c : bytes)
        all |= static_cast<unsigned char>(c);
    return all < 0x80;
}

// Valid UTF-8 written as Latin-1, as far as every character is up to U+00FF: the end of what
// was written, or null at the first character beyond (a lead byte above C3).
char *utf8AsLatin1(QByteArrayView utf8, char *to)
{
    // Each character takes no more bytes than it had, so room for utf8.size() bytes is enough. For
    // C3 A9, (C3 & 03) << 6 is C0 and A9 & 3F is 29, together E9. A C2 or C3 with no byte after it
    // also gives null.
    const auto *from = reinterpret_cast<const unsigned char *>(utf8.data());
    const auto *const end = from + utf8.size();
    while (from < end) {
        const unsigned char lead = *from++;
        if (lead < 0x80) {
            *to++ = char(lead);
        } else if ((lead == 0xc2 || lead == 0xc3) && from < end) {
            *to++ = char((lead & 0x03) << 6 | (*from++ & 0x3f));
        } else {
            return nullptr;
        }
    }
    return to;
}

} // namespace

QString ColorTable::code(int index) const
{
    return ColorCode::fromRgb(rgb(index));
}

QString ColorTable::description(int index) const
{
    const Entry &entry = m_entries.at(index);
    if (m_wide)
        return m_utf16.sliced(entry.start, entry.length);
    return QString::fromLatin1(m_latin1.constData() + entry.start, entry.length);
}

void ColorTable::clear()
{
    m_entries.clear();
    m_latin1.clear();
    m_utf16.clear();
    m_wide = false;
}

void ColorTable::reserve(qsizetype entries, qsizetype characters)
{
    m_entries.reserve(std::min<qsizetype>(entries, capacity));
    if (m_wide)
        m_utf16.reserve(characters);
    else
        m_latin1.reserve(characters);
}

void ColorTable::widen()
{
    // Each Latin-1 byte becomes one UTF-16 unit at the same index, so the starts and lengths
    // already stored stay right.
    m_utf16.reserve(m_latin1.capacity());
    m_utf16.append(QLatin1StringView(m_latin1));
    m_latin1 = QByteArray();
    m_wide = true;
}

bool ColorTable::appendEntry(QRgb color, qsizetype length)
{
    if (m_entries.size() >= capacity)
        return false;
    // Must run before the text is appended, as the buffer's present end becomes the entry's start.
    const qsizetype start = m_wide ? m_utf16.size() : m_latin1.size();
    m_entries.append(Entry{color, quint32(start), quint32(length)});
    return true;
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
        const qsizetype start = m_latin1.size();
        m_latin1.resize(start + description.size());
        char *to = m_latin1.data() + start;
        for (const QChar c : description)
            *to++ = char(c.unicode());
    }
    return true;
}

// Latin-1 and ASCII are copied as they are, other UTF-8 written as Latin-1 while it can be; only
// what cannot is decoded.
bool ColorTable::appendColorBytes(QRgb color, QByteArrayView description, TextCodec::Encoding encoding)
{
    const bool utf8 = encoding == TextCodec::Encoding::Utf8 && !isAscii(description);
    if (m_wide) {
        if (utf8)
            return appendColorValue(color, QStringView(), TextCodec::decodePiece(description, encoding));
        if (!appendEntry(color, description.size()))
            return false;
        m_utf16.append(QLatin1StringView(description));
        return true;
    }
    // Checked before the buffer grows, so that a full table leaves no text without an entry.
    if (m_entries.size() >= capacity)
        return false;
    const qsizetype start = m_latin1.size();
    m_latin1.resize(start + description.size());
    char *const to = m_latin1.data() + start;
    const char *end = to + description.size();
    if (utf8) {
        end = utf8AsLatin1(description, to);
        if (!end) {
            // Drops the partly written text first, or widen() would carry it along and the entry
            // would start after it.
            m_latin1.truncate(start);
            return appendColorValue(color, QStringView(), TextCodec::decodePiece(description, encoding));
        }
        // Gives back the bytes the conversion saved: "é" comes as two and is stored as one.
        m_latin1.truncate(end - m_latin1.constData());
    } else {
        std::memcpy(to, description.data(), size_t(description.size()));
    }
    m_entries.append(Entry{color, quint32(start), quint32(end - to)});
    return true;
}
