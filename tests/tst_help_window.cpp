/*
 * Tests the help window on a real temporary folder that may hold a local help file. The file is
 * read while the window is built, so a test writes it first, then creates a Prepared, shows it and
 * double-clicks the label to switch between the local and the English text. Sizes are compared
 * with what the label itself says its text needs, which keeps the checks independent of the font.
 * The last tests look at the English text alone: its division into paragraphs and its exact
 * sentences.
 */
#include "file_services.h"
#include "test_folder.h"
#include "placement.h"
#include "help_text.h"
#include "help_window.h"

#include <QLabel>
#include <QDir>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QFile>
#include <QFileInfo>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <memory>

namespace {

// Follows the caption whenever there is a local text to switch away from, and stays there while
// the English text is shown.
const QString suffix = QStringLiteral("  (For text in English DblClik the form)");
const QString shortText = QStringLiteral("Hilfe auf Deutsch.");

// Lines of a local text: 45 need more height than the English text and fit the test screen
// (800 pixels high); 80 do not fit it.
QString longText(int count = 45)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("Zeile %1 der langen Hilfe.").arg(i);
    // Joined without a line end after the last line, so the text has exactly count lines.
    return lines.join(u'\n');
}

// The local help file of a folder.
void putHelp(const TestFolder &folder, const QByteArray &bytes)
{
    // The file is named after the program name that Prepared passes to the window. It takes raw
    // bytes, so that a test can choose the encoding and the line ends.
    folder.put(QStringLiteral("Vantrel.hlp"), bytes);
}

// A plain widget standing in for the main window, and the help window prepared as at start-up.
struct Prepared
{
    // Declared before help and therefore destroyed after it, so the pointer given to the help
    // window stays valid for as long as that window lives.
    QWidget mainWindow;
    std::unique_ptr<HelpWindow> help;

    // The width of 9900 twips is 660 pixels at 15 twips to a pixel. Building the window also sets
    // the main window's caption, but shows nothing.
    explicit Prepared(FileServices &files)
        : help(std::make_unique<HelpWindow>(files, &mainWindow, QStringLiteral("Vantrel"), QStringLiteral("Color for Html Files"),
                                            QStringLiteral("2003-01-21"), helpText(), 9900))
    {
    }

    // Looked up by its object name, so the result is null if the label is gone.
    QLabel *label() const { return help->findChild<QLabel *>(QString::fromLatin1(HelpWindow::helpTextName)); }
    QString shown() const { return label()->text(); }
    // The height the label's current text needs at the label's width, in pixels.
    int needed() const { return label()->heightForWidth(label()->width()); }
    // The point lies near the label's top left corner, inside it for every text used here, so the
    // label gets the event and not the margin around it.
    void doubleClick() const { QTest::mouseDClick(label(), Qt::LeftButton, {}, QPoint(20, 5)); }
    QScrollBar *scrollBar() const { return help->findChild<QScrollArea *>(QString::fromLatin1(HelpWindow::scrollAreaName))->verticalScrollBar(); }
    // Asked of the style because the width differs between styles; the expected label widths
    // subtract it.
    int barWidth() const { return help->style()->pixelMetric(QStyle::PM_ScrollBarExtent); }
    // Waits until the window is really on the screen, since its frame and position may not be
    // settled before that.
    void showOnScreen() const
    {
        help->showHelp();
        QVERIFY(QTest::qWaitForWindowExposed(help.get()));
    }
};

// Fails every read of the help file, as one that cannot be opened, or opens and then fails.
struct FailingHelpFile : FileServices
{
    using FileServices::FileServices;
    bool opened = false;
    int reads = 0;
    ReadResult readAll(const QString &path) override
    {
        ++reads;
        // The file is really read first, so the result still carries its bytes. A window that
        // looked only at the bytes, and not at the flags set below, would show "Lokaler Text" and
        // fail the test.
        ReadResult result = FileServices::readAll(path);
        result.opened = opened;
        result.error = FileError::fromErrno(EIO);
        return result;
    }
};

} // namespace

class TestHelpWindow : public QObject
{
    Q_OBJECT

private slots:
    void mainWindowCaption()
    {
        TestFolder folder;
        Prepared prepared(folder.files());
        // The constructor was handed the main window and has given it this caption, the program
        // name and its title with a colon between them.
        QCOMPARE(prepared.mainWindow.windowTitle(), QStringLiteral("Vantrel: Color for Html Files"));
        QVERIFY(!prepared.help->isVisible());
    }

