#pragma once

#include "color_formats.h"

#include <QByteArray>
#include <QVariant>

// What the program keeps across runs, in its settings file (QSettings, organization and
// application "Vantrel", under $XDG_CONFIG_HOME). Read once at start; written when a value
// changes. A missing or unreadable file gives the defaults.
class Settings
{
public:
    void read();

    // What Clip copies: the six digits unless the user chose another format.
    ColorFormats::Format clipFormat() const { return m_clipFormat; }
    void setClipFormat(ColorFormats::Format format);

    // The main window's place and size as QWidget::saveGeometry() gives them; empty at first.
    QByteArray windowGeometry() const { return m_windowGeometry; }
    void setWindowGeometry(const QByteArray &geometry);

    // Whether the grid keeps every swatch high enough for its caption, scrolling where the
    // window is too low for them all: off at first.
    bool keepSwatchesReadable() const { return m_keepReadable; }
    void setKeepSwatchesReadable(bool keep);

    // Whether Clip copies a color's written value where it has one: off at first.
    bool preferWritten() const { return m_preferWritten; }
    void setPreferWritten(bool prefer);

private:
    // One value into the settings file, as it changes.
    static void write(const QString &key, const QVariant &value);

    ColorFormats::Format m_clipFormat = ColorFormats::Format::Hex;
    bool m_keepReadable = false;
    bool m_preferWritten = false;
    QByteArray m_windowGeometry;
};
