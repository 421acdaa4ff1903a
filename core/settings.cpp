/*
 * Holds the user's choices in memory and mirrors each change to QSettings. The read fills the
 * members; after that a setter compares with its member first, so an unchanged value causes no
 * write, and stores its own key alone. Since setters look at memory and not at the file, read has
 * to run before them: otherwise a value equal to a default would not replace a different one on
 * disk.
 */
#include "settings.h"

#include "color_code.h"

#include <QSettings>

#include <algorithm>

namespace {

const QString clipFormatKey = QStringLiteral("clip/format");
const QString windowGeometryKey = QStringLiteral("window/geometry");
const QString keepReadableKey = QStringLiteral("view/keepSwatchesReadable");
const QString preferWrittenKey = QStringLiteral("clip/preferWritten");
const QString clipCopyFormatKey = QStringLiteral("clip/copyFormat");
const QString copyFormatsKey = QStringLiteral("copyFormats");
const QString recentKey = QStringLiteral("recent/colors");
const QString languageKey = QStringLiteral("language");

// Serves as both organization and application name, so reading and writing open the same settings.
const QString name = QStringLiteral("Vantrel");

} // namespace

void Settings::read()
{
    const QSettings settings(name, name);
    // An unknown or absent key leaves the format as it was, Hex on a first read.
    m_clipFormat = ColorFormats::formatOfKey(settings.value(clipFormatKey).toString()).value_or(m_clipFormat);
    m_windowGeometry = settings.value(windowGeometryKey).toByteArray();
    m_keepReadable = settings.value(keepReadableKey, false).toBool();
    m_preferWritten = settings.value(preferWrittenKey, false).toBool();
    m_clipCopyFormat = settings.value(clipCopyFormatKey).toString();
    m_language = settings.value(languageKey).toString();
    // Six digits each; anything else is left out.
    m_recent.clear();
    for (const QString &code : settings.value(recentKey).toStringList()) {
        // The code is checked before toRgb gets it. The stored order is kept, so the newest stays
        // first, and a color stored twice counts once.
        if (ColorCode::isColorCode(code) && m_recent.size() < maxRecent && !m_recent.contains(ColorCode::toRgb(code)))
            m_recent.append(ColorCode::toRgb(code));
    }
    // A list of name and pattern pairs; a pair that is not whole is left out.
    const QStringList pairs = settings.value(copyFormatsKey).toStringList();
    m_copyFormats.clear();
    // Steps by two with k + 1 still inside the list, so a name without its pattern is dropped:
    // five strings give two formats.
    for (qsizetype k = 0; k + 1 < pairs.size(); k += 2)
        m_copyFormats.append({pairs[k], pairs[k + 1]});
}

void Settings::addRecentColor(QRgb color)
{
    if (!m_recent.isEmpty() && m_recent.first() == color)
        return;
    // Taking the color out first moves it to the front instead of listing it twice: A, B, C with C
    // added gives C, A, B.
    m_recent.removeAll(color);
    m_recent.prepend(color);
    if (m_recent.size() > maxRecent)
        m_recent.resize(maxRecent);
    QStringList codes;
    for (const QRgb recent : std::as_const(m_recent))
        codes << ColorCode::fromRgb(recent);
    write(recentKey, codes);
}

void Settings::setLanguage(const QString &code)
{
    if (code == m_language)
        return;
    m_language = code;
    write(languageKey, code);
}

void Settings::clearRecentColors()
{
    if (m_recent.isEmpty())
        return;
    m_recent.clear();
    write(recentKey, QStringList());
}

void Settings::setCopyFormats(const QList<CopyFormat> &formats)
{
    if (formats == m_copyFormats)
        return;
    m_copyFormats = formats;
    QStringList pairs;
    for (const CopyFormat &format : formats)
        pairs << format.name << format.pattern;
    write(copyFormatsKey, pairs);
}

std::optional<CopyFormat> copyFormatNamed(const QList<CopyFormat> &formats, const QString &wanted, Qt::CaseSensitivity sensitivity)
{
    const auto found = std::find_if(formats.cbegin(), formats.cend(), [&](const CopyFormat &format) { return format.name.compare(wanted, sensitivity) == 0; });
    return found == formats.cend() ? std::nullopt : std::optional<CopyFormat>(*found);
}

QString Settings::clipCopyFormat() const
{
    // The name is looked up on each call and stays stored when its format goes, so a format added
    // again under that name counts again.
    return copyFormatNamed(m_copyFormats, m_clipCopyFormat) ? m_clipCopyFormat : QString();
}

void Settings::setClipCopyFormat(const QString &formatName)
{
    if (formatName == m_clipCopyFormat)
        return;
    m_clipCopyFormat = formatName;
    write(clipCopyFormatKey, formatName);
}

void Settings::setKeepSwatchesReadable(bool keep)
{
    if (keep == m_keepReadable)
        return;
    m_keepReadable = keep;
    write(keepReadableKey, keep);
}

void Settings::setPreferWritten(bool prefer)
{
    if (prefer == m_preferWritten)
        return;
    m_preferWritten = prefer;
    write(preferWrittenKey, prefer);
}

void Settings::setWindowGeometry(const QByteArray &geometry)
{
    if (geometry == m_windowGeometry)
        return;
    m_windowGeometry = geometry;
    write(windowGeometryKey, geometry);
}

void Settings::setClipFormat(ColorFormats::Format format)
{
    // Done before the early return: picking the built-in format that is already stored must still
    // end copying by a user's format.
    setClipCopyFormat(QString());
    if (format == m_clipFormat)
        return;
    m_clipFormat = format;
    write(clipFormatKey, ColorFormats::key(format));
}

void Settings::write(const QString &key, const QVariant &value)
{
    QSettings(name, name).setValue(key, value);
}
