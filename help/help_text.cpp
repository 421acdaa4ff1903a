/*
 * Puts the help window's text together from tables of English paragraphs, in English or in the
 * loaded translation, and turns the bytes of a text file into a string with uniform line ends.
 * Each paragraph passes through text(), which picks the language; texts() does so for a whole
 * table, and the functions in HelpText join the results with blank lines. The parts are made to be
 * set one after another, so the breaks at their ends matter to whoever joins them. helpText()
 * keeps the two basic parts once built, while translated() builds all three parts anew and gives
 * an empty string if no paragraph has a translation. localText() stands apart from the tables and
 * uses only the decoder and the line reader.
 */
#include "help_text.h"

#include <QCoreApplication>

#include "text_codec.h"
#include "text_lines.h"

#include <QStringList>

#include <algorithm>
#include <iterator>

// The help text is kept as whole paragraphs, each a translator's unit: its sentences stand on one
// line, two spaces apart. The English text is the table's own words; a translation is looked up
// paragraph by paragraph.
namespace {

//: The help window's first two lines: the program's purpose and what it does, each a line of its own.
const char *const heading[] = {
    QT_TRANSLATE_NOOP("HelpText", "Provide color codes for Html files"),
    QT_TRANSLATE_NOOP("HelpText", "Pick a color, see it at once and copy its code into your page."),
};

// From the color list files to the text box.
const char *const firstParagraphs[] = {
    QT_TRANSLATE_NOOP("HelpText",
                      "Codes (and descriptions) of your favourite colors should be stored in files \"*.vtrl\" in the \"Start In\" directory.  "
                      "Pick a file from the file list, the green one on the left.  "
                      "Click \"Edit\" to change the color list files, to create new ones or to delete those you no longer need."),
    QT_TRANSLATE_NOOP("HelpText",
                      "Each data line in such file should start with exactly 6 characters of a hexadecimal color code \"rrggbb\" (red, green, blue - in that sequence).  "
                      "The code may be followed by a description (possibly separated with one or more spaces).  "
                      "Any line which does not start with 6 valid hexadecimal characters is not considered a color code - this way empty lines or comments can be used.  "
                      "An easy way to temporarily disable a given code is to precede it (indent) with one space.  "
                      "A line showing nothing but 4 stars (****) indicates the end of data - this way parts of the file may be temporarily hidden.  "
                      "\"Col=\" can be used to indicate a number of columns to start with."),
    QT_TRANSLATE_NOOP("HelpText",
                      "The colors are shown in boxes, arranged in columns.  "
                      "Set the number of columns with the scroll bar in the top left corner.  "
                      "The number must be between 1 to 32 (default is 4 or set from the file).  "
                      "The number of rows is determined by the number of all colors (boxes) shown.  "
                      "Check or clear \"Code\" and \"Description\" to show or hide the codes and the descriptions in the boxes."),
    QT_TRANSLATE_NOOP("HelpText",
                      "Click a box to see its color at the top of the window and its code in the small text box.  "
                      "If you check \"Clip\" (top left corner) the code will be automatically stored in the Clipbord so it can be easily retreived in an html file (or when editing a code file).  "
                      "You can change the contents of the text box (make sure there is always 6 characters: digits 0-9 or letters a-f), then click \"Try\" or press the Enter key in order to see the new color."),
};

// The mixer and the generated colors.
const char *const secondParagraphs[] = {
    QT_TRANSLATE_NOOP("HelpText",
                      "Use \"Set\" to mix your own colors.  "
                      "A window of its own opens, with one scroll bar for each of the r, g and b components.  "
                      "Each component is shown as a decimal number on the left and as a hexadecimal one on the right.  "
                      "They can also be used as a fast way for scrolling: click the left one and the number goes down to 0, click the right one to get 255 (ff).  "
                      "\"Set Color\" opens the standard color dialog as well.  "
                      "Close the mixing form when done (it must be closed in order to continue).  "
                      "This will bring the color code back to the text box and dispaly it on the main form."),
    QT_TRANSLATE_NOOP("HelpText",
                      "Click \"File\" to toggle the souce for display.  "
                      "\"Auto\" does not use files, it generates colors with a given increment for each of the three (r/g/b) components.  "
                      "The blue list offers a few increments to choose from.  "
                      "Click \"More\" to type an increment of your own.  "
                      "The smaler the number the longer it takes to show the boxes (eg. 16 results in 4096 colors).  "
                      "Do not worry if the computer seems to stand still for a while, also when you switch back to something else: that frees the memory again.  "
                      "There are no descriptions for generated colors, but the codes can be shown.  "
                      "Generated colors look best in 16 or 32 columns."),
};

// The last paragraph of the basics, which starts with two spaces.
const char *const lastParagraph = QT_TRANSLATE_NOOP("HelpText",
                                                    "Click \"Auto\" to toggle back to \"File\".  "
                                                    "Exit program by closing the main form.");

//: The title of the help window's section on what the program does besides the basics.
const char *const beyondTitle = QT_TRANSLATE_NOOP("HelpText", "Beyond the basics");

// What the program does besides.
const char *const beyondParagraphs[] = {
    QT_TRANSLATE_NOOP("HelpText",
                      "The text box also takes codes as you paste them from a style sheet: #rrggbb, #rgb, rgb(), hsl(), oklch() and the other CSS forms, or a color name such as \"teal\".  "
                      "Drop a color or a code on the main form to see it."),
    QT_TRANSLATE_NOOP("HelpText",
                      "Click a box with the right mouse button (or the strip at the top) to copy its code in another form, to choose what \"Clip\" copies, or to show the contrast of every box with the color at the top.  "
                      "A badge in each box then gives the WCAG contrast ratio and its level (AAA, AA, AA large or fail), and the menu offers the nearest color that passes AA or AAA.  "
                      "Rest the mouse on a box to see its forms, its names and its contrast with white and black."),
    QT_TRANSLATE_NOOP("HelpText",
                      "Ctrl+F filters the boxes by words, a code or a color; Esc shows them all again.  "
                      "\"View\" in a box's menu orders them by hue, lightness or chroma, hides repeated colors and keeps the boxes readable.  "
                      "The strip's menu makes a scale of the color at the top in the editor, and simulates how people with a color vision deficiency see the colors."),
    QT_TRANSLATE_NOOP("HelpText",
                      "In the editor, \"File\" imports colors from GIMP palettes, style sheets, Adobe swatch files, design tokens, LibreOffice and Scribus palettes and pictures (their dominant colors), and exports a list to the palette formats.  "
                      "Palette files and pictures dropped on the main form open in the editor as a new list."),
    QT_TRANSLATE_NOOP("HelpText",
                      "A color imported as oklch(), display-p3 or with an alpha keeps that value at the end of its description, and the exports that can hold it write it back as it was.  "
                      "Its box's menu copies it (\"Copy as written\"), and \"Clip copies as\" can prefer it to the chosen form."),
    QT_TRANSLATE_NOOP("HelpText",
                      "\"vantrel --library\" keeps your lists in a folder of your own.  "
                      "\"vantrel --import FILE\" and \"vantrel --export FORMAT FILE\" convert without a window; \"vantrel --help\" says more, and so does the README."),
};

// A text either as it stands or in the language loaded.
QString text(const char *source, HelpText::Language language)
{
    // The English source is itself the lookup key, under the context "HelpText" that
    // QT_TRANSLATE_NOOP names in the tables. Changing a word of a paragraph therefore detaches its
    // existing translation until the translation files follow. translate() gives the source back
    // when it finds nothing, so a paragraph without a translation shows in English.
    return language == HelpText::English ? QString::fromUtf8(source) : QCoreApplication::translate("HelpText", source);
}

// Takes the table by reference to an array, so that Count is deduced and a paragraph can be added
// to a table without changing a number anywhere. A plain pointer such as lastParagraph does not
// fit here and goes through text() instead.
template <std::size_t Count>
QStringList texts(const char *const (&sources)[Count], HelpText::Language language)
{
    QStringList list;
    for (const char *source : sources)
        list.append(text(source, language));
    return list;
}

} // namespace

