#pragma once

#include <QList>
#include <QRgb>
#include <QString>
#include <QStringList>

#include "settings.h"

#include <optional>

// Copy formats: a color written by a pattern of text and fields, "{hex}" or "--{name}: {hex};".
// The program's own code forms are patterns too; the user's are kept in the settings.
namespace CopyTemplates {

// Its name is what the menus show; its pattern is text with fields in braces, "{{" and "}}"
// braces themselves.
using Template = CopyFormat;

// The fields a pattern may hold, in the order the editor lists them.
QStringList fields();
// The first field of a pattern that is none of those (its name without the braces, "" for a
// brace that opens a field and never closes it); none where every field is known.
std::optional<QString> unknownField(const QString &pattern);
// The color by the pattern, its description giving {name} and {description}; unknown fields
// stay as they are written.
QString filled(const QString &pattern, QRgb color, const QString &description);

// How Clip copies a color: in a format, or by the user's copy format where one is chosen, and
// as written where that is preferred and the color has a value as written.
struct ClipChoice
{
    ColorFormats::Format format = ColorFormats::Format::Hex;
    std::optional<Template> own;
    bool preferWritten = false;
};
ClipChoice clipChoice(const Settings &settings);
QString clipOfColor(QRgb color, const QString &description, const QString &written, const ClipChoice &choice);

// The code forms of one color the program offers: SCSS, Flutter and Android.
QList<Template> codeForms();

} // namespace CopyTemplates
