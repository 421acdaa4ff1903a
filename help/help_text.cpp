#include "help_text.h"

#include <QCoreApplication>

#include "text_codec.h"
#include "text_lines.h"

#include <QStringList>

namespace {

// The sentences of one paragraph stand on one line, two spaces apart.
QString paragraph(const QStringList &sentences)
{
    return sentences.join(QStringLiteral("  "));
}

} // namespace

namespace HelpText {

QString firstPart()
{
    const QStringList paragraphs = {
        paragraph({
            QStringLiteral("Codes (and descriptions) of your favourite colors should be stored in files \"*.vtrl\" in the \"Start In\" directory."),
            QStringLiteral("Pick a file from the file list, the green one on the left."),
            QStringLiteral("Click \"Edit\" to change the color list files, to create new ones or to delete those you no longer need."),
        }),
        paragraph({
            QStringLiteral("Each data line in such file should start with exactly 6 characters of a hexadecimal color code \"rrggbb\" (red, green, blue - in that sequence)."),
            QStringLiteral("The code may be followed by a description (possibly separated with one or more spaces)."),
            QStringLiteral("Any line which does not start with 6 valid hexadecimal characters is not considered a color code - this way empty lines or comments can be used."),
            QStringLiteral("An easy way to temporarily disable a given code is to precede it (indent) with one space."),
            QStringLiteral("A line showing nothing but 4 stars (****) indicates the end of data - this way parts of the file may be temporarily hidden."),
            QStringLiteral("\"Col=\" can be used to indicate a number of columns to start with."),
        }),
        paragraph({
            QStringLiteral("The colors are shown in boxes, arranged in columns."),
            QStringLiteral("Set the number of columns with the scroll bar in the top left corner."),
            QStringLiteral("The number must be between 1 to 32 (default is 4 or set from the file)."),
            QStringLiteral("The number of rows is determined by the number of all colors (boxes) shown."),
            QStringLiteral("Check or clear \"Code\" and \"Description\" to show or hide the codes and the descriptions in the boxes."),
        }),
        paragraph({
            QStringLiteral("Click a box to see its color at the top of the window and its code in the small text box."),
            QStringLiteral("If you check \"Clip\" (top left corner) the code will be automatically stored in the Clipbord so it can be easily retreived in an html file (or when editing a code file)."),
            QStringLiteral("You can change the contents of the text box (make sure there is always 6 characters: digits 0-9 or letters a-f), then click \"Try\" or press the Enter key in order to see the new color."),
        }),
    };
    return QStringLiteral("Provide color codes for Html files\n")
        + QStringLiteral("Pick a color, see it at once and copy its code into your page.\n")
        + QStringLiteral("\n")
        + paragraphs.join(QStringLiteral("\n\n"))
        + QStringLiteral("\n\n");
}

QString secondPart()
{
    const QStringList paragraphs = {
        paragraph({
            QStringLiteral("Use \"Set\" to mix your own colors."),
            QStringLiteral("A window of its own opens, with one scroll bar for each of the r, g and b components."),
            QStringLiteral("Each component is shown as a decimal number on the left and as a hexadecimal one on the right."),
            QStringLiteral("They can also be used as a fast way for scrolling: click the left one and the number goes down to 0, click the right one to get 255 (ff)."),
            QStringLiteral("\"Set Color\" opens the standard color dialog as well."),
            QStringLiteral("Close the mixing form when done (it must be closed in order to continue)."),
            QStringLiteral("This will bring the color code back to the text box and dispaly it on the main form."),
        }),
        paragraph({
            QStringLiteral("Click \"File\" to toggle the souce for display."),
            QStringLiteral("\"Auto\" does not use files, it generates colors with a given increment for each of the three (r/g/b) components."),
            QStringLiteral("The blue list offers a few increments to choose from."),
            QStringLiteral("Click \"More\" to type an increment of your own."),
            QStringLiteral("The smaler the number the longer it takes to show the boxes (eg. 16 results in 4096 colors)."),
            QStringLiteral("Do not worry if the computer seems to stand still for a while, also when you switch back to something else: that frees the memory again."),
            QStringLiteral("There are no descriptions for generated colors, but the codes can be shown."),
            QStringLiteral("Generated colors look best in 16 or 32 columns."),
        }),
        QStringLiteral("  ") + paragraph({
            QStringLiteral("Click \"Auto\" to toggle back to \"File\"."),
            QStringLiteral("Exit program by closing the main form."),
        }),
    };
    return paragraphs.join(QStringLiteral("\n\n"));
}

QString beyondTheBasics()
{
    const QStringList paragraphs = {
        QStringLiteral("Beyond the basics"),
        paragraph({
            QStringLiteral("The text box also takes codes as you paste them from a style sheet: #rrggbb, #rgb, rgb(), hsl(), oklch() and the other CSS forms, or a color name such as \"teal\"."),
            QStringLiteral("Drop a color or a code on the main form to see it."),
        }),
        paragraph({
            QStringLiteral("Click a box with the right mouse button (or the strip at the top) to copy its code in another form, to choose what \"Clip\" copies, or to show the contrast of every box with the color at the top."),
            QStringLiteral("A badge in each box then gives the WCAG contrast ratio and its level (AAA, AA, AA large or fail), and the menu offers the nearest color that passes AA or AAA."),
            QStringLiteral("Rest the mouse on a box to see its forms, its names and its contrast with white and black."),
        }),
        paragraph({
            QStringLiteral("Ctrl+F filters the boxes by words, a code or a color; Esc shows them all again."),
            QStringLiteral("\"View\" in a box's menu orders them by hue, lightness or chroma, hides repeated colors and keeps the boxes readable."),
            QStringLiteral("The strip's menu makes a scale of the color at the top in the editor, and simulates how people with a color vision deficiency see the colors."),
        }),
        paragraph({
            QStringLiteral("In the editor, \"File\" imports colors from GIMP palettes, style sheets, Adobe swatch files, design tokens, LibreOffice and Scribus palettes and pictures (their dominant colors), and exports a list to the palette formats."),
            QStringLiteral("Palette files and pictures dropped on the main form open in the editor as a new list."),
        }),
        paragraph({
            QCoreApplication::translate("HelpText", "A color imported as oklch(), display-p3 or with an alpha keeps that value at the end of its description, and the exports that can hold it write it back as it was."),
            QCoreApplication::translate("HelpText", "Its box's menu copies it (\"Copy as written\"), and \"Clip copies as\" can prefer it to the chosen form."),
        }),
        paragraph({
            QStringLiteral("\"vantrel --library\" keeps your lists in a folder of your own."),
            QStringLiteral("\"vantrel --import FILE\" and \"vantrel --export FORMAT FILE\" convert without a window; \"vantrel --help\" says more, and so does the README."),
        }),
    };
    return paragraphs.join(QStringLiteral("\n\n"));
}

} // namespace HelpText

QString helpText()
{
    static const QString text = HelpText::firstPart() + HelpText::secondPart();
    return text;
}

QString HelpText::localText(const QByteArray &bytes)
{
    const QString decoded = TextCodec::decodeText(bytes);
    QString text;
    text.reserve(decoded.size());
    for (TextLines::Reader reader(decoded); !reader.atEnd();) {
        const TextLines::Line line = reader.next();
        text += line.text;
        if (line.end != TextLines::Break::None)
            text += u'\n';
    }
    return text;
}