namespace HelpText {

// The two heading lines are joined by a single line break, the paragraphs by a blank line. With
// headings A and B and paragraphs P and Q the result is "A\nB\n\nP\n\nQ\n\n". The blank line at
// the end is what lets secondPart() be appended directly.
QString firstPart(Language language)
{
    return texts(heading, language).join(u'\n') + QStringLiteral("\n\n")
        + texts(firstParagraphs, language).join(QStringLiteral("\n\n")) + QStringLiteral("\n\n");
}

// The two spaces before the last paragraph are added here and are not in the translatable string,
// so the indent stays the same in each language and does not depend on a translator. No line break
// follows the last paragraph: whoever appends more must add one.
QString secondPart(Language language)
{
    return texts(secondParagraphs, language).join(QStringLiteral("\n\n")) + QStringLiteral("\n\n  ")
        + text(lastParagraph, language);
}

// The title becomes a list of one item with the paragraphs added after it, so that the same join
// puts a blank line below the title as between the paragraphs. There is no break at the start or
// the end.
QString beyondTheBasics(Language language)
{
    return (QStringList(text(beyondTitle, language)) + texts(beyondParagraphs, language)).join(QStringLiteral("\n\n"));
}

// One paragraph that differs is enough for the whole text to be returned; those without a
// translation then stand in it in English. An empty result tells the caller that the loaded
// language adds nothing.
QString translated()
{
    // Looked up paragraph by paragraph: the English text need not be put together to tell.
    const auto differs = [](const char *source) { return text(source, Translated) != text(source, English); };
    // A generic lambda, because the tables differ in length and so in type. any_of stops at the
    // first paragraph that differs.
    const auto anyIn = [&](const auto &sources) { return std::any_of(std::begin(sources), std::end(sources), differs); };
    // Each table and both single strings have to be named here. If a new table were joined into a
    // part but left out of this test, a translation found only there would still give an empty
    // string.
    if (!anyIn(heading) && !anyIn(firstParagraphs) && !anyIn(secondParagraphs) && !differs(lastParagraph) && !differs(beyondTitle)
        && !anyIn(beyondParagraphs))
        return QString();
    // secondPart() ends without a line break, so the blank line before the title is added here;
    // firstPart() brings its own.
    return firstPart(Translated) + secondPart(Translated) + QStringLiteral("\n\n") + beyondTheBasics(Translated);
}

} // namespace HelpText

// Built on the first call and shared by later ones, so the wording of that first call stays until
// the program ends, even if another translation is loaded afterwards. The section beyond the
// basics is not part of it.
QString helpText()
{
    static const QString text = HelpText::firstPart() + HelpText::secondPart();
    return text;
}

// Rebuilds the decoded text line by line with "\n" for each break, whichever kind the reader
// found.
QString HelpText::localText(const QByteArray &bytes)
{
    const QString decoded = TextCodec::decodeText(bytes);
    QString text;
    // A break is written as one character, so the result needs no more room than the decoded text
    // and the appends below need not reallocate.
    text.reserve(decoded.size());
    // The loop has no step of its own: next() moves the reader on, and must be called once a
    // round. If the reader is at its end from the start, the result is empty.
    for (TextLines::Reader reader(decoded); !reader.atEnd();) {
        const TextLines::Line line = reader.next();
        text += line.text;
        // A last line without a break gets none added. Lines "a" with a break and "b" without give
        // "a\nb"; if "b" has one too, "a\nb\n".
        if (line.end != TextLines::Break::None)
            text += u'\n';
    }
    return text;
}
