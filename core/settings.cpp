#include "settings.h"

#include <QSettings>

namespace {

const QString clipFormatKey = QStringLiteral("clip/format");
const QString windowGeometryKey = QStringLiteral("window/geometry");
const QString keepReadableKey = QStringLiteral("view/keepSwatchesReadable");
const QString preferWrittenKey = QStringLiteral("clip/preferWritten");

const QString name = QStringLiteral("Vantrel");

} // namespace

void Settings::read()
{
    const QSettings settings(name, name);
    m_clipFormat = ColorFormats::formatOfKey(settings.value(clipFormatKey).toString()).value_or(m_clipFormat);
    m_windowGeometry = settings.value(windowGeometryKey).toByteArray();
    m_keepReadable = settings.value(keepReadableKey, false).toBool();
    m_preferWritten = settings.value(preferWrittenKey, false).toBool();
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
    if (format == m_clipFormat)
        return;
    m_clipFormat = format;
    write(clipFormatKey, ColorFormats::key(format));
}

void Settings::write(const QString &key, const QVariant &value)
{
    QSettings(name, name).setValue(key, value);
}
