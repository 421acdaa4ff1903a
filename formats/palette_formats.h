#pragma once

#include <QByteArray>
#include <QList>
#include <QRgb>
#include <QString>
#include <QStringList>

#include "written_value.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <span>

// Palettes in other programs' formats, read into color list lines and written from a list's
// colors. Every color line made here reads back, through the color list reader, to the same code
// and description; every comment line starts with "# ", so that it is never read as a color.
namespace Palettes {

// A color with its description, or a comment.
struct Line
{
    bool comment = false;
    QRgb color = 0xff000000;
    QString text; // the description, or the comment's text
};

// A color line whose description the list reader gives back as it stands: its line breaks
// become spaces, the blanks at its ends go, and it is printable.
Line colorLineOf(QRgb color, QString description);

// A text with its control characters (but the tab) and lone surrogates as stand-in characters
// (U+FFFD), so that no palette read or written carries an escape sequence to a terminal.
QString printable(const QString &text);

// A description with its notes (ColorFormats::colorNotes).
QString withNotes(const QString &description, const QString &notes);
// Two parts of a description with a space between them, either of which may be empty (a name and
// its written value, or what withNotes joins).
QString joined(const QString &first, const QString &second);

struct Imported
{
    QList<Line> lines;
    std::optional<int> columns; // 1 to 32, where the palette says
    QString refusal;            // why the file was not taken as its format; empty when it was
    QList<int> leftOut;         // the lines (from 1) that look like colors of the format and are not
    int tooDeep = 0;            // tokens whose aliases go deeper than the reader follows, left out
    int otherSpaces = 0;        // swatches in color spaces that are not read (Pantone, Toyo …), left out
};

// What kind of file a name says: a GIMP palette (.gpl), an Adobe Swatch Exchange file (.ase), a
// color list (.vtrl, .hex), design tokens (.tokens, .tokens.json; a .json file may hold them
// too), a LibreOffice color table (.soc), Photoshop swatches (.aco) and color tables (.act), a
// JASC or RIFF palette (.pal), a Sketch palette (.sketchpalette), a Krita palette (.kpl),
// Procreate swatches (.swatches), a picture (.png, .jpg, .jpeg,
// .gif, .webp, .bmp), or any other text (a Scribus color set is an .xml, a Paint.NET palette a
// .txt).
enum class Kind { Gpl, Ase, ColorList, Tokens, LibreOffice, Aco, Act, Pal, Sketch, Krita, Procreate, Picture, Text };
// Whether a kind's files are bytes that are not text (a UTF-16 byte order mark at their start is
// no text's).
bool isBinary(Kind kind);
Kind kindOf(const QString &fileName);
// Whether a file's extension names a format of the table.
bool namesAFormat(const QString &fileName);

// GIMP palette: the header line "GIMP Palette" is required; "Name:", "Columns:", comments and
// lines "R G B name" (numbers 0-255, read leniently as GIMP reads them), every row in order; the
// other lines are left out.
Imported readGpl(const QByteArray &bytes);
// Any text: every #rgb, #rgba, #rrggbb, #rrggbbaa, every color function of CSS Color 4
// (rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color(), and color-mix() of two literal
// colors), and a CSS color name that is the whole value of a declaration, outside /* comments */;
// functions that need a variable or a context are passed over whole. Each is described by the
// name the line gives it (--custom-property, $sass, @less, a "JSON key"), or by the comment this
// program's exports write after a property it is named after, else by the selector it stands
// in; each pair of code and name once, in order of first appearance. A color with alpha keeps
// its opaque color and says "(N % opaque)"; one mapped into sRGB says "(outside sRGB)".
// Refused when it holds NUL.
Imported readText(const QByteArray &bytes);
// Design tokens (the Design Tokens Format Module 2025.10, and its drafts' string values), and
// Style Dictionary's older form (value, type, comment without "$"): every color token in file
// order, in any of its color spaces, aliases resolved ("{group.token}", and the older
// "{group.token.value}"), up to maxAliasDepth deep; described by its path joined with "-", or by
// its description where its name was made from that.
inline constexpr int maxAliasDepth = 32;
Imported readTokens(const QByteArray &bytes);
// Adobe Swatch Exchange, version 1: RGB, Gray, CMYK and LAB swatches; groups as comments. A file
// whose lengths do not agree with its size is refused whole.
Imported readAse(const QByteArray &bytes);
// Photoshop swatches (.aco): the names of the version 2 section where it is whole, else the
// colors of version 1; RGB, HSB, CMYK (as "(from CMYK)"), Lab (as lab()) and grayscale; other
// color spaces are left out and counted.
Imported readAco(const QByteArray &bytes);
// A Photoshop color table (.act): 256 RGB triplets, and in its 772-byte form the number of colors
// used and the transparent one's place, which is left out.
Imported readAct(const QByteArray &bytes);
// A JASC palette (text: "JASC-PAL", "0100", the count, then "R G B" rows) or a RIFF palette
// (binary: "RIFF", "PAL ", a data chunk of entries), by its first bytes.
Imported readPal(const QByteArray &bytes);
// A Paint.NET palette: text whose every line that is not empty or a ";" comment is eight hex
// digits AARRGGBB; refused where any other line is, so that the file is read as text instead.
Imported readPaintNet(const QByteArray &bytes);
// A Sketch palette (.sketchpalette, JSON): version 1.4's colors of components from 0 to 1, and the
// older versions' hex strings.
Imported readSketch(const QByteArray &bytes);
// A Krita palette (.kpl, a ZIP archive): its color set's name (as a comment), its columns, each
// entry's name and color (RGB, Lab, CMYK as "(from CMYK)", gray), its groups as comments.
Imported readKrita(const QByteArray &bytes);
// Procreate swatches (.swatches, a ZIP archive): each palette's swatches of hue, saturation and
// brightness, empty slots left out.
Imported readProcreate(const QByteArray &bytes);
// Android color resources (a colors.xml): each <color> with its name, #AARRGGBB read alpha first.
Imported readAndroid(const QByteArray &bytes);
// LibreOffice color tables (.soc): each draw:color with its draw:name, in order, repeats kept.
Imported readLibreOffice(const QByteArray &bytes);
// Scribus color sets (SCRIBUSCOLORS in any .xml): each COLOR with its NAME, from RGB or CMYK.
Imported readScribus(const QByteArray &bytes);
// A picture's 16 dominant colors (k-means in OKLab on a sample of its own pixels, none averaged,
// the same each time), the largest share first, each described "from NAME, 23 %". Pictures over
// 100 megapixels, damaged ones (the decoder complained, or the format's end is missing), and
// bytes that are no picture, are refused; a caller may allow fewer pixels (no decoder then
// allocates more than such a picture needs).
inline constexpr qint64 maxPicturePixels = 100'000'000;
Imported readPicture(const QByteArray &bytes, const QString &name, qint64 maxPixels = maxPicturePixels);
// readPicture, handed to what reads files of any kind by those that link the picture readers
// (vantrel_pictures, which needs Qt Gui); without it a picture is refused.
using PictureReader = Imported (*)(const QByteArray &bytes, const QString &name, qint64 maxPixels);
// A color list: its color lines and its column line.
Imported readColorList(const QByteArray &bytes);
// The reader the name says.
Imported read(const QString &fileName, const QByteArray &bytes, PictureReader pictures = nullptr);

// The lines of a color list holding what was imported: a comment naming the source, the column
// line where the palette has one (a comment "# Columns: N" instead where the text it goes into
// has a column line of its own), then the lines; each line ends in a line feed.
QString colorListText(const Imported &imported, const QString &sourceName, bool columnsAsComment = false);

// A file read by the reader its name says, straight into those lines in UTF-8: a GIMP palette's
// rows go into the text without a Line each.
struct ListText
{
    QByteArray text;      // empty where the file was refused
    qsizetype colors = 0; // its color lines
    QString refusal;
    QList<int> leftOut;
    int tooDeep = 0;
    int otherSpaces = 0;
};
ListText readAsColorList(const QString &fileName, const QByteArray &bytes, const QString &sourceName,
                         bool columnsAsComment = false, PictureReader pictures = nullptr);

// A color list's bytes as a GIMP palette, written as the list is read, without an entry for each
// color: the bytes write(Format::Gpl, ...) gives for the list's colors and columns, handed to
// write a piece at a time (the head, then rows some 64 KB at a time, so that a big palette never
// lies whole in memory). The colors written: 0 where the list holds none (nothing is written)
// or where write failed (it is not called again).
qsizetype writeGimpPaletteOfList(QByteArrayView list, const QString &listName,
                                 const std::function<bool(QByteArrayView)> &write);
// The same palette whole; empty when the list holds no colors.
QByteArray gimpPaletteOfList(QByteArrayView list, const QString &listName);

// A color list's color, as the list reader reads it.
struct Entry
{
    QRgb color = 0xff000000;
    QString description;
};

// The colors of a color list text as the list reader reads them: its column line, its end line.
struct ListColors
{
    QList<Entry> entries;
    std::optional<int> columns;
};
ListColors colorsOf(const QString &text);
// The first comment line of a color list text that says something (its "#" and blanks taken
// off), before its end line: the list's own title; "" when it has none.
QString titleOf(const QString &text);

enum class Format { Gpl, Css, Ase, Hex, Tokens, Tailwind, Aco, Act, Jasc, PaintNet, Sketch, Krita, Procreate, Scss, Less, Android, Swift, Flutter, Xcode };

// One row a file format: what the file dialogs, the command line, its help and the manual say
// of it. A format is a file of its own (its reader, its writer) and a row here.
struct FileFormat
{
    const char *title;            // "GIMP palette": the file dialogs' filters and the manual
    const char *extensions;       // those that name it, the one a written file gets first
    const char *mimeType;
    std::optional<Kind> reads;    // how its files are read; none: not by its own extension
    std::optional<Format> writes; // none: not written
    const char *word;             // the command line's word for writing it; "" where none
};
std::span<const FileFormat> fileFormats();

// The formats written, in the table's order; "gpl", "css", "ase", "hex", "tokens", "tailwind",
// as the command line names them; and the extension a file of the format gets ("tokens.json"
// for tokens, "css" for a Tailwind theme).
QList<Format> exportFormats();
// What an export says of what its format could not take: the colors whose written value has an
// alpha, in a format that holds none ("12 colors have alpha; GIMP palettes have none: written
// opaque."), and the colors past what a format holds ("Photoshop color tables hold 256 colors:
// the first 256 of 300 are written."); "" where all went in.
QString exportNote(Format format, const QList<Entry> &entries);
// Why a format cannot be written here ("Krita palettes need libzip …"); "" where it can.
QString unwritable(Format format);
// The number of colors a format holds, or none where it holds any number.
std::optional<qsizetype> mostColors(Format format);
// The same of a color list's bytes, read only where a written value with an alpha can be in them.
QString alphaNoteOfList(Format format, QByteArrayView list);
// A file name without the extension that names its format ("theme" of theme.tokens.json and of
// theme.css); without its last extension where none does.
QString withoutFormatExtension(const QString &fileName);
std::optional<Format> formatOfName(const QString &name);
QString name(Format format);
QString extension(Format format);
QString title(Format format);
// The command line's words, for its help and its messages: "gpl, css, … or tailwind".
QString formatWords();
// The Import dialog's filter: the palettes, the pictures, and every file.
QString importFilter();
// What is read and what is written, in a sentence each, for the help and the manual:
// "GIMP palettes, Adobe Swatch Exchange files, …".
QString readTitles();

// GIMP palette (Name: the list's name, Columns: its column count or 0), CSS custom properties in
// :root, Adobe Swatch Exchange (RGB, global swatches), plain hex (one rrggbb a line), design
// tokens (one group named after the list) and a Tailwind CSS theme (@theme, --color-NAME).
QByteArray write(Format format, const QList<Entry> &entries, const QString &listName, std::optional<int> columns);
// Whether a format is a folder of files (an Xcode asset catalog), which write gives no bytes of:
// folderFiles gives its files, each a path inside the folder and its bytes.
bool isFolder(Format format);
QList<std::pair<QString, QByteArray>> folderFiles(Format format, const QList<Entry> &entries);
// The colors of a color list text in a format; a token group is named by the list's title where
// that is a single word or a kebab-case name, else by fileName.
QByteArray exported(Format format, const ListColors &colors, const QString &title, const QString &fileName);

// What exports make names of: a description without its written value and the notes this
// program's imports end it with (WrittenValue::split).
QStringView nameOf(const Entry &entry);
// The name a CSS custom property gets from a description: lower-case letters (of any script),
// digits and hyphens; "" when nothing of it is left.
QString propertyName(const QString &description);
// The name of a Tailwind theme color (after "--color-"): as propertyName, but ASCII only, since
// Tailwind finds ASCII class names only; accents are dropped first.
QString tailwindName(const QString &description);
// The names each color of a list gets in an export, unique: made by the rule from the
// description, or color-N (N the color's place, from 1) where nothing is left; a name already
// given gets "-2", "-3" ... (the separator before the number as the language of the names wants it)
QStringList uniqueNames(const QList<WrittenValue::Described> &described, QString (*rule)(const QString &),
                        QStringView separator = u"-");
// A description's letters without their accents, ASCII letters and digits as lower-case words
// joined by "-" (what a Tailwind name is made of); "" when nothing of it is left.
QString asciiName(QStringView description);
// Words joined by "-" (as propertyName and asciiName give them) as a name in code: kebab-case as
// they are, snake_case, or camelCase; one that starts with a digit or is one of the language's
// keywords gets "color" before it ("color-500", "color_new", "colorDefault").
enum class NameCase { Kebab, Snake, Camel };
QString codeName(const QString &words, NameCase nameCase, const std::initializer_list<const char *> &keywords = {});
// Each entry's description split once (WrittenValue::split), for an export to read as it writes.
QList<WrittenValue::Described> describedOf(const QList<Entry> &entries);
// Whether a property (without its "--") is a name the exports would give a color so described
// (of that color, where given: its written value is no part of a name).
bool isNamedAfter(QStringView property, const QString &description, std::optional<QRgb> color = std::nullopt);

} // namespace Palettes
