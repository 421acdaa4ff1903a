#pragma once

#include "copy_templates.h"

#include <QRgb>
#include <QString>

#include <optional>

// The color the preview shows, as the code box holds it: its code, its value as written (its
// swatch's, or the text as pasted) and its swatch's description; and what Clip copies and Add to
// List writes of it.
class PreviewedColor
{
public:
    // A text of the code box that is not six digits but a color CSS reads (#c0ffc0, rgb(), a
    // name, a color with an alpha): its six digits, the text as pasted (its value as written) and
    // what the digits leave out (the preview's note). None for six digits and for no color.
    struct Pasted
    {
        QString code;
        QString written;
        QString note;
    };
    static std::optional<Pasted> pasted(const QString &text);

    // The code now previewed (as typed, lower-cased), with the value and description it came with.
    void set(const QString &code, const QString &written, const QString &description);
    const QString &code() const { return m_code; }

    // What Clip copies of a code: for the previewed one its value as written and its description
    // count (a preferred written value, a copy format's {name}); any other text as Clip's format
    // takes it.
    QString clipOf(const QString &code, const Settings &settings) const;
    // The line Add to List writes of a color: its code and the value as written where it is the
    // previewed color's, else its nearest CSS name.
    QString listLine(QRgb color) const;

private:
    QString m_code;
    QString m_written;
    QString m_description;
};
