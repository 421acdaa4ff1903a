#pragma once

#include <QByteArray>
#include <QList>
#include <QRgb>
#include <QString>

#include <optional>

// Palettes in other programs' formats, read into color list lines and written from a list's
// colors. Every color line made here reads back, through the color list reader, to the same code
// and description; every comment line starts with "# ", so that it is never read as a color.
namespace Palettes {

// A color with its description, or a comment.
struct Line
{
    bool comment = false;
    QRgb color = 0;
    QString text; // the description, or the comment's text
};

struct Imported
{
    QList<Line> lines;
    std::optional<int> columns; // 1 to 32, where the palette says
    QString refusal;            // why the file was not taken as its format; empty when it was
};

// What kind of file a name says: a GIMP palette (.gpl), an Adobe Swatch Exchange file (.ase), a
// color list (.vtrl, .hex), or any other text.
enum class Kind { Gpl, Ase, ColorList, Text };
Kind kindOf(const QString &fileName);

// GIMP palette: the header line "GIMP Palette" is required; "Name:", "Columns:", comments and
// lines "R G B name" (numbers 0-255), every row in order.
Imported readGpl(const QByteArray &bytes);
// Any text: every #rgb, #rgba, #rrggbb, #rrggbbaa, rgb(), rgba(), hsl() and hsla(), and a CSS
// color name that is the whole value of a declaration, outside /* comments */. Each is described
// by the name the line gives it (--custom-property, $sass, @less, a "JSON key"), else by the
// selector it stands in; each pair of code and description once, in order of first appearance.
// A color with alpha keeps its opaque color and says "(N % opaque)". Refused when it holds NUL.
Imported readText(const QByteArray &bytes);
// Adobe Swatch Exchange, version 1: RGB, Gray, CMYK and LAB swatches; groups as comments. A file
// whose lengths do not agree with its size is refused whole.
Imported readAse(const QByteArray &bytes);
// A color list: its color lines and its column line.
Imported readColorList(const QByteArray &bytes);
// The reader the name says.
Imported read(const QString &fileName, const QByteArray &bytes);

// The lines of a color list holding what was imported: a comment naming the source, the column
// line where the palette has one, then the lines; each line ends in a line feed.
QString colorListText(const Imported &imported, const QString &sourceName);

// A color list's color, as the list reader reads it.
struct Entry
{
    QRgb color = 0;
    QString description;
};

// The colors of a color list text as the list reader reads them: its column line, its end line.
struct ListColors
{
    QList<Entry> entries;
    std::optional<int> columns;
};
ListColors colorsOf(const QString &text);

enum class Format { Gpl, Css, Ase, Hex };
// "gpl", "css", "ase", "hex".
std::optional<Format> formatOfName(const QString &name);
QString extension(Format format);

// GIMP palette (Name: the list's name, Columns: its column count or 0), CSS custom properties in
// :root, Adobe Swatch Exchange (RGB, global swatches) and plain hex (one rrggbb a line).
QByteArray write(Format format, const QList<Entry> &entries, const QString &listName, std::optional<int> columns);

// The name a CSS custom property gets from a description: lower case ASCII letters, digits and
// hyphens; "" when nothing of it is left.
QString propertyName(const QString &description);

} // namespace Palettes