    void captionAndFirstText_data()
    {
        QTest::addColumn<bool>("hasFile");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shown");

        const QString base = QStringLiteral("Vantrel  2003-01-21");
        QTest::newRow("no local file") << false << QByteArray() << base << helpText();
        // An empty file counts as no file: the English text is shown, and the caption does not
        // offer a switch.
        QTest::newRow("empty local file") << true << QByteArray() << base << helpText();
        QTest::newRow("local text") << true << shortText.toUtf8() << base + suffix << shortText;
        QTest::newRow("utf-8 text") << true << QByteArray("Gr\xc3\xbc\xc3\x9f Gott") << base + suffix
                                    << QStringLiteral("Grüß Gott");
        // Here the two letters are single bytes that are not valid UTF-8, so the file has to be
        // taken as Latin-1. The text shown is the same as for the row before.
        QTest::newRow("latin-1 text") << true << QByteArray("Gr\xfc\xdf Gott") << base + suffix
                                      << QStringLiteral("Grüß Gott");
        // Both CR LF and a lone CR become one line feed in the label.
        QTest::newRow("crlf and cr line ends") << true << QByteArray("one\r\ntwo\rthree\n") << base + suffix
                                               << QStringLiteral("one\ntwo\nthree\n");
    }
    void captionAndFirstText()
    {
        QFETCH(bool, hasFile);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, caption);
        QFETCH(QString, shown);

