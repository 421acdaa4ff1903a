// The table of file formats, and reading and writing by it.
#include "palette_lines.h"

#include "color_list.h"
#include "css_color.h"
#include "written_value.h"
#include "text_codec.h"
#include "zip_archive.h"


#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace Palettes {

namespace {

// In the order the dialogs and the help give them. Where extensions meet (".tokens.json" and
// ".json"), the first row that names a file's extension says how it is read.
constexpr FileFormat table[] = {
    {QT_TRANSLATE_NOOP("Palettes", "Color list"), "vtrl", "text/x-vantrel-color-list", Kind::ColorList, std::nullopt, ""},
    {QT_TRANSLATE_NOOP("Palettes", "GIMP palette"), "gpl", "application/x-gimp-palette", Kind::Gpl, Format::Gpl, "gpl"},
    {QT_TRANSLATE_NOOP("Palettes", "CSS custom properties"), "css", "text/css", Kind::Text, Format::Css, "css"},
    {QT_TRANSLATE_NOOP("Palettes", "Adobe Swatch Exchange"), "ase", "application/x-adobe-ase", Kind::Ase, Format::Ase, "ase"},
    {QT_TRANSLATE_NOOP("Palettes", "Plain hex"), "hex", "text/plain", Kind::ColorList, Format::Hex, "hex"},
    {QT_TRANSLATE_NOOP("Palettes", "Design tokens (JSON)"), "tokens.json tokens", "application/design-tokens+json", Kind::Tokens, Format::Tokens, "tokens"},
    {QT_TRANSLATE_NOOP("Palettes", "Tailwind CSS theme"), "css", "text/css", std::nullopt, Format::Tailwind, "tailwind"},
    {QT_TRANSLATE_NOOP("Palettes", "LibreOffice color table"), "soc", "application/x-libreoffice-soc", Kind::LibreOffice, std::nullopt, ""},
    {QT_TRANSLATE_NOOP("Palettes", "Scribus color set"), "xml", "application/xml", Kind::Text, std::nullopt, ""},
    {QT_TRANSLATE_NOOP("Palettes", "Photoshop swatches"), "aco", "application/x-photoshop-aco", Kind::Aco, Format::Aco, "aco"},
    {QT_TRANSLATE_NOOP("Palettes", "Photoshop color table"), "act", "application/x-photoshop-act", Kind::Act, Format::Act, "act"},
    {QT_TRANSLATE_NOOP("Palettes", "JASC palette"), "pal", "application/x-jasc-palette", Kind::Pal, Format::Jasc, "jasc"},
    {QT_TRANSLATE_NOOP("Palettes", "RIFF palette"), "pal", "application/x-riff-palette", Kind::Pal, std::nullopt, ""},
    {QT_TRANSLATE_NOOP("Palettes", "Paint.NET palette"), "txt", "text/plain", Kind::Text, Format::PaintNet, "paintnet"},
    {QT_TRANSLATE_NOOP("Palettes", "Sketch palette"), "sketchpalette", "application/json", Kind::Sketch, Format::Sketch, "sketch"},
    {QT_TRANSLATE_NOOP("Palettes", "Krita palette"), "kpl", "application/x-krita-palette", Kind::Krita, Format::Krita, "krita"},
    {QT_TRANSLATE_NOOP("Palettes", "Procreate swatches"), "swatches", "application/zip", Kind::Procreate, Format::Procreate, "procreate"},
    {QT_TRANSLATE_NOOP("Palettes", "SCSS variables"), "scss", "text/x-scss", Kind::Text, Format::Scss, "scss"},
    {QT_TRANSLATE_NOOP("Palettes", "Less variables"), "less", "text/x-less", Kind::Text, Format::Less, "less"},
    {QT_TRANSLATE_NOOP("Palettes", "Android color resources"), "xml", "application/xml", std::nullopt, Format::Android, "android"},
    {QT_TRANSLATE_NOOP("Palettes", "SwiftUI colors"), "swift", "text/x-swift", std::nullopt, Format::Swift, "swift"},
    {QT_TRANSLATE_NOOP("Palettes", "Flutter colors"), "dart", "text/x-dart", std::nullopt, Format::Flutter, "flutter"},
    {QT_TRANSLATE_NOOP("Palettes", "Xcode asset catalog"), "xcassets", "inode/directory", std::nullopt, Format::Xcode, "xcode"},
    {QT_TRANSLATE_NOOP("Palettes", "Stylesheet or other text"), "scss less html svg js json txt", "text/plain", Kind::Text, std::nullopt, ""},
    {QT_TRANSLATE_NOOP("Palettes", "Picture"), "png jpg jpeg gif webp bmp", "image/png", Kind::Picture, std::nullopt, ""},
};

// Each row holds its extensions as one string with spaces between them, so "tokens.json tokens"
// gives two and "gpl" gives one. Their order matters: extension() takes the first as the one to
// write with.
QStringList extensionsOf(const FileFormat &format)
{
    return QString::fromLatin1(format.extensions).split(u' ');
}

// Finds the row that writes the format. The hit is dereferenced without a test for the end of the
// table, so a new Format needs a row with it in the writes column before name(), extension() or
// title() is called for it. A row that only reads has an empty optional there, which equals no
// format.
const FileFormat &rowOf(Format format)
{
    return *std::find_if(std::begin(table), std::end(table), [format](const FileFormat &row) { return row.writes == format; });
}

// "a, b or c".
QString listed(const QStringList &items)
{
    // One item comes back as it is and none gives an empty string; this also keeps last() below
    // from being called on an empty list.
    if (items.size() < 2)
        return items.join(QString());
    return items.first(items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" or ") + items.last();
}

} // namespace

