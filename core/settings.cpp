#include "settings.h"

#include <QSettings>

namespace {

const QString clipFormatKey = QStringLiteral("clip/format");

const QString name = QStringLiteral("Vantrel");

} // namespace

void Settings::read()
{
    const QSettings settings(name, name);
    m_clipFormat = ColorFormats::formatOfKey(settings.value(clipFormatKey).toString()).value_or(m_clipFormat);
}

void Settings::setClipFormat(ColorFormats::Format format)
{
    if (format == m_clipFormat)
        return;
    m_clipFormat = format;
    QSettings settings(name, name);
    settings.setValue(clipFormatKey, ColorFormats::key(format));
}
