#pragma once

#include "palette_formats.h"

#include <QXmlStreamAttributes>

// What the readers and writers of the palette formats share; each format is a file of its own
// (gpl.cpp, ase.cpp, css_text.cpp …), and format_table.cpp reads and writes by the table.
namespace Palettes {

// A space or a tab: what separates the parts of a line in every format read here.
bool isBlank(QChar c);
// A description as one line the list reader gives back as it stands (no line break, no blanks
// at its ends, printable), and any text made so.
bool isOneLine(QStringView text);
QString oneLine(QStringView text);
Line colorLine(QRgb color, QStringView description);
Line colorLine(QRgb color, QString &&description);
Line commentLine(QStringView text);
// A swatch of CIE L*a*b* (D50, L from 0 to 100) named name, as its written value lab() with the
// digits of the file's 32-bit numbers and mapped into sRGB as CSS maps it.
Line labLine(const QString &name, double L, double a, double b);
// A color of hue, saturation and brightness (HSB, HSV), each from 0 to 1 (clamped), as Photoshop
// and Procreate keep them.
QRgb rgbOfHsb(double hue, double saturation, double brightness);
// A channel of 0 to 1 (clamped) as 0 to 255.
int channel(double value);
// An import refused, for why.
Imported refused(const QString &why);

// "#rrggbb" of an XML attribute, nothing else; and the elements named element of an XML palette
// whose root is root, in order: their attributes (none where it is no such palette; where its
// root was found and the XML breaks off or is not well formed, error says what and on which line).
std::optional<QRgb> hashHex(QStringView value);
std::optional<QList<QXmlStreamAttributes>> xmlElements(const QByteArray &bytes, QStringView root, QStringView element,
                                                       QString *error = nullptr);

// The first lines of a color list holding an import: the comment naming the source and the
// column line; and a line of the list appended to a text.
QString colorListHead(const QString &sourceName, std::optional<int> columns, bool columnsAsComment);
void appendListLine(QString &text, const Line &line);

// A GIMP palette, and a design tokens file, straight into color list lines without a Line a row.
ListText gplAsColorList(const QByteArray &bytes, const QString &sourceName, bool columnsAsComment);
ListText tokensAsColorList(const QByteArray &bytes, const QString &sourceName, bool columnsAsComment);

// A RIFF palette, which readPal hands on.
Imported readRiffPalette(const QByteArray &bytes);

// The writers, one a format.
QByteArray gimpPalette(const QList<Entry> &entries, const QString &listName, std::optional<int> columns);
QByteArray cssCustomProperties(const QList<Entry> &entries);
QByteArray tailwindTheme(const QList<Entry> &entries);
QByteArray designTokens(const QList<Entry> &entries, const QString &listName);
QByteArray swatchExchange(const QList<Entry> &entries);
QByteArray plainHex(const QList<Entry> &entries);
QByteArray photoshopSwatches(const QList<Entry> &entries);
QByteArray photoshopColorTable(const QList<Entry> &entries);
QByteArray jascPalette(const QList<Entry> &entries);
QByteArray paintNetPalette(const QList<Entry> &entries);
QByteArray sketchPalette(const QList<Entry> &entries);
QByteArray kritaPalette(const QList<Entry> &entries, const QString &listName, std::optional<int> columns);
QByteArray procreateSwatches(const QList<Entry> &entries, const QString &listName);
QList<std::pair<QString, QByteArray>> xcodeAssetCatalog(const QList<Entry> &entries);
QByteArray scssVariables(const QList<Entry> &entries);
QByteArray lessVariables(const QList<Entry> &entries);
QByteArray androidColors(const QList<Entry> &entries);
QByteArray swiftColors(const QList<Entry> &entries);
QByteArray flutterColors(const QList<Entry> &entries, const QString &listName);

// A color as the code formats write it: its unique name, made by the language's rule, its alpha
// (its written value's, else 1) and its description without its written value and notes.
struct CodeColor
{
    QString name;
    QRgb color;
    double alpha;
    QString description;
};
QList<CodeColor> codeColors(const QList<Entry> &entries, QString (*rule)(const QString &), QStringView separator);
// A color as SCSS and Less write it: "#rrggbb", or rgba() where it has an alpha; and as Android
// and Flutter write it, "AARRGGBB".
QByteArray scssColor(const CodeColor &color);
QByteArray argbHex(const CodeColor &color);
// A channel of 0 to 1, or an alpha, as few decimals as give it back ("0.502", "1").
QByteArray fraction(double value);
// Custom properties in a block ("@theme", ":root"): each name after its prefix, made by the rule,
// and the description in a comment wherever the property alone would not give it back.
QByteArray customProperties(const QList<Entry> &entries, const QList<WrittenValue::Described> &described, const QStringList &names,
                            const QByteArray &block, const QString &prefix, QString (*rule)(const QString &));

} // namespace Palettes
