#pragma once

#include "color_formats.h"

#include <QByteArray>
#include <QList>
#include <QVariant>

#include <optional>

// A copy format of the user's own: its name in the menus and its pattern ("--{name}: {hex};").
struct CopyFormat
{
    QString name;
    QString pattern;
    friend bool operator==(const CopyFormat &, const CopyFormat &) = default;
};
// The first of the formats with that name.
std::optional<CopyFormat> copyFormatNamed(const QList<CopyFormat> &formats, const QString &wanted,
                                          Qt::CaseSensitivity sensitivity = Qt::CaseSensitive);

// What the program keeps across runs, in its settings file (QSettings, organization and
// application "Vantrel", under $XDG_CONFIG_HOME). Read once at start; written when a value
// changes. A missing or unreadable file gives the defaults.
class Settings
{
public:
    void read();

    // What Clip copies: the six digits unless the user chose another format; choosing one ends
    // Clip's copying by a copy format of the user's.
    ColorFormats::Format clipFormat() const { return m_clipFormat; }
    void setClipFormat(ColorFormats::Format format);

    // The user's copy formats, in the order the menus show them: none at first. Clip copies by
    // the one named clipCopyFormat() where that is one of them ("" for the format above).
    QList<CopyFormat> copyFormats() const { return m_copyFormats; }
    void setCopyFormats(const QList<CopyFormat> &formats);
    QString clipCopyFormat() const;
    void setClipCopyFormat(const QString &name);

    // The last colors previewed (a pick, a code typed, a swatch clicked), newest first, each once,
    // at most maxRecent.
    static constexpr int maxRecent = 16;
    QList<QRgb> recentColors() const { return m_recent; }
    void addRecentColor(QRgb color);
    void clearRecentColors();

    // The language chosen in the menu, by its code ("de", "pt_BR"); "" for the system's.
    QString language() const { return m_language; }
    void setLanguage(const QString &code);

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
    QList<CopyFormat> m_copyFormats;
    QList<QRgb> m_recent;
    QString m_language;
    QString m_clipCopyFormat;
    bool m_keepReadable = false;
    bool m_preferWritten = false;
    QByteArray m_windowGeometry;
};