        TestFolder folder;
        if (hasFile)
            putHelp(folder, bytes);
        Prepared prepared(folder.files());
        QCOMPARE(prepared.help->windowTitle(), caption);
        QCOMPARE(prepared.shown(), shown);
        if (hasFile) {
            // The line ends and the encoding are converted for display only; the file keeps its
            // own bytes.
            QCOMPARE(folder.contents(QStringLiteral("Vantrel.hlp")), bytes);
        }
    }

    void failingFileIsSilent_data()
    {
        QTest::addColumn<bool>("opened");
        QTest::newRow("cannot be opened") << false;
        QTest::newRow("reading fails after opening") << true;
    }
    void failingFileIsSilent()
    {
        QFETCH(bool, opened);
        TestFolder folder;
        putHelp(folder, "Lokaler Text");
        FailingHelpFile files(folder.path());
        files.opened = opened;
        Prepared prepared(files);

        // One read while the window is built and no second try after the failure.
        QCOMPARE(files.reads, 1);
        // Without a usable local text the caption has no suffix, and no message tells of the
        // failed read.
        QCOMPARE(prepared.help->windowTitle(), QStringLiteral("Vantrel  2003-01-21"));
        QCOMPARE(prepared.shown(), helpText());
    }

    void sizeAndPlace_data()
    {
        QTest::addColumn<QString>("local");
        QTest::newRow("no local file") << QString();
        QTest::newRow("short local text") << shortText;
        QTest::newRow("long local text") << longText();
    }
    // Sized to the taller text where that fits the screen, in the top right corner.
    void sizeAndPlace()
    {
        QFETCH(QString, local);
        TestFolder folder;
        if (!local.isEmpty())
            putHelp(folder, local.toUtf8());
        Prepared prepared(folder.files());
        const HelpWindow *help = prepared.help.get();
        prepared.showOnScreen();
        const QRect label = prepared.label()->geometry();

        QCOMPARE(label.topLeft(), QPoint(8, 8));
        QCOMPARE(Twips::fromPixels(label.width()), 9900.0);
        // The label's 9900 twips and a margin of 120 on either side.
        QCOMPARE(Twips::fromPixels(help->width()), 10140.0);
        // 16 pixels are the margins of 8 above and below the label.
        QCOMPARE(help->height(), label.height() + 16);
        // Only a lower bound, because the label is made tall enough for the taller of the two
        // texts and the one on show may be the shorter.
        QVERIFY(label.height() >= prepared.needed());

        const QRect screen = help->screen()->availableGeometry();
        // frameGeometry includes the title bar and the borders, so it is the outer frame that
        // touches the corner of the area left free by panels.
        QCOMPARE(help->frameGeometry().right(), screen.right());
        QCOMPARE(help->frameGeometry().top(), screen.top());

        // Shown again, it keeps its size and place.
        prepared.help->hide();
        prepared.showOnScreen();
        QCOMPARE(help->frameGeometry().right(), screen.right());
        QCOMPARE(help->frameGeometry().top(), screen.top());
        QCOMPARE(prepared.label()->geometry(), label);
    }

    void tallerTextSizesTheWindow_data()
    {
        QTest::addColumn<QString>("local");
        QTest::addColumn<bool>("localIsTaller");
        QTest::newRow("short local text") << shortText << false;
        QTest::newRow("long local text") << longText() << true;
    }
    void tallerTextSizesTheWindow()
    {
        QFETCH(QString, local);
        QFETCH(bool, localIsTaller);
        TestFolder folder;
        putHelp(folder, local.toUtf8());
        Prepared prepared(folder.files());
        prepared.showOnScreen();
        const int height = prepared.label()->height();
        // needed() measures the text on show, so the local height has to be taken before the
        // double click and the English one after it.
        const int localNeeds = prepared.needed();
        prepared.doubleClick();
        QCOMPARE(prepared.shown(), helpText());
        const int englishNeeds = prepared.needed();

        // Confirms the assumption behind the data row: with another font the local text might not
        // be the taller or shorter one, and the next check would prove less.
        QCOMPARE(localNeeds > englishNeeds, localIsTaller);
        QCOMPARE(height, std::max(localNeeds, englishNeeds));
        // Switching the text must not resize the label, whichever text is the taller.
        QCOMPARE(prepared.label()->height(), height);
    }

    void doubleClickSwitches()
    {
        TestFolder folder;
        putHelp(folder, shortText.toUtf8());
        Prepared prepared(folder.files());
        prepared.showOnScreen();
        QCOMPARE(prepared.shown(), shortText);
        prepared.doubleClick();
        QCOMPARE(prepared.shown(), helpText());
        prepared.doubleClick();
        QCOMPARE(prepared.shown(), shortText);
        prepared.doubleClick();
        QCOMPARE(prepared.shown(), helpText());
        // The caption keeps the suffix although English is on show now, since the double click
        // still leads back to the local text.
        QCOMPARE(prepared.help->windowTitle(), QStringLiteral("Vantrel  2003-01-21") + suffix);
    }

    void doubleClickWithoutLocalTextChangesNothing_data()
    {
        QTest::addColumn<bool>("emptyFile");
        QTest::newRow("no local file") << false;
        QTest::newRow("empty local file") << true;
    }
    void doubleClickWithoutLocalTextChangesNothing()
    {
        QFETCH(bool, emptyFile);
        TestFolder folder;
        if (emptyFile)
            putHelp(folder, QByteArray());
        Prepared prepared(folder.files());
        prepared.showOnScreen();
        prepared.doubleClick();
        // A second double click, in case the first one switched something that looks the same from
        // outside.
        prepared.doubleClick();
        QCOMPARE(prepared.shown(), helpText());
    }

    void doubleClickOnTheMarginChangesNothing()
    {
        TestFolder folder;
        putHelp(folder, shortText.toUtf8());
        Prepared prepared(folder.files());
        prepared.showOnScreen();
        // The label starts at (8, 8), so this point is in the margin and the window itself gets
        // the double click. The next one falls in the margin below the label.
        QTest::mouseDClick(prepared.help.get(), Qt::LeftButton, {}, QPoint(4, 4));
        QTest::mouseDClick(prepared.help.get(), Qt::LeftButton, {}, QPoint(20, prepared.help->height() - 4));
        QCOMPARE(prepared.shown(), shortText);
    }

    void closeHidesAndHelpShowsTheSameText()
    {
        TestFolder folder;
        putHelp(folder, shortText.toUtf8());
        Prepared prepared(folder.files());
        prepared.showOnScreen();
        prepared.doubleClick();
        const QRect place = prepared.help->geometry();

        // close() returns false when the window refuses the close event. It hides instead, so it
        // can be shown again with its text and place unchanged.
        QVERIFY(!prepared.help->close());
        QVERIFY(!prepared.help->isVisible());
        QVERIFY(prepared.label());

        prepared.showOnScreen();
        // The window was hidden while showing English and must come back that way, not restart
        // with the local text.
        QCOMPARE(prepared.shown(), helpText());
        QCOMPARE(prepared.help->geometry(), place);
        prepared.doubleClick();
        QCOMPARE(prepared.shown(), shortText);
    }

    void helpBringsBackTheNormalWindow_data()
    {
        QTest::addColumn<Qt::WindowState>("state");
        QTest::newRow("minimized") << Qt::WindowMinimized;
        QTest::newRow("maximized") << Qt::WindowMaximized;
        QTest::newRow("full screen") << Qt::WindowFullScreen;
    }
    void helpBringsBackTheNormalWindow()
    {
        QFETCH(Qt::WindowState, state);
        TestFolder folder;
        Prepared prepared(folder.files());
        prepared.showOnScreen();
        // The normal geometry has to be noted before the state changes, since a maximized or full
        // screen window reports another one.
        const QRect normal = prepared.help->geometry();
        const QRect label = prepared.label()->geometry();

        prepared.help->setWindowState(state);
        // The window system may apply a state only after some events, so the check is repeated
        // until it holds or times out.
        QTRY_VERIFY(prepared.help->windowState() & state);
        prepared.help->showHelp();
        QVERIFY(prepared.help->isVisible());
        // Masked to the three states under test because windowState() can also contain
        // Qt::WindowActive.
        QCOMPARE(prepared.help->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen),
                 Qt::WindowStates());
        QTRY_COMPARE(prepared.help->geometry(), normal);
        QCOMPARE(prepared.label()->geometry(), label);
    }

    // The label fills the inner area but for a margin of 120 twips (8 pixels) on every side; where
    // the text needs more height it is as tall as the text beside the scroll bar. Where 16 pixels
    // leave no width the label keeps its width.
    void labelFollowsTheInnerSize_data()
    {
        QTest::addColumn<QSize>("inner");
        QTest::addColumn<bool>("fits");
        QTest::addColumn<bool>("keepsItsWidth");
        QTest::newRow("larger") << QSize(900, 700) << true << false;
        QTest::newRow("smaller") << QSize(400, 300) << false << false;
        // 16 pixels less two margins of 8 leave a width of 0, which could hold no text. The row
        // "too small" would even come to -4.
        QTest::newRow("too narrow") << QSize(16, 300) << false << true;
        QTest::newRow("too low") << QSize(400, 10) << false << false;
        QTest::newRow("too small") << QSize(12, 16) << false << true;
    }
    void labelFollowsTheInnerSize()
    {
        QFETCH(QSize, inner);
        QFETCH(bool, fits);
        QFETCH(bool, keepsItsWidth);
        TestFolder folder;
        Prepared prepared(folder.files());
        prepared.showOnScreen();
        // Has to be worked out before the resize, because in the narrow cases the expected width
        // is the one the label has now. Otherwise it is the inner width less both margins, and
        // less the scroll bar where the text does not fit: 900 gives 884.
        const int width = keepsItsWidth ? prepared.label()->width() : inner.width() - 16 - (fits ? 0 : prepared.barWidth());

        prepared.help->resize(inner);
        QTRY_COMPARE(prepared.help->size(), inner);
        const QRect label = prepared.label()->geometry();
        QCOMPARE(label.topLeft(), QPoint(8, 8));
        QCOMPARE(label.width(), width);
        // Where the text fits, the label fills the height, 700 - 16 = 684. Where it does not, its
        // height follows from the width it has beside the scroll bar, so needed() is asked only
        // after the resize.
        QCOMPARE(label.height(), fits ? inner.height() - 16 : prepared.needed());
        QTRY_COMPARE(prepared.scrollBar()->isVisible(), !fits);
        QCOMPARE(prepared.shown(), helpText());
    }

    // A text taller than the screen: the window fits the screen, and scrolling reaches the last line.
    void textTallerThanTheScreenScrolls()
    {
        TestFolder folder;
        putHelp(folder, longText(80).toUtf8());
        Prepared prepared(folder.files());
        prepared.showOnScreen();
        const QRect screen = prepared.help->screen()->availableGeometry();
        QVERIFY(screen.contains(prepared.help->frameGeometry()));
        QCOMPARE(prepared.help->frameGeometry().right(), screen.right());
        QCOMPARE(prepared.help->frameGeometry().top(), screen.top());

        const QLabel *label = prepared.label();
        // The window keeps its width, so the scroll bar takes its space from the label. The
        // narrower label may wrap more lines, and its height has to allow for that.
        QCOMPARE(label->width(), prepared.help->width() - 16 - prepared.barWidth());
        QCOMPARE(label->height(), prepared.needed());
        QVERIFY(label->height() > prepared.help->height());
        QScrollBar *bar = prepared.scrollBar();
        QVERIFY(bar->isVisible());
        // At its maximum the bar must bring the end of the text into view, with the lower margin
        // still below it.
        bar->setValue(bar->maximum());
        // The label's bottom and its margin are in the window's inner area.
        QCOMPARE(label->mapTo(prepared.help.get(), QPoint(0, label->height() + 8)).y(), prepared.help->height());
        QTest::keyClick(prepared.help.get(), Qt::Key_Home);

        // The same after the window grew and shrank again.
        prepared.help->resize(prepared.help->width(), 300);
        QTRY_COMPARE(prepared.help->height(), 300);
        QCOMPARE(label->height(), prepared.needed());
        // The bar's range is the height of the content, which is the label and its two margins,
        // less the 300 pixels that are visible. A larger range would scroll into empty space, a
        // smaller one would cut off the last lines.
        QCOMPARE(bar->maximum(), label->height() + 16 - 300);
    }

    // The section beyond the basics follows the English text after an empty line, and goes
    // with it when the local text is shown.
    void moreFollowsTheEnglishText()
    {
        TestFolder folder;
        putHelp(folder, shortText.toUtf8());
        QWidget mainWindow;
        // Built directly because Prepared does not pass the last argument, the section that goes
        // below the English text.
        HelpWindow help(folder.files(), &mainWindow, QStringLiteral("Vantrel"), QStringLiteral("Color for Html Files"),
                        QStringLiteral("2003-01-21"), helpText(), 9900, HelpText::beyondTheBasics());
        help.showHelp();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        QLabel *label = help.findChild<QLabel *>(QString::fromLatin1(HelpWindow::helpTextName));
        QCOMPARE(label->text(), shortText);
        QTest::mouseDClick(label, Qt::LeftButton, {}, QPoint(20, 5));
        QCOMPARE(label->text(), helpText() + QStringLiteral("\n\n") + HelpText::beyondTheBasics());
        // The height has to allow for the added section too, so the label needs no more than it
        // already has.
        QVERIFY(label->heightForWidth(label->width()) <= label->height());
    }

    void textStructure()
    {
        const QString text = helpText();
        QCOMPARE(text, HelpText::firstPart() + HelpText::secondPart());
        QVERIFY(!text.contains(u'\r'));
        // The first part brings the empty line that separates it from the second, so joining the
        // two gives a clean paragraph break.
        QVERIFY(HelpText::firstPart().endsWith(QStringLiteral(".\n\n")));
        QVERIFY(HelpText::secondPart().startsWith(QStringLiteral("Use \"Set\" to mix your own colors.")));
        // A line end here would add a second empty line in front of the section that
        // moreFollowsTheEnglishText expects after exactly one.
        QVERIFY(!HelpText::secondPart().endsWith(u'\n'));

        const QStringList lines = text.split(u'\n');
        QCOMPARE(lines.at(0), QStringLiteral("Provide color codes for Html files"));
        QVERIFY(!lines.at(1).trimmed().isEmpty());
        QCOMPARE(lines.at(2), QString());

        // The heading's two lines, then seven paragraphs of one line each, one empty line apart.
        const QStringList blocks = text.split(QStringLiteral("\n\n"));
        // Block 0 is the heading, so the paragraphs are blocks 1 to 7; quotedSentences counts them
        // the same way.
        QCOMPARE(blocks.size(), 8);
        for (qsizetype i = 1; i < blocks.size(); ++i) {
            QVERIFY2(!blocks.at(i).contains(u'\n'), qPrintable(blocks.at(i)));
            QVERIFY(!blocks.at(i).trimmed().isEmpty());
            // Sentences in a paragraph stand two spaces apart. Three in a row would break the
            // search in quotedSentences, which looks for exactly two on either side.
            QVERIFY(!blocks.at(i).contains(QStringLiteral("   ")));
        }
        QVERIFY(blocks.at(7).startsWith(QStringLiteral("  Click")));
        for (qsizetype i = 1; i < 7; ++i)
            QVERIFY(!blocks.at(i).startsWith(u' '));

        // The section beyond the basics: its heading, then paragraphs of one line each.
        const QStringList more = HelpText::beyondTheBasics().split(QStringLiteral("\n\n"));
        QCOMPARE(more.first(), QStringLiteral("Beyond the basics"));
        QVERIFY(more.size() > 2);
        // The heading is checked along with the paragraphs: each block must be one line that is
        // not blank.
        for (const QString &block : more)
            QVERIFY2(!block.contains(u'\n') && !block.trimmed().isEmpty(), qPrintable(block));
    }

    void quotedSentences_data()
    {
        // Index of the block in the text split at empty lines, where 0 is the heading.
        QTest::addColumn<int>("paragraph");
        // Compared letter by letter, spelling included, so a change to one of these sentences in
        // the help text has to be made here as well.
        QTest::addColumn<QString>("sentence");

        QTest::newRow("stored in files") << 1 << QStringLiteral("Codes (and descriptions) of your favourite colors should be stored in files \"*.vtrl\" in the \"Start In\" directory.");
        QTest::newRow("data line") << 2 << QStringLiteral("Each data line in such file should start with exactly 6 characters of a hexadecimal color code \"rrggbb\" (red, green, blue - in that sequence).");
        QTest::newRow("description") << 2 << QStringLiteral("The code may be followed by a description (possibly separated with one or more spaces).");
        QTest::newRow("not a code") << 2 << QStringLiteral("Any line which does not start with 6 valid hexadecimal characters is not considered a color code - this way empty lines or comments can be used.");
        QTest::newRow("indent") << 2 << QStringLiteral("An easy way to temporarily disable a given code is to precede it (indent) with one space.");
        QTest::newRow("four stars") << 2 << QStringLiteral("A line showing nothing but 4 stars (****) indicates the end of data - this way parts of the file may be temporarily hidden.");
        QTest::newRow("col line") << 2 << QStringLiteral("\"Col=\" can be used to indicate a number of columns to start with.");
        QTest::newRow("columns range") << 3 << QStringLiteral("The number must be between 1 to 32 (default is 4 or set from the file).");
        QTest::newRow("rows") << 3 << QStringLiteral("The number of rows is determined by the number of all colors (boxes) shown.");
        QTest::newRow("clip") << 4 << QStringLiteral("If you check \"Clip\" (top left corner) the code will be automatically stored in the Clipbord so it can be easily retreived in an html file (or when editing a code file).");
        QTest::newRow("text box") << 4 << QStringLiteral("You can change the contents of the text box (make sure there is always 6 characters: digits 0-9 or letters a-f), then click \"Try\" or press the Enter key in order to see the new color.");
        QTest::newRow("set") << 5 << QStringLiteral("Use \"Set\" to mix your own colors.");
        QTest::newRow("fast scrolling") << 5 << QStringLiteral("They can also be used as a fast way for scrolling: click the left one and the number goes down to 0, click the right one to get 255 (ff).");
        QTest::newRow("close mixer") << 5 << QStringLiteral("Close the mixing form when done (it must be closed in order to continue).");
        QTest::newRow("code back") << 5 << QStringLiteral("This will bring the color code back to the text box and dispaly it on the main form.");
        QTest::newRow("file toggle") << 6 << QStringLiteral("Click \"File\" to toggle the souce for display.");
        QTest::newRow("auto") << 6 << QStringLiteral("\"Auto\" does not use files, it generates colors with a given increment for each of the three (r/g/b) components.");
        QTest::newRow("smaller number") << 6 << QStringLiteral("The smaler the number the longer it takes to show the boxes (eg. 16 results in 4096 colors).");
        QTest::newRow("no descriptions") << 6 << QStringLiteral("There are no descriptions for generated colors, but the codes can be shown.");
        QTest::newRow("toggle back") << 7 << QStringLiteral("Click \"Auto\" to toggle back to \"File\".");
        QTest::newRow("exit") << 7 << QStringLiteral("Exit program by closing the main form.");
    }
    void quotedSentences()
    {
        QFETCH(int, paragraph);
        QFETCH(QString, sentence);
        const QString block = helpText().split(QStringLiteral("\n\n")).at(paragraph);
        // Two spaces are added at both ends so that the first and last sentences of a paragraph
        // are enclosed like those in the middle. The search below then matches only whole
        // sentences: a quote that began or stopped halfway would not have two spaces beside it.
        const QString spaced = QStringLiteral("  ") + block + QStringLiteral("  ");
        QVERIFY2(spaced.contains(QStringLiteral("  ") + sentence + QStringLiteral("  ")), qPrintable(block));
    }
};

// Widgets, fonts and a screen are needed here, so the main function has to create an application
// object.
QTEST_MAIN(TestHelpWindow)
#include "tst_help_window.moc"