// The span points into the constexpr table, which lives as long as the program, so callers may
// keep it.
std::span<const FileFormat> fileFormats()
{
    return table;
}

// Counts rows that only write as well: "theme.dart" names a format here, though kindOf() finds no
// reader for it and answers Text. read() relies on this to try the picture reader only on names
// that no row claims.
bool namesAFormat(const QString &fileName)
{
    const QString lower = fileName.toLower();
    for (const FileFormat &row : table) {
        for (const QString &extension : extensionsOf(row)) {
            // The dot is part of the match, so a file called "mygpl" is no GIMP palette. Only the
            // file name is lowered, so the extensions in the table have to be in lower case.
            if (lower.endsWith(u'.' + extension))
                return true;
        }
    }
    return false;
}

// The first row that reads and has the extension decides, so the order of the table is part of the
// result: "a.tokens.json" meets the tokens row before the text row with its plain "json".
Kind kindOf(const QString &fileName)
{
    const QString lower = fileName.toLower();
    for (const FileFormat &row : table) {
        // Rows that only write must not claim a file: without this test, an extension listed
        // solely by such a row would lead to dereferencing an empty optional below.
        if (!row.reads)
            continue;
        for (const QString &extension : extensionsOf(row)) {
            if (lower.endsWith(u'.' + extension))
                return *row.reads;
        }
    }
    // Text stands for "not known by name" too; read() then looks at the bytes before it settles on
    // text.
    return Kind::Text;
}

bool isBinary(Kind kind)
{
    return kind == Kind::Ase || kind == Kind::Aco || kind == Kind::Act || kind == Kind::Krita || kind == Kind::Procreate
        || kind == Kind::Picture;
}

// Works in two stages. A kind that the name settles goes straight to its reader, and that reader's
// answer is final, refusal included. Tokens and Text leave the switch and are tried in turn, from
// the narrowest reader to the widest, until one finds colors or accepts the file.
Imported read(const QString &fileName, const QByteArray &bytes, PictureReader pictures)
{
    switch (kindOf(fileName)) {
    case Kind::Aco:
        return readAco(bytes);
    case Kind::Act:
        return readAct(bytes);
    case Kind::Pal:
        return readPal(bytes);
    case Kind::Sketch:
        return readSketch(bytes);
    case Kind::Krita:
        return readKrita(bytes);
    case Kind::Procreate:
        return readProcreate(bytes);
    case Kind::Gpl:
        return readGpl(bytes);
    case Kind::Ase:
        return readAse(bytes);
    case Kind::ColorList:
        return readColorList(bytes);
    case Kind::LibreOffice:
        return readLibreOffice(bytes);
    case Kind::Picture:
        // The picture reader comes from the caller and may be missing; a picture is then refused
        // with a message rather than tried as text.
        if (!pictures) {
            Imported refused;
            refused.refusal = QCoreApplication::translate("Palettes", "is a picture, which is read where the window is");
            return refused;
        }
        return pictures(bytes, QFileInfo(fileName).fileName(), maxPicturePixels);
    case Kind::Tokens:
    case Kind::Text:
        break;
    }
    // A file whose extension names no format is a picture where a picture reader knows it, and
    // else text; one that is neither says what is read.
    if (!namesAFormat(fileName) && !TextCodec::isText(bytes)) {
        // Without a picture reader, bytes that are not text go directly to the refusal below.
        if (pictures) {
            Imported picture = pictures(bytes, QFileInfo(fileName).fileName(), maxPicturePixels);
            // The refusal's text serves as a signal here. That one sentence means the reader did
            // not know the bytes, and the broader message below replaces it; any other refusal
            // concerns a file it did recognize and is passed on. The sentence has to stay the
            // same, letter for letter, as the one the picture reader gives, in the same
            // translation context.
            if (picture.refusal.isEmpty() || picture.refusal != QCoreApplication::translate("Palettes", "is not a picture that can be read"))
                return picture;
        }
        Imported neither;
        neither.refusal = QCoreApplication::translate("Palettes", "is neither a picture nor text; Vantrel reads %1").arg(readTitles());
        return neither;
    }
    // Two formats share ".xml". Scribus is taken as soon as it does not refuse, while Android must
    // also yield lines, so an XML file that it accepts but finds nothing in still goes on to the
    // plain text reader.
    if (fileName.endsWith(QStringLiteral(".xml"), Qt::CaseInsensitive)) {
        Imported scribus = readScribus(bytes);
        if (scribus.refusal.isEmpty())
            return scribus;
        Imported android = readAndroid(bytes);
        if (android.refusal.isEmpty() && !android.lines.isEmpty())
            return android;
    }
    // A text of AARRGGBB lines is a Paint.NET palette (its alpha first, which CSS puts last).
    if (fileName.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive)) {
        // A refusal here is no error for the user: it only means that the text has another form,
        // and the later readers get their turn.
        Imported paintNet = readPaintNet(bytes);
        if (paintNet.refusal.isEmpty())
            return paintNet;
    }
    // A file without an extension may be a color list.
    if (QFileInfo(fileName).suffix().isEmpty()) {
        // At least one line must be a color. A text in which the list reader sees nothing but
        // comments goes on to readText(), which may find colors inside it.
        Imported list = readColorList(bytes);
        if (std::any_of(list.lines.cbegin(), list.lines.cend(), [](const Line &line) { return !line.comment; }))
            return list;
    }
    // Tokens where a file holds them; any other text, and a tokens file without tokens, is read
    // as text.
    if (kindOf(fileName) == Kind::Tokens || fileName.endsWith(QStringLiteral(".json"), Qt::CaseInsensitive)) {
        // The same test as for a list without an extension: a result of comments alone counts as
        // no tokens, and the file falls through to the text reader.
        Imported tokens = readTokens(bytes);
        if (std::any_of(tokens.lines.cbegin(), tokens.lines.cend(), [](const Line &line) { return !line.comment; }))
            return tokens;
    }
    // The last resort, whose answer is returned whatever it is, so a refusal from here reaches the
    // caller.
    return readText(bytes);
}

// Gives a file as the text of a color list. GIMP palettes and tokens have converters that write
// the text directly; everything else goes through read() and its Line objects, which
// colorListText() then turns into text.
ListText readAsColorList(const QString &fileName, const QByteArray &bytes, const QString &sourceName, bool columnsAsComment,
                         PictureReader pictures)
{
    if (kindOf(fileName) == Kind::Gpl)
        return gplAsColorList(bytes, sourceName, columnsAsComment);
    // Tokens go straight into lines too, where the file holds them: a big file of them then
    // takes a few times its size in memory, not a Line a token.
    if ((kindOf(fileName) == Kind::Tokens || fileName.endsWith(QStringLiteral(".json"), Qt::CaseInsensitive)) && TextCodec::isText(bytes)) {
        // With no colors found, this result is dropped, its refusal too, and read() starts again
        // from the bytes, ending in the text reader if need be.
        ListText tokens = tokensAsColorList(bytes, sourceName, columnsAsComment);
        if (tokens.colors > 0)
            return tokens;
    }
    ListText listed;
    const Imported imported = read(fileName, bytes, pictures);
    // The refusal and the counts are copied before the early return, so a refused file still tells
    // what was met in it; its text and number of colors stay as ListText starts them.
    listed.refusal = imported.refusal;
    listed.leftOut = imported.leftOut;
    listed.tooDeep = imported.tooDeep;
    listed.otherSpaces = imported.otherSpaces;
    if (!imported.refusal.isEmpty())
        return listed;
    // Comment lines go into the text but not into the count: three colors under one heading
    // comment make 3.
    listed.colors = std::count_if(imported.lines.cbegin(), imported.lines.cend(), [](const Line &line) { return !line.comment; });
    listed.text = colorListText(imported, sourceName, columnsAsComment).toUtf8();
    return listed;
}

namespace {

// What an export's notes call a format's files; "" for the formats no note is about.
QString filesOf(Format format)
{
    // The notes put this name into their sentences, so each format that dropsAlpha(), mostColors()
    // or unwritable() names needs a case here; with the default, its note would have a gap where
    // the name belongs.
    switch (format) {
    case Format::Gpl:
        return QCoreApplication::translate("Palettes", "GIMP palettes");
    case Format::Ase:
        return QCoreApplication::translate("Palettes", "Adobe Swatch Exchange files");
    case Format::Hex:
        return QCoreApplication::translate("Palettes", "plain hex files");
    case Format::Aco:
        return QCoreApplication::translate("Palettes", "Photoshop swatches");
    case Format::Act:
        return QCoreApplication::translate("Palettes", "Photoshop color tables");
    case Format::Jasc:
        return QCoreApplication::translate("Palettes", "JASC palettes");
    case Format::PaintNet:
        return QCoreApplication::translate("Palettes", "Paint.NET palettes");
    case Format::Krita:
        return QCoreApplication::translate("Palettes", "Krita palettes");
    case Format::Procreate:
        return QCoreApplication::translate("Palettes", "Procreate swatches");
    default:
        return QString();
    }
}

// The formats that hold no alpha: their exports say how many colors went out opaque.
bool dropsAlpha(Format format)
{
    return format == Format::Gpl || format == Format::Ase || format == Format::Hex || format == Format::Aco || format == Format::Act
        || format == Format::Jasc;
}

QString alphaNote(Format format, const QList<Entry> &entries)
{
    // Leaves before any description is parsed, since a format that keeps alpha has nothing to
    // report.
    if (!dropsAlpha(format))
        return QString();
    const QString files = filesOf(format);
    // Alpha is looked for in the value as written in the description, not in the entry's color, so
    // an entry without a written value never counts.
    const qsizetype withAlpha = std::count_if(entries.cbegin(), entries.cend(), [](const Entry &entry) {
        const QStringView written = WrittenValue::split(entry.description, entry.color).written;
        if (written.isEmpty())
            return false;
        const std::optional<CssColor::Color> css = CssColor::color(written);
        // Alpha must be both given and below 1: a color written with an alpha of 50% counts, one
        // with 100% loses nothing by going out opaque and does not.
        return css && css->alphaGiven && css->alpha < 1;
    });
    if (withAlpha == 0)
        return QString();
    //: %1 names the files: "GIMP palettes".
    return QCoreApplication::translate("Palettes", "%n colors have alpha; %1 have none: written opaque.", nullptr, int(withAlpha)).arg(files);
}

} // namespace

// No value means that no limit is known here, not a limit of zero. Procreate is left out on
// purpose of the cut: its surplus goes into further palettes, which exportNote() reports by
// itself.
std::optional<qsizetype> mostColors(Format format)
{
    switch (format) {
    case Format::Aco:
        return 65535;
    case Format::Act:
        return 256;
    case Format::PaintNet:
        return 96;
    default:
        return std::nullopt;
    }
}

// Ask this before writing: a folder format gets its content from folderFiles(), while write()
// gives empty bytes for it.
bool isFolder(Format format)
{
    return format == Format::Xcode;
}

// One pair for each file of the folder, its name and its bytes; an empty list for a format that is
// a single file.
QList<std::pair<QString, QByteArray>> folderFiles(Format format, const QList<Entry> &entries)
{
    return format == Format::Xcode ? xcodeAssetCatalog(entries) : QList<std::pair<QString, QByteArray>>();
}

// An empty string means that the format can be written. libzip is asked for only with the two
// formats named here, so its absence does not hold up the others.
QString unwritable(Format format)
{
    if ((format == Format::Krita || format == Format::Procreate) && !ZipArchive::available())
        return QCoreApplication::translate("Palettes", "%1 need libzip to be written (Debian's package libzip4), which is missing.")
            .arg(filesOf(format));
    return QString();
}

QString exportNote(Format format, const QList<Entry> &entries)
{
    QStringList notes;
    // Procreate keeps 30 swatches a palette: more go into several.
    constexpr qsizetype procreateSet = 30;
    // The number of palettes is rounded up by adding 29 before dividing by 30: 31 colors give 60 /
    // 30 = 2, 60 give 89 / 30 = 2 and 61 give 90 / 30 = 3. Exactly 30 fit into one and need no
    // note.
    if (format == Format::Procreate && entries.size() > procreateSet)
        notes << QCoreApplication::translate("Palettes", "Procreate palettes hold 30 colors: written as %1 palettes in one file.")
                     .arg((entries.size() + procreateSet - 1) / procreateSet);
    const std::optional<qsizetype> most = mostColors(format);
    // A list that just fits gets no note: 256 colors for a Photoshop color table pass in silence,
    // 300 are reported as the first 256 of 300.
    if (most && entries.size() > *most) {
        notes << QCoreApplication::translate("Palettes", "%1 hold %2 colors: the first %2 of %3 are written.")
                     .arg(filesOf(format), QString::number(*most), QString::number(entries.size()));
    }
    // Only the entries that will be written are searched for alpha: of 300 colors for a table of
    // 256, the last 44 do not count. The min() is needed because first() must not be asked for
    // more than the list holds.
    const QString alpha = alphaNote(format, most ? entries.first(std::min(*most, entries.size())) : entries);
    if (!alpha.isEmpty())
        notes << alpha;
    return notes.join(u'\n');
}

namespace {

// Whether an "a(" is in the bytes, the "a" in either case (rgba(), HSLA()): a search for the
// parenthesis, which is rare, where a search for the pair compared every byte.
bool hasAlphaFunction(QByteArrayView list)
{
    for (qsizetype at = list.indexOf('('); at >= 0; at = list.indexOf('(', at + 1)) {
        // Setting bit 0x20 turns "A" (0x41) into "a" (0x61), and no other byte becomes 0x61 that
        // way. In "rgba(" the parenthesis is at 4 and the letter at 3; a parenthesis at 0 has
        // nothing before it, hence the first test. A chance hit such as "beta(" merely costs the
        // full parse in alphaNoteOfList().
        if (at > 0 && (list[at - 1] | 0x20) == 'a')
            return true;
    }
    return false;
}

} // namespace

QString alphaNoteOfList(Format format, QByteArrayView list)
{
    // Every alpha a written value gives needs a "/" (modern), "a(" (rgba(), hsla()) or a "#".
    if (!list.contains('/') && !hasAlphaFunction(list) && !list.contains('#'))
        return QString();
    // Only now is the list decoded and parsed into entries, the costly part. The search above may
    // let through a list without alpha, which alphaNote() then finds to have none.
    return alphaNote(format, colorsOf(TextCodec::decodeText(list.toByteArray())).entries);
}

QString withoutFormatExtension(const QString &fileName)
{
    for (const FileFormat &row : table) {
        for (const QString &extension : extensionsOf(row)) {
            // Something must stand before the dot for the extension to be cut. The table's order
            // counts again: "brand.tokens.json" meets "tokens.json" first and loses 12 characters,
            // which leaves "brand" and not "brand.tokens".
            if (fileName.endsWith(u'.' + extension, Qt::CaseInsensitive) && fileName.size() > extension.size() + 1)
                return fileName.chopped(extension.size() + 1);
        }
    }
    // For a name that no row matches, only the last suffix goes: "my.colors.bin" becomes
    // "my.colors".
    return QFileInfo(fileName).completeBaseName();
}

// Keeps the order of the table, which formatWords() thereby shows as well.
QList<Format> exportFormats()
{
    QList<Format> formats;
    for (const FileFormat &row : table) {
        if (row.writes)
            formats << *row.writes;
    }
    return formats;
}

// The way back from name(): takes the word in any case and gives no value for an unknown one, so
// the caller has to test the result.
std::optional<Format> formatOfName(const QString &formatName)
{
    for (const FileFormat &row : table) {
        if (row.writes && formatName.compare(QLatin1String(row.word), Qt::CaseInsensitive) == 0)
            return row.writes;
    }
    return std::nullopt;
}

QString name(Format format)
{
    return QString::fromLatin1(rowOf(format).word);
}

QString extension(Format format)
{
    // Comes without a leading dot; design tokens give "tokens.json", a suffix of two parts.
    return extensionsOf(rowOf(format)).first();
}

QString title(Format format)
{
    // The table holds the untranslated title, only marked for translation, so it is looked up at
    // each call and follows the language in use. The context has to be the "Palettes" it was
    // marked with.
    return QCoreApplication::translate("Palettes", rowOf(format).title);
}

QString formatWords()
{
    QStringList words;
    for (const Format format : exportFormats())
        words << name(format);
    return listed(words);
}

QString importFilter()
{
    QStringList palettes, pictures;
    for (const FileFormat &row : table) {
        if (!row.reads && !row.writes)
            continue;
        for (const QString &extension : extensionsOf(row)) {
            // Rows that only write also reach this line, with an empty reads that equals no kind;
            // the test below keeps their patterns out.
            QStringList &patterns = row.reads == Kind::Picture ? pictures : palettes;
            const QString pattern = QStringLiteral("*.") + extension;
            // Extensions repeat across rows, as "pal" does for the JASC and RIFF palettes, and
            // each pattern should stand once in the filter.
            if (row.reads && !patterns.contains(pattern))
                patterns << pattern;
        }
    }
    //: The Import dialog's filters: %1 and %2 are patterns (*.gpl *.css …), which stay as they are.
    return QCoreApplication::translate("Palettes", "Palettes (%1);;Pictures (%2);;All files (*)").arg(palettes.join(u' '), pictures.join(u' '));
}

QString readTitles()
{
    QStringList titles;
    for (const FileFormat &row : table) {
        if (row.reads)
            titles << QCoreApplication::translate("Palettes", row.title);
    }
    return listed(titles);
}

namespace {

// A single word or a kebab-case name ("brand", "brand-colors"): a title a token group can take,
// where a sentence ("Imported from theme.css") is none.
bool isGroupName(const QString &title)
{
    // Static, so that the expression is compiled once. Hyphens may only stand between words:
    // "brand-colors" matches, while "brand-", "a--b" and anything with a space do not.
    static const QRegularExpression name(QStringLiteral("^[\\p{L}\\p{N}_]+(-[\\p{L}\\p{N}_]+)*$"));
    return name.match(title).hasMatch();
}

} // namespace

QByteArray exported(Format format, const ListColors &colors, const QString &title, const QString &fileName)
{
    // Only design tokens can be named after the list's title, and only when it would do as a group
    // name; every other export gets the file's name as its list name.
    return write(format, colors.entries, format == Format::Tokens && isGroupName(title) ? title : fileName, colors.columns);
}

// Hands the entries to the format's writer. The list name and the columns go only to writers that
// take them, so for the other formats they have no effect.
QByteArray write(Format format, const QList<Entry> &entries, const QString &listName, std::optional<int> columns)
{
    // There is no default on purpose of the enum: a compiler that checks switches can then point
    // out a Format added without a case.
    switch (format) {
    case Format::Gpl:
        return gimpPalette(entries, listName, columns);
    case Format::Css:
        return cssCustomProperties(entries);
    case Format::Tailwind:
        return tailwindTheme(entries);
    case Format::Tokens:
        return designTokens(entries, listName);
    case Format::Ase:
        return swatchExchange(entries);
    case Format::Hex:
        return plainHex(entries);
    case Format::Aco:
        return photoshopSwatches(entries);
    case Format::Act:
        return photoshopColorTable(entries);
    case Format::Jasc:
        return jascPalette(entries);
    case Format::PaintNet:
        return paintNetPalette(entries);
    case Format::Sketch:
        return sketchPalette(entries);
    case Format::Krita:
        return kritaPalette(entries, listName, columns);
    case Format::Procreate:
        return procreateSwatches(entries, listName);
    case Format::Scss:
        return scssVariables(entries);
    case Format::Less:
        return lessVariables(entries);
    case Format::Android:
        return androidColors(entries);
    case Format::Swift:
        return swiftColors(entries);
    case Format::Flutter:
        return flutterColors(entries, listName);
    // A catalog is a folder of files and cannot be given as one run of bytes; folderFiles() builds
    // it.
    case Format::Xcode:
        break;
    }
    return QByteArray();
}

} // namespace Palettes
