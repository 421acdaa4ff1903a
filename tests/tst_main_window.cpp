/*
 * Drives the main window the way a user would and compares what it shows: texts, colors, geometry,
 * keyboard focus and the prompts it raised. Most tests put .vtrl files in a test folder, open a
 * window on it through WindowOnLists, act on its child widgets and then read the results back.
 * Answers for input boxes and modal windows are queued in ScriptedServices before the click that
 * needs them, and the messages it recorded are read afterwards. The clipboard and the stored
 * window place outlive a single window, so the tests set or remove them to keep one from leaking
 * into the next.
 */
#include "file_faults.h"
#include "list_editor.h"
#include "main_fixture.h"
#include "mixer_dialog.h"

#include "file_services.h"
#include "line_shape.h"
#include "scripted_services.h"
#include "placement.h"
#include "help_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QClipboard>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QScopeGuard>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QScrollBar>

#include <cerrno>


namespace {

// Follows "Invalid color code: " and the lowered code in the message, hence the leading line
// break. tryColor compares the whole message, so a change of wording in the window has to be
// repeated here.
const QString invalidTail = QStringLiteral("\nIt must be 6 characters long \"rrggbb\"\nand each character 0-9 or a-f,\neg. \"0eff00\""
                                           "\nIt may also be #rrggbb, #rgb, rgb(), hsl(), hwb(), lab(), lch(), oklab(), "
                                           "oklch(), color() or a CSS color name.");

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data is not a
// test itself: it supplies the rows for the slot of the same name, which then runs once per row.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    // The window comes back where it was closed; a place off every screen is moved onto one.
    void windowKeepsItsPlaceAndSize()
    {
        // Folder and services stand outside the inner blocks because three windows in turn are
        // opened on them.
        TestFolder folder;
        ScriptedServices services;
        {
            // The block ends the first window's life before the second one is built, so the place
            // can reach the second only through the stored settings.
            const auto window = openMain(folder.files(), services);
            window->setGeometry(40, 50, 900, 700);
            window->close();
        }
        {
            MainWindow again(folder.files(), services);
            again.start();
            again.show();
            // Size and position are compared only once the window system has shown the window;
            // before that the place asked for need not be the place it has.
            QVERIFY(QTest::qWaitForWindowExposed(&again));
            QCOMPARE(again.size(), QSize(900, 700));
            QCOMPARE(again.geometry().topLeft(), QPoint(40, 50));
            // The window is closed at a place meant to lie off every screen, so that this is the
            // place the third window finds stored.
            again.move(20000, 20000);
            again.close();
        }
        MainWindow far(folder.files(), services);
        far.start();
        far.show();
        QVERIFY(QTest::qWaitForWindowExposed(&far));
        // Overlap is enough here: the frame, title bar included, has to touch the usable area of
        // its screen, not fit inside it.
        QVERIFY(far.screen()->availableGeometry().intersects(far.frameGeometry()));
        // Drops the stored place so that later windows open at their default size.
        // layoutOfTheControls, for one, expects 518 by 325 and not the 900 by 700 used above.
        QSettings(QStringLiteral("Vantrel"), QStringLiteral("Vantrel")).remove(QStringLiteral("window/geometry"));
    }

    // Runs before each test and each data row. The clipboard belongs to the whole process, so a
    // known text is put there first; finding "before" afterwards shows that the test copied
    // nothing.
    void init() { QGuiApplication::clipboard()->setText(QStringLiteral("before")); }

    // An empty folder is a normal start, not a failure: the counter says "Colors: 0", the defaults
    // c0ffc0 and 4 columns stand, and no prompt appears.
    void startsInAnEmptyFolder()
    {
        WindowOnLists on({});
        // The names are bound by reference to the members of on, so they are valid as long as on
        // lives. The other tests unpack the fixture in the same way.
        auto &[folder, files, services, window] = on;
        QCOMPARE(window->windowTitle(), QStringLiteral("Vantrel: Color for Html Files"));
        QCOMPARE(listed(window.get()), QStringList());
        QCOMPARE(counter(window.get()), QStringLiteral("Colors: 0"));
        QCOMPARE(child<QLabel>(window.get(), MainWindow::columnsLabelName)->text(), QStringLiteral("Columns:4"));
        QCOMPARE(child<QLineEdit>(window.get(), MainWindow::codeEditName)->text(), QStringLiteral("c0ffc0"));
        QCOMPARE(preview(window.get()), QColor(0xc0, 0xff, 0xc0));
        QCOMPARE(window->columns(), 4);
        QCOMPARE(child<SwatchGrid>(window.get(), MainWindow::swatchGridName)->isShown(0), false);
        QCOMPARE(services.prompts.size(), 0);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    }

    // Pins the default geometry and the starting state of the controls. Some places are given in
    // twips, 15 to a pixel, and others directly in pixels.
    void layoutOfTheControls()
    {
        WindowOnLists on({});
        auto &[folder, files, services, window] = on;
        QCOMPARE(window->size(), QSize(518, 325));
        QCOMPARE(child<QListWidget>(window.get(), MainWindow::listNamesName)->geometry().topLeft(), QPoint(0, 124));
        // In pixels this is x 0, y 39, width 73 and height 17: 585 / 15, 1095 / 15 and 255 / 15.
        QCOMPARE(child<QScrollBar>(window.get(), MainWindow::columnsBarName)->geometry(), Twips::rect(0, 585, 1095, 255));
        QCOMPARE(child<QPushButton>(window.get(), MainWindow::helpButtonName)->text(), QStringLiteral("&Help"));
        QCOMPARE(child<QCheckBox>(window.get(), MainWindow::clipCheckName)->isChecked(), false);
        QCOMPARE(child<QCheckBox>(window.get(), MainWindow::showCodesName)->isChecked(), true);
        QCOMPARE(child<QAbstractButton>(window.get(), MainWindow::modeLabelName)->text(), QStringLiteral("File"));
        QCOMPARE(child<QAbstractButton>(window.get(), MainWindow::modeActionLabelName)->text(), QStringLiteral("Edit"));
        QCOMPARE(child<QListWidget>(window.get(), MainWindow::stepListName)->isVisible(), false);
        QCOMPARE(child<QLineEdit>(window.get(), MainWindow::codeEditName)->parentWidget(), child<QFrame>(window.get(), MainWindow::previewStripName));
        // The preview strip reaches the right edge; the grid starts at the template's place.
        QCOMPARE(child<QFrame>(window.get(), MainWindow::previewStripName)->geometry().right(), window->width() - 1);
        // The same place as 1140 by 600 twips, the origin used for swatch 0 in the tests below:
        // 1140 / 15 = 76 and 600 / 15 = 40.
        QCOMPARE(child<SwatchGrid>(window.get(), MainWindow::swatchGridName)->pos(), QPoint(76, 40));
    }

    void readsTheFirstFileAtStartUp()
    {
        // The files are given as b, then a, to show that the order of the names decides which is
        // first. List a also brings CRLF line ends, a first line that is no color, a capital
        // "Col=" and an upper case code.
        WindowOnLists on({{QStringLiteral("b.vtrl"), "ff0000 red\n00ff00 green\n0000ff blue\nffffff\n"}, {QStringLiteral("a.vtrl"), "my list\r\nCol=2\r\n123456 first\r\nABCDEF second\r\n"}});
        auto &[folder, files, services, window] = on;
        QCOMPARE(listed(window.get()), QStringList({QStringLiteral("a"), QStringLiteral("b")}));
        QCOMPARE(selectedRow(window.get()), 0);
        QCOMPARE(window->listName(), QStringLiteral("a"));
        QCOMPARE(counter(window.get()), QStringLiteral("Colors: 2"));
        QCOMPARE(window->columns(), 2);
        // The column count of the file has to reach the window, the scroll bar and the label; the
        // three are checked apart because each could lag behind.
        QCOMPARE(child<QScrollBar>(window.get(), MainWindow::columnsBarName)->value(), 2);
        QCOMPARE(child<QLabel>(window.get(), MainWindow::columnsLabelName)->text(), QStringLiteral("Columns:2"));

        auto *grid = child<SwatchGrid>(window.get(), MainWindow::swatchGridName);
        // The code is lowered on reading, ABCDEF to abcdef, while the description stays as
        // written.
        QCOMPARE(grid->caption(1), QStringLiteral("abcdef second"));
        const QImage image = grabGrid(grid);
        QCOMPARE(shownColor(image, grid, 0), QColor(0x12, 0x34, 0x56));
        QCOMPARE(shownColor(image, grid, 1), QColor(0xab, 0xcd, 0xef));
        // Two columns side by side, each half of the grid area, swatch 0 at the template's place.
        const double areaWidth = Twips::fromPixels(window->width()) - 1140;
        // At the default 518 by 325 pixels the area is 518 * 15 - 1140 = 6630 twips wide, so each
        // column has 3315. Two swatches in two columns make one row, which takes the full height
        // of 325 * 15 - 600 = 4275.
        QCOMPARE(grid->place(0), QRectF(1140, 600, areaWidth / 2, Twips::fromPixels(window->height()) - 600));
        QCOMPARE(grid->place(1).left(), 1140 + areaWidth / 2);

        // Another file without a column line keeps the column count.
        clickFile(window.get(), 1);
        QCOMPARE(window->listName(), QStringLiteral("b"));
        QCOMPARE(counter(window.get()), QStringLiteral("Colors: 4"));
        QCOMPARE(window->columns(), 2);
        // The first image is a copy of the old pixels, so the grid has to be grabbed again after
        // the other list is chosen.
        const QImage second = grabGrid(grid);
        QCOMPARE(shownColor(second, grid, 0), QColor(Qt::red));
        QCOMPARE(shownColor(second, grid, 1), QColor(Qt::green));
        QCOMPARE(shownColor(second, grid, 2), QColor(Qt::blue));
        // Swatches run down a column before the next one starts. Four in two columns make two
        // rows, so swatch 2 is the top of the second column.
        QCOMPARE(grid->place(2).left(), 1140 + areaWidth / 2);
        QCOMPARE(services.prompts.size(), 0);
    }

    // Where no swatch stands the window's own color shows, not the swatches of the list before.
    void noSwatchLeavesTheWindowColor()
    {
        // List a fills its 4 columns of 2 rows completely with red. List b leaves gaps in the same
        // grid and list c has no color at all, so red or blue left over from the list before would
        // show.
        WindowOnLists on({{QStringLiteral("a.vtrl"), "col=4\n" + QByteArray("ff0000\n").repeated(8)}, {QStringLiteral("b.vtrl"), "col=4\n" + QByteArray("0000ff\n").repeated(5)}, {QStringLiteral("c.vtrl"), "no colors\n"}});
        auto &[folder, files, services, window] = on;
        auto *grid = child<SwatchGrid>(window.get(), MainWindow::swatchGridName);
        // Takes a point in the grid's coordinates and reads the pixel from the window, so that
        // what lies behind an empty cell is seen as well.
        const auto onScreen = [&](QPoint inGrid) { return shownPixel(window.get(), grid->mapTo(window.get(), inGrid)); };
        const QColor windowColor = window->palette().color(QPalette::Window);
        // Painting happens in the event loop, so the first check after each change of list
        // retries; the checks after it can compare at once.
        QTRY_COMPARE(onScreen(swatchCentre(grid, 7)), QColor(Qt::red));

        // Five in four columns take three of two rows each: the fourth column and the cell below
        // the fifth swatch are empty.
        clickFile(window.get(), QStringLiteral("b"));
        // Swatch 4 is the top of the third column, since 0 and 1 fill the first and 2 and 3 the
        // second. One cell width to the right is the empty fourth column, one cell height down the
        // empty second row. Both points were red under list a, as swatches 6 and 5.
        const QPoint fourthColumn = swatchCentre(grid, 4) + QPoint(swatchCellRect(grid, 4).width(), 0);
        const QPoint belowFifth = swatchCentre(grid, 4) + QPoint(0, swatchCellRect(grid, 4).height());
        QTRY_COMPARE(onScreen(swatchCentre(grid, 4)), QColor(Qt::blue));
        QCOMPARE(onScreen(fourthColumn), windowColor);
        QCOMPARE(onScreen(belowFifth), windowColor);

        clickFile(window.get(), QStringLiteral("c"));
        QTRY_COMPARE(onScreen(swatchCentre(grid, 0) + QPoint(0, 1)), windowColor);
        QCOMPARE(onScreen(belowFifth), windowColor);
    }

    // The blank between code and description belongs to the description part. With codes hidden
    // "0eff00 green" therefore becomes " green", and an entry without a description still ends in
    // a blank when descriptions are on, as in "c0ffc0 ".
    void captions_data()
    {
        QTest::addColumn<bool>("code");
        QTest::addColumn<bool>("descr");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("both") << true << true << QStringList{QStringLiteral("0eff00 green"), QStringLiteral("c0ffc0 ")};
        QTest::newRow("code only") << true << false << QStringList{QStringLiteral("0eff00"), QStringLiteral("c0ffc0")};
        QTest::newRow("description only") << false << true << QStringList{QStringLiteral(" green"), QStringLiteral(" ")};
        QTest::newRow("neither") << false << false << QStringList{QStringLiteral(""), QStringLiteral("")};
    }

    void captions()
    {
        QFETCH(bool, code);
        QFETCH(bool, descr);
        QFETCH(QStringList, captions);
        WindowOnLists on({{QStringLiteral("a.vtrl"), "0eff00 green\nc0ffc0\n"}});
        auto &[folder, files, services, window] = on;
        auto *showCodes = child<QCheckBox>(window.get(), MainWindow::showCodesName);
        auto *showDescriptions = child<QCheckBox>(window.get(), MainWindow::showDescriptionsName);
        // A click toggles, so a box is clicked only when it is not yet in the wanted state. Codes
        // are shown from the start.
        if (showCodes->isChecked() != code)
            clickCentre(showCodes);
        if (showDescriptions->isChecked() != descr)
            clickCentre(showDescriptions);
        // Confirms that the clicks landed; otherwise a missed click would look like a wrong
        // caption below.
        QCOMPARE(showCodes->isChecked(), code);
        QCOMPARE(showDescriptions->isChecked(), descr);
        auto *grid = child<SwatchGrid>(window.get(), MainWindow::swatchGridName);
        QCOMPARE(QStringList({grid->caption(0), grid->caption(1)}), captions);
    }

    // The list shown is looked for by its exact name; a name in another letter case is not it.
    void currentListIsFoundByItsExactName()
    {
        WindowOnLists on({{QStringLiteral("Blue.vtrl"), "0000ff\n"}, {QStringLiteral("A.vtrl"), "aaaaaa\n"}, {QStringLiteral("c.vtrl"), "cccccc\ncccccc\n"}});
        auto &[folder, files, services, window] = on;
        QCOMPARE(listed(window.get()), QStringList({QStringLiteral("A"), QStringLiteral("Blue"), QStringLiteral("c")}));
        QCOMPARE(window->listName(), QStringLiteral("A"));

        // The answer for the name the editor asks for. It differs from the existing list "Blue" in
        // letter case alone, so a search that ignored case would move the selection to row 1.
        services.inputs.enqueue(QStringLiteral("blue"));
        // Queued before the click, because the click opens the editor as a modal window and this
        // runs while it is open. The cancel at the end closes the editor and lets the click
        // return.
        services.modalActions.enqueue([](QDialog &editor) {
            child<QAction>(&editor, ListEditor::newActionName)->trigger();
            child<QAction>(&editor, ListEditor::cancelActionName)->trigger();
        });
        clickCentre(child<QAbstractButton>(window.get(), MainWindow::modeActionLabelName));
        QCOMPARE(window->listName(), QStringLiteral("A"));
        QCOMPARE(selectedRow(window.get()), 0);

        clickFile(window.get(), 2);
        // Filling the names again has to find the current list and select it anew. List c has two
        // colors and the others one each, so the table count below tells that c is still the one
        // loaded.
        window->refillListNames();
        QCOMPARE(selectedRow(window.get()), 2);
        QCOMPARE(window->table().count(), 2);
    }

    // A name longer than the list is wide keeps its start and its end, an ellipsis between; its
    // tooltip gives it whole.
    void longListNamesAreElidedInTheMiddle()
    {
        const QString name = QStringLiteral("brand-colors-of-the-spring-campaign-final-version");
        WindowOnLists on({{name + QStringLiteral(".vtrl"), "0000ff\n"}});
        auto &[folder, files, services, window] = on;
        auto *names = child<QListWidget>(window.get(), MainWindow::listNamesName);
        QCOMPARE(names->item(0)->toolTip(), name);
        // A precondition of the test: if the name fitted into the list, nothing would need eliding
        // and the checks around this one would prove little.
        QVERIFY(QFontMetrics(names->font()).horizontalAdvance(name) > names->viewport()->width());
        QCOMPARE(names->textElideMode(), Qt::ElideMiddle);
        // The name is elided in the list's width, not scrolled to.
        QVERIFY(!names->horizontalScrollBar()->isVisible());
    }

    void emptiedFolderEmptiesTheTable()
    {
        WindowOnLists on({{QStringLiteral("a.vtrl"), "aaaaaa\n"}});
        auto &[folder, files, services, window] = on;
        QCOMPARE(counter(window.get()), QStringLiteral("Colors: 1"));
        QVERIFY(QFile::remove(folder.path() + QStringLiteral("/a.vtrl")));
        // The refill is asked for directly, so the test does not depend on when a change of the
        // folder is noticed. With no list left to select, the table and the swatches of the
        // deleted one have to go too.
        window->refillListNames();
        QCOMPARE(counter(window.get()), QStringLiteral("Colors: 0"));
        QCOMPARE(window->table().count(), 0);
        QCOMPARE(child<SwatchGrid>(window.get(), MainWindow::swatchGridName)->isShown(0), false);
    }

    // Blanks are not trimmed: " ff00a" and "ff00a " have six characters and still fail because of
    // the blank. Upper case is accepted, so "XYZ" fails for its letters and its length, and serves
    // to show that the message gives the code lowered.
    void tryColor_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("valid");
        QTest::newRow("valid") << "0eff00" << true;
        QTest::newRow("upper case") << "FF00AA" << true;
        QTest::newRow("5 characters") << "ff00a" << false;
        QTest::newRow("7 characters") << "ff00aa0" << false;
        QTest::newRow("leading blank") << " ff00a" << false;
        QTest::newRow("trailing blank") << "ff00a " << false;
        QTest::newRow("beyond f") << "ff00ag" << false;
        QTest::newRow("upper case invalid") << "XYZ" << false;
        QTest::newRow("empty") << "" << false;
    }

    void tryColor()
    {
        QFETCH(QString, typed);
        QFETCH(bool, valid);
        WindowOnLists on({});
        auto &[folder, files, services, window] = on;
        auto *codeEdit = child<QLineEdit>(window.get(), MainWindow::codeEditName);
        auto *clipCheck = child<QCheckBox>(window.get(), MainWindow::clipCheckName);
        clipCheck->setChecked(true); // set without a click: the clipboard is not touched
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));

        codeEdit->setText(typed);
        QTest::mouseClick(child<QPushButton>(window.get(), MainWindow::tryButtonName), Qt::LeftButton);
        // The box keeps what was typed, while the clipboard and the message get the lowered text.
        // FF00AA stays in the box and ff00aa is copied.
        const QString lowered = typed.toLower();
        QCOMPARE(codeEdit->text(), typed);
        if (valid) {
            QCOMPARE(preview(window.get()), QColor(u'#' + lowered));
            QCOMPARE(QGuiApplication::clipboard()->text(), lowered);
            QCOMPARE(services.prompts.size(), 0);
        } else {
            // A rejected code changes nothing: the preview keeps its starting color and the
            // clipboard its text, although copying is switched on.
            QCOMPARE(preview(window.get()), QColor(0xc0, 0xff, 0xc0));
            QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
            QCOMPARE(services.messages(), QStringList(QStringLiteral("Invalid color code: ") + lowered + invalidTail));
            QCOMPARE(services.prompts.at(0).messageKind, Services::Information);
            QCOMPARE(services.prompts.at(0).title, QStringLiteral("Vantrel"));
        }
    }

    // The preview colors the frame around the code box, not the box itself.
    void codeBoxKeepsItsOwnColor()
    {
        WindowOnLists on({});
        auto &[folder, files, services, window] = on;
        auto *codeEdit = child<QLineEdit>(window.get(), MainWindow::codeEditName);
        codeEdit->setText(QStringLiteral("ff0000"));
        QTest::mouseClick(child<QPushButton>(window.get(), MainWindow::tryButtonName), Qt::LeftButton);
        QCOMPARE(preview(window.get()), QColor(Qt::red));
        // Only the box is rendered. The sample is taken 4 pixels from its right end at half
        // height, to hit the background and not the border or the letters.
        const QImage box = codeEdit->grab().toImage();
        const QColor inside = box.pixelColor(box.width() - 4, box.height() / 2);
        // Asks for the application's palette for this kind of widget, not the box's own palette.
        // Had the preview tinted the box's palette, comparing with that one would still succeed.
        QCOMPARE(inside, QApplication::palette(codeEdit).color(QPalette::Base));
    }

    void enterInTheCodeBoxTries()
    {
        WindowOnLists on({});
        auto &[folder, files, services, window] = on;
        auto *codeEdit = child<QLineEdit>(window.get(), MainWindow::codeEditName);
        // The box starts out holding c0ffc0, and the typed keys would be added to that text.
        codeEdit->clear();
        QTest::keyClicks(codeEdit, QStringLiteral("FF00AA"));
        QTest::keyClick(codeEdit, Qt::Key_Return);
        QCOMPARE(preview(window.get()), QColor(0xff, 0x00, 0xaa));
        QCOMPARE(codeEdit->text(), QStringLiteral("FF00AA"));
        // Takes FF00AA down to the five characters FF00A, so the next key tries an invalid code.
        // Return and the keypad's Enter are separate keys, and both have to try.
        QTest::keyClick(codeEdit, Qt::Key_Backspace);
        QTest::keyClick(codeEdit, Qt::Key_Enter);
        QCOMPARE(services.messages().size(), 1);
        QVERIFY(services.messages().at(0).startsWith(QStringLiteral("Invalid color code: ff00a\n")));
    }

    void clipCopiesWhenChecked()
    {
        WindowOnLists on({});
        auto &[folder, files, services, window] = on;
        auto *codeEdit = child<QLineEdit>(window.get(), MainWindow::codeEditName);
        auto *clipCheck = child<QCheckBox>(window.get(), MainWindow::clipCheckName);
        // Checking the box copies the text as it is, lowered but not checked for being a color:
        // XYZ arrives as xyz and no message appears.
        codeEdit->setText(QStringLiteral("XYZ"));
        clickCentre(clipCheck);
        QVERIFY(clipCheck->isChecked());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("xyz"));
        // A different text is put on the clipboard so that a copy made by unchecking the box would
        // be noticed.
        QGuiApplication::clipboard()->setText(QStringLiteral("other"));
        clickCentre(clipCheck);
        QVERIFY(!clipCheck->isChecked());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("other"));
        QCOMPARE(services.prompts.size(), 0);
    }

    void clickOnASwatch()
    {
        WindowOnLists on({{QStringLiteral("a.vtrl"), "111111 one\n0EFF00 two\n333333\n"}});
        auto &[folder, files, services, window] = on;
        // A widget has the keyboard focus only in an active window, and the check that the click
        // moves the focus to the code box depends on it.
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        auto *showCodes = child<QCheckBox>(window.get(), MainWindow::showCodesName);
        // The captions now lack the codes, yet a click has to deliver the code from the table:
        // 0eff00, lowered from the file's 0EFF00.
        clickCentre(showCodes); // codes hidden
        auto *clipCheck = child<QCheckBox>(window.get(), MainWindow::clipCheckName);
        // Checking the box already copies the code box's c0ffc0, so finding 0eff00 on the
        // clipboard later shows that the click on the swatch copied too.
        clickCentre(clipCheck);

        auto *grid = child<SwatchGrid>(window.get(), MainWindow::swatchGridName);
        QTest::mouseClick(grid, Qt::LeftButton, {}, swatchCentre(grid, 1));
        auto *codeEdit = child<QLineEdit>(window.get(), MainWindow::codeEditName);
        QCOMPARE(codeEdit->text(), QStringLiteral("0eff00"));
        QCOMPARE(preview(window.get()), QColor(0x0e, 0xff, 0x00));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("0eff00"));
        QTRY_VERIFY(codeEdit->hasFocus());

        // Below the last swatch of a column there is nothing to click.
        QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(grid->width() - 2, grid->height() - 2));
        // Three swatches in four columns make one row, so the bottom right corner lies in the
        // empty fourth column. The code of the swatch clicked before has to stay.
        QCOMPARE(codeEdit->text(), QStringLiteral("0eff00"));
    }

    void dragShowsTheCountAndLaysOutOnRelease()
    {
        WindowOnLists on({{QStringLiteral("a.vtrl"), QByteArray("abcdef\n").repeated(40)}});
        auto &[folder, files, services, window] = on;
        auto *columnsBar = child<QScrollBar>(window.get(), MainWindow::columnsBarName);
        auto *grid = child<SwatchGrid>(window.get(), MainWindow::swatchGridName);
        // Marks the slider as held, so the new position counts as a drag. The label follows at
        // once to show where a release would lead, while the column count and the layout stay at
        // 4.
        columnsBar->setSliderDown(true);
        columnsBar->setSliderPosition(12);
        QCOMPARE(child<QLabel>(window.get(), MainWindow::columnsLabelName)->text(), QStringLiteral("Columns:12"));
        QCOMPARE(window->columns(), 4);
        QCOMPARE(grid->layout().columns, 4);
        columnsBar->setSliderDown(false);
        QCOMPARE(window->columns(), 12);
        QCOMPARE(grid->layout().columns, 12);
        // 40 swatches in 12 columns need 40 / 12 rows, rounded up to 4.
        QCOMPARE(grid->layout().rows, 4);
        // Arrows step by 1, the trough by 4.
        columnsBar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        // From the 12 left by the drag one single step gives 13, and the page step after it 17.
        QCOMPARE(window->columns(), 13);
        columnsBar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QCOMPARE(window->columns(), 17);
        QCOMPARE(child<QLabel>(window.get(), MainWindow::columnsLabelName)->text(), QStringLiteral("Columns:17"));
    }

    void resizeRule()
    {
        WindowOnLists on({{QStringLiteral("a.vtrl"), "abcdef\n123456\n"}});
        auto &[folder, files, services, window] = on;
        auto *previewStrip = child<QFrame>(window.get(), MainWindow::previewStripName);
        auto *listNames = child<QListWidget>(window.get(), MainWindow::listNamesName);
        auto *grid = child<SwatchGrid>(window.get(), MainWindow::swatchGridName);

        window->resize(800, 600);
        QTRY_COMPARE(previewStrip->width(), 800 - 76);
        QCOMPARE(listNames->height(), 600 - 124);
        QCOMPARE(child<LineShape>(window.get(), MainWindow::verticalRuleName)->y2(), 600.0 * 15);
        QCOMPARE(child<LineShape>(window.get(), MainWindow::horizontalRuleName)->x2(), 800.0 * 15);
        // In twips: 800 * 15 - 1140 = 10860, a quarter of which is 2715. Two swatches in four
        // columns need one row, so the height is all that remains below the grid's top, 9000 - 600
        // = 8400.
        QCOMPARE(grid->layout().width, (800 * 15 - 1140) / 4.0);
        QCOMPARE(grid->layout().height, 600.0 * 15 - 600);

        // Too small: the strip, the list and the swatches keep their last size; the lines follow.
        window->resize(60, 100);
        // Waits on the line because it does change at this size; a wait on the strip would succeed
        // at once with its old value. At 60 by 100 the strip would be 60 - 76 pixels wide and the
        // list 100 - 124 high, both below zero, which is why they keep their size.
        QTRY_COMPARE(child<LineShape>(window.get(), MainWindow::verticalRuleName)->y2(), 100.0 * 15);
        QCOMPARE(child<LineShape>(window.get(), MainWindow::horizontalRuleName)->x2(), 60.0 * 15);
        QCOMPARE(previewStrip->width(), 800 - 76);
        QCOMPARE(listNames->height(), 600 - 124);
        QCOMPARE(grid->layout().width, (800 * 15 - 1140) / 4.0);
    }

    void columnLineAlreadyShownLaysOutOnce()
    {
        // The file asks for the column count the bar already has. A slider reports only a value
        // that differs from its last one, so the swatches have to be laid out without waiting for
        // that signal.
        WindowOnLists on({{QStringLiteral("a.vtrl"), "col=4\nabcdef\n"}});
        auto &[folder, files, services, window] = on;
        QCOMPARE(window->columns(), 4);
        QCOMPARE(counter(window.get()), QStringLiteral("Colors: 1"));
        QCOMPARE(child<SwatchGrid>(window.get(), MainWindow::swatchGridName)->isShown(0), true);
    }

    void badFilesGiveAClearAnswer_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("count");
        QTest::newRow("empty") << QByteArray() << "Colors: 0";
        QTest::newRow("comments only") << QByteArray("# my colors\n\nnone yet\n") << "Colors: 0";
        // A line of asterisks ends the list, so the valid code after it does not count.
        QTest::newRow("end line first") << QByteArray("****\nabcdef\n") << "Colors: 0";
        // The length is passed because the bytes contain NULs, at which a plain C string would
        // end. The literal is split after \x7f, since the E that follows would otherwise be read
        // as part of the hex escape.
        QTest::newRow("binary") << QByteArray("\x7f" "ELF\x02\x01\x01\0\0\0\0\xff\xfe\n\x01\x02", 16) << "Colors: 0";
        QTest::newRow("NUL bytes") << QByteArray(4096, '\0') << "Colors: 0";
        // A lone CR ends a line as well; otherwise both codes would stand on a single line and
        // count at most once.
        QTest::newRow("CR only") << QByteArray("abcdef\r123456\r") << "Colors: 2";
        // The byte order mark must not become part of the first line, or ff0000 would no longer be
        // recognized and the count would be 1.
        QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbf" "ff0000 red\n00ff00 g\n") << "Colors: 2";
        // The bad byte in the description does not cost the entry its color; the line holding only
        // a broken byte is no color.
        QTest::newRow("invalid UTF-8") << QByteArray("abcdef gr\xfcn\n\xc3\n") << "Colors: 1";
        QTest::newRow("10 MB line") << QByteArray("abcdef ") + QByteArray(10 << 20, 'x') << "Colors: 1";
    }

    void badFilesGiveAClearAnswer()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, count);
        WindowOnLists on({{QStringLiteral("a.vtrl"), bytes}});
        auto &[folder, files, services, window] = on;
        QCOMPARE(counter(window.get()), count);
        QCOMPARE(services.prompts.size(), 0);
    }

    // More colors than can be shown: the counter stops at 32768, and a message says so, once.
    void cutListSaysSoOnce()
    {
        // The one color after the end line is not part of the total: the message has to say
        // 100000, not 100001.
        WindowOnLists on({{QStringLiteral("a.vtrl"), QByteArray("0eff00 green\n").repeated(100000) + "****\nabcdef\n"}, {QStringLiteral("b.vtrl"), "abcdef\n"}});
        auto &[folder, files, services, window] = on;
        QCOMPARE(counter(window.get()), QStringLiteral("Colors: 32768"));
        QCOMPARE(services.messages(),
                 QStringList{QStringLiteral("\"a\" has 100000 colors: only the first 32768 can be shown.")});
        QCOMPARE(services.prompts.first().messageKind, Services::Information);
        // Leaving the list and coming back shows it cut again, but the message was already given
        // and must not be repeated.
        clickFile(window.get(), 1);
        clickFile(window.get(), 0);
        QCOMPARE(counter(window.get()), QStringLiteral("Colors: 32768"));
        QCOMPARE(services.messages().size(), 1);
    }

    void unreadableFileShowsItsMessageOnce()
    {
        // The failure is injected for this one name, so the test does not rely on file
        // permissions, which a privileged user may bypass.
        WindowOnLists on({{QStringLiteral("a.vtrl"), "aaaaaa\n"}, {QStringLiteral("locked.vtrl"), "bbbbbb\n"}}, WindowOnLists::Fault{QStringLiteral("locked.vtrl"), InjectedFaults::Read::OpenFails, EACCES});
        auto &[folder, files, services, window] = on;
        QCOMPARE(counter(window.get()), QStringLiteral("Colors: 1"));

        clickFile(window.get(), 1);
        QCOMPARE(services.messages(), QStringList(expectedFailure(folder.path(), EACCES, QStringLiteral("\"locked.vtrl\""))));
        QCOMPARE(services.prompts.at(0).messageKind, Services::Warning);
        QCOMPARE(files.opens, 2); // the failed click, and the reselection that stops the chain
        // A failed read leaves the table as it was. The window then goes back to list a, so that
        // names, table and counter agree again.
        QCOMPARE(window->table().code(0), QStringLiteral("aaaaaa"));
        QCOMPARE(counter(window.get()), QStringLiteral("Colors: 1"));
        // The list selected is the list shown.
        QCOMPARE(child<QListWidget>(window.get(), MainWindow::listNamesName)->selectedItems().value(0)->text(), QStringLiteral("a"));
        QCOMPARE(window->listName(), QStringLiteral("a"));
    }

    void vanishedFileDropsOutOfTheList()
    {
        WindowOnLists on({{QStringLiteral("a.vtrl"), "aaaaaa\n"}, {QStringLiteral("b.vtrl"), "bbbbbb\nbbbbbb\n"}});
        auto &[folder, files, services, window] = on;
        // The file goes while its name is still in the list, so the click lands on a row with
        // nothing behind it.
        QVERIFY(QFile::remove(folder.path() + QStringLiteral("/b.vtrl")));
        clickFile(window.get(), 1);
        QCOMPARE(services.messages().size(), 1);
        QVERIFY(services.messages().at(0).contains(QStringLiteral("\n\"b.vtrl\"\nin: ")));
        QCOMPARE(listed(window.get()), QStringList({QStringLiteral("a")}));
        QCOMPARE(window->listName(), QStringLiteral("a"));
        // List b had two colors, so a count of 1 shows that a is the list loaded and not a
        // remainder of b.
        QCOMPARE(counter(window.get()), QStringLiteral("Colors: 1"));
    }

    void setMixesTheCodeBoxColor_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("action"); // what the user does in the mixer
        QTest::addColumn<QString>("back");   // the code box afterwards
        QTest::newRow("green to 255, Exit") << "0000ff" << "green 255, exit" << "00ffff";
        QTest::newRow("Cancel keeps the code") << "123456" << "green 255, cancel" << "123456";
        QTest::newRow("close box hands back") << "123456" << "close" << "123456";
        QTest::newRow("upper case starts from the default") << "C0FFC0" << "exit" << "c0ffc0";
        // An invalid code does not survive the mixer even on Cancel: the box gets the default
        // c0ffc0 in its place.
        QTest::newRow("invalid, cancelled: the default") << "xyz" << "cancel" << "c0ffc0";
    }

    void setMixesTheCodeBoxColor()
    {
        QFETCH(QString, typed);
        QFETCH(QString, action);
        QFETCH(QString, back);
        WindowOnLists on({});
        auto &[folder, files, services, window] = on;
        auto *codeEdit = child<QLineEdit>(window.get(), MainWindow::codeEditName);
        codeEdit->setText(typed);
        // Runs while the mixer is open, inside the click further down. A check that fails in here
        // returns from this function only, not from the test.
        services.modalActions.enqueue([&](QDialog &mixer) {
            QCOMPARE(mixer.windowTitle(), QStringLiteral("VantrelMix: Mix Your Own Colors"));
            QVERIFY(mixer.isModal());
            if (action.startsWith(QStringLiteral("green 255")))
                child<QScrollBar>(&mixer, "componentBar1")->setValue(255);
            // The action text is read from both ends: "green 255, exit" first moves the bar and
            // then presses Exit. Cancelling is done with Escape, and "close" closes the window
            // itself.
            if (action.endsWith(QStringLiteral("exit")))
                QTest::mouseClick(child<QPushButton>(&mixer, MixerDialog::exitButtonName), Qt::LeftButton);
            else if (action.endsWith(QStringLiteral("cancel")))
                QTest::keyClick(&mixer, Qt::Key_Escape);
            else
                mixer.close();
            QVERIFY(!mixer.isVisible());
        });
        QTest::mouseClick(child<QPushButton>(window.get(), MainWindow::setButtonName), Qt::LeftButton);
        QCOMPARE(services.modalsShown, 1);
        QCOMPARE(codeEdit->text(), back);
        // Setting the text of the box does not try it, so the preview still shows c0ffc0 when the
        // mixer opens. Afterwards it has to match the box in every row, the cancelled ones
        // included.
        QCOMPARE(preview(window.get()), QColor(u'#' + back));
        QCOMPARE(services.messages(), QStringList());
    }

    void keyboardReachesEveryControl()
    {
        WindowOnLists on({{QStringLiteral("a.vtrl"), "abcdef\n"}});
        auto &[folder, files, services, window] = on;
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // Help is the fixed starting point, so the 11 Tab presses visit the other controls in
        // order and stop at the Try button.
        child<QPushButton>(window.get(), MainWindow::helpButtonName)->setFocus();
        QStringList visited;
        for (int i = 0; i < 11; ++i) {
            // Each key is sent to the widget that has the focus at that moment, since the focus
            // moves on with each press.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QStringList expected;
        // This is the tab order itself. A control added to the window needs a place here and one
        // more round in the loop above.
        for (const char *name : {MainWindow::clipCheckName, MainWindow::columnsBarName, MainWindow::showCodesName, MainWindow::showDescriptionsName,
                                 MainWindow::modeLabelName, MainWindow::modeActionLabelName, MainWindow::listNamesName, MainWindow::swatchGridName,
                                 MainWindow::setButtonName, MainWindow::codeEditName, MainWindow::tryButtonName})
            expected << QString::fromLatin1(name);
        QCOMPARE(visited, expected);

        // The mode labels act on Space like buttons.
        auto *modeLabel = child<QAbstractButton>(window.get(), MainWindow::modeLabelName);
        modeLabel->setFocus();
        QTest::keyClick(modeLabel, Qt::Key_Space);
        QCOMPARE(modeLabel->text(), QStringLiteral("Auto"));
        QCOMPARE(child<QLineEdit>(window.get(), MainWindow::codeEditName)->accessibleName(), QStringLiteral("Color code"));
    }

    void keyboardInTheSwatches()
    {
        TestFolder folder;
        QByteArray list;
        // Each code repeats its own index, 000000 to 999999, so a color or a name tells directly
        // which swatch it came from.
        for (int i = 0; i < 10; ++i)
            list += QByteArray(6, char('0' + i)) + (i == 0 ? " zero\n" : "\n");
        folder.put(QStringLiteral("a.vtrl"), list); // 10 entries in 4 columns of 3 rows
        ScriptedServices services;
        const auto window = openMain(folder.files(), services);
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        auto *grid = child<SwatchGrid>(window.get(), MainWindow::swatchGridName);
        child<QListWidget>(window.get(), MainWindow::listNamesName)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), grid);
        // Reaching the grid by Tab puts the outline on the first swatch without a further key.
        QCOMPARE(grid->focusedSwatch(), 0);
        QCOMPARE(spoken(grid, grid->focusedSwatch()), QStringLiteral("000000 zero"));

        // The columns hold 0 to 2, 3 to 5, 6 to 8 and 9 alone. Right adds 3 and Down adds 1, but
        // neither leaves the grid: from 7 Right would be 10, which does not exist, and from 8 Down
        // stays at 8 although 9 exists, because 9 begins the next column.
        const QList<std::pair<Qt::Key, int>> moves = {
            {Qt::Key_Down, 1}, {Qt::Key_Right, 4}, {Qt::Key_Right, 7}, {Qt::Key_Right, 7}, // no swatch 10
            {Qt::Key_Down, 8}, {Qt::Key_Down, 8}, {Qt::Key_Left, 5}, {Qt::Key_Up, 4}, {Qt::Key_Up, 3},
            {Qt::Key_Up, 3}, {Qt::Key_End, 9}, {Qt::Key_Home, 0}, {Qt::Key_Left, 0}};
        for (const auto &[key, expected] : moves) {
            QTest::keyClick(grid, key);
            QCOMPARE(grid->focusedSwatch(), expected);
        }
        QTest::keyClick(grid, Qt::Key_End);
        QCOMPARE(spoken(grid, grid->focusedSwatch()), QStringLiteral("999999"));

        // The outline is drawn inside the outlined swatch only.
        const QImage image = grabGrid(grid);
        // The layout gives cells in the window's coordinates, so the grid's position is
        // subtracted. The image has device pixels, hence the factor. One pixel in from the corner
        // is where the outline runs.
        const auto corner = [&](int index) {
            const QPoint inside = grid->layout().cellPixels(index).topLeft() + QPoint(1, 1) - grid->pos();
            return image.pixelColor(inside * image.devicePixelRatio());
        };
        QCOMPARE(corner(9), QColor(Qt::black));
        // The neighbor keeps its own gray 888888 at the same spot, so the outline did not spill
        // over.
        QCOMPARE(corner(8), QColor(0x88, 0x88, 0x88));

        // Keys the swatches do not use go on to the window.
        QKeyEvent letter(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        // The event is built and sent by hand because a simulated key click does not tell whether
        // anyone accepted it. Left unaccepted, it can travel on to the parent widgets.
        QApplication::sendEvent(grid, &letter);
        QVERIFY(!letter.isAccepted());

        // Return acts on the outlined swatch like a click: its code goes to the code box and the
        // preview, and the focus follows.
        QTest::keyClick(grid, Qt::Key_Return);
        QCOMPARE(child<QLineEdit>(window.get(), MainWindow::codeEditName)->text(), QStringLiteral("999999"));
        QCOMPARE(preview(window.get()), QColor(0x99, 0x99, 0x99));
        QTRY_VERIFY(child<QLineEdit>(window.get(), MainWindow::codeEditName)->hasFocus());
    }

    // A screen reader walks the swatches as a table of cells: each shown swatch its own cell,
    // with its name, place and state; moving the outline moves the focus from cell to cell and
    // leaves the grid's own name as it is.
    void everySwatchIsAnAccessibleCell()
    {
        TestFolder folder;
        QByteArray list;
        for (int i = 0; i < 10; ++i)
            list += QByteArray(6, char('0' + i)) + (i == 4 ? " four\n" : "\n");
        folder.put(QStringLiteral("a.vtrl"), list); // 4 columns of 3 rows
        ScriptedServices services;
        const auto window = openMain(folder.files(), services);
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        auto *grid = child<SwatchGrid>(window.get(), MainWindow::swatchGridName);

        QAccessibleInterface *table = QAccessible::queryAccessibleInterface(grid);
        QCOMPARE(table->role(), QAccessible::Table);
        QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Swatches"));
        QCOMPARE(table->childCount(), 10);
        QCOMPARE(table->tableInterface()->rowCount(), 3);
        QCOMPARE(table->tableInterface()->columnCount(), 4);
        // Row 2 of column 3 would be swatch 3 * 3 + 2 = 11, and the list ends at 9. The table
        // still reports 3 rows and 4 columns, so its caller has to expect empty places.
        QCOMPARE(table->tableInterface()->cellAt(2, 3), nullptr); // no swatch 11

        // Row first, then column: swatch 1 * 3 + 1 = 4, the one with a description.
        QAccessibleInterface *four = table->tableInterface()->cellAt(1, 1);
        QVERIFY(four);
        QCOMPARE(four->role(), QAccessible::Cell);
        QCOMPARE(four->text(QAccessible::Name), QStringLiteral("444444 four"));
        QVERIFY(four->text(QAccessible::Description).startsWith(QStringLiteral("four\n444444\n")));
        QCOMPARE(four->tableCellInterface()->rowIndex(), 1);
        QCOMPARE(four->tableCellInterface()->columnIndex(), 1);
        QCOMPARE(four->parent(), table);
        QCOMPARE(table->indexOfChild(four), 4);
        // Accessible rectangles are in screen coordinates, so the cell's corner is mapped from the
        // grid to the screen. The lookup by point on the next line has to lead back to the same
        // cell.
        QCOMPARE(four->rect(), QRect(grid->mapToGlobal(grid->cellRect(4).topLeft()), grid->cellRect(4).size()));
        QCOMPARE(table->childAt(four->rect().center().x(), four->rect().center().y()), four);

        grid->setFocus();
        QTRY_VERIFY(grid->hasFocus());
        QCOMPARE(table->focusChild(), table->child(0));
        // Down goes from swatch 0 to 1 and Right adds the column height of 3, which ends on 4.
        QTest::keyClick(grid, Qt::Key_Down);
        QTest::keyClick(grid, Qt::Key_Right);
        QCOMPARE(table->focusChild(), four);
        QVERIFY(four->state().focused && four->state().selected);
        QVERIFY(!table->child(1)->state().focused && !table->child(1)->state().selected);
        QCOMPARE(table->tableInterface()->selectedCells(), QList<QAccessibleInterface *>{four});
        QCOMPARE(grid->accessibleName(), QStringLiteral("Swatches"));

        // A shorter list: the cells beyond it are no longer valid, the others say the new colors.
        folder.put(QStringLiteral("a.vtrl"), "123456 one\n");
        clickFile(window.get(), 0);
        QCOMPARE(table->childCount(), 1);
        // The pointer was taken while the list had ten entries. The interface of a cell that is
        // gone has to stay callable and answer that it is no longer valid, because a screen reader
        // may still hold it.
        QVERIFY(!four->isValid());
        QCOMPARE(table->child(0)->text(QAccessible::Name), QStringLiteral("123456 one"));
    }

    // "Wait..." is painted at once where a list takes a while to read, not for every small list
    // (a repaint then paints the rest of the window too).
    void waitIsPaintedForBigListsOnly()
    {
        // The big list has 40000 lines of 29 bytes, about 1.16 million bytes, against a single
        // line in the small one.
        WindowOnLists on({{QStringLiteral("a.vtrl"), "000000 small\n"}, {QStringLiteral("b.vtrl"), QByteArray("123456 a color of a big list\n").repeated(40000)}});
        auto &[folder, files, services, window] = on;
        // A window not yet exposed gets no paint events, and the filter below would record
        // nothing.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        auto *counterLabel = child<QLabel>(window.get(), MainWindow::countLabelName);
        // Notes the label's text at each of its paint events, since a text that was set and
        // replaced before any painting never reached the screen.
        struct PaintedTexts : QObject
        {
            QStringList texts;
            bool eventFilter(QObject *watched, QEvent *event) override
            {
                if (event->type() == QEvent::Paint)
                    texts << static_cast<QLabel *>(watched)->text();
                // The event is passed on, so the label still paints itself.
                return false;
            }
        } painted;
        counterLabel->installEventFilter(&painted);
        clickFile(window.get(), 1);
        // The first thing painted after the click has to be the waiting text. value(0) gives an
        // empty string when nothing was painted, which fails the comparison without reading past
        // the list.
        QCOMPARE(painted.texts.value(0), QStringLiteral("Wait..."));
        painted.texts.clear();
        clickFile(window.get(), 0);
        QVERIFY(!painted.texts.contains(QStringLiteral("Wait...")));
        QCOMPARE(counter(window.get()), QStringLiteral("Colors: 1"));
    }

    // Keys through the file list: each moves the selection at once, and the keys queued behind
    // one another cost one read, of the list they end on.
    void keysThroughTheListsReadOnce()
    {
        TestFolder folder;
        for (const char name : {'a', 'b', 'c', 'd', 'e'})
            folder.put(QString(QLatin1Char(name)) + QStringLiteral(".vtrl"), QByteArray(6, name) + "\n");
        // Notes the name of each file read and then reads it as usual, so the test sees which
        // lists were read and not merely how many.
        struct CountingReads : FileServices
        {
            using FileServices::FileServices;
            QStringList read;
            ReadResult readAll(const QString &path) override
            {
                read << QFileInfo(path).fileName();
                return FileServices::readAll(path);
            }
        } files(folder.path());
        ScriptedServices services;
        const auto window = openMain(files, services);
        QCOMPARE(codes(window.get()), QStringList{QStringLiteral("aaaaaa")});
        auto *names = child<QListWidget>(window.get(), MainWindow::listNamesName);
        names->setFocus();
        // Forgets the reads made while the window opened; from here on only those caused by the
        // keys count.
        files.read.clear();
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(names, Qt::Key_Down);
        // Three steps down from row 0. The selection has moved already, while the read may still
        // be waiting for the event loop.
        QCOMPARE(selectedRow(window.get()), 3);
        QTRY_COMPARE(codes(window.get()), QStringList{QStringLiteral("dddddd")});
        // Lists b and c were passed over and never read; only the one the keys ended on was.
        QCOMPARE(files.read, QStringList{QStringLiteral("d.vtrl")});
        QCOMPARE(counter(window.get()), QStringLiteral("Colors: 1"));
        // A click reads once the click is done.
        clickFile(window.get(), 4);
        QCOMPARE(codes(window.get()), QStringList{QStringLiteral("eeeeee")});
    }

    void helpButtonShowsTheHelpWindow()
    {
        WindowOnLists on({});
        auto &[folder, files, services, window] = on;
        // The help window exists, hidden, before the button is pressed. The guarded pointer turns
        // null if the window is deleted, so a later check cannot touch a dead object.
        QPointer<QWidget> help = window->helpWindow();
        QVERIFY(help);
        QVERIFY(!help->isVisible());
        QTest::mouseClick(child<QPushButton>(window.get(), MainWindow::helpButtonName), Qt::LeftButton);
        QVERIFY(help->isVisible());
        QCOMPARE(help->windowTitle(), QStringLiteral("Vantrel  2003-01-21"));
        QVERIFY(window->isEnabled()); // modeless: the main window stays usable
    }

    // The help window, still open, does not keep the program running.
    void closingTheMainWindowEndsTheProgram()
    {
        WindowOnLists on({});
        auto &[folder, files, services, window] = on;
        QTest::mouseClick(child<QPushButton>(window.get(), MainWindow::helpButtonName), Qt::LeftButton);
        QPointer<QWidget> help = window->helpWindow();
        QVERIFY(help && help->isVisible());

        // The program's end is the application's event loop ending: run one and close the window.
        // Both timers die with this function, so that neither fires into a later test.
        QTimer closing;
        closing.setSingleShot(true);
        // A timer of 0 ms fires as soon as the event loop runs, so the window is closed from
        // inside the loop that exec starts below.
        connect(&closing, &QTimer::timeout, window.get(), [&] { window->close(); });
        QTimer giveUp;
        giveUp.setSingleShot(true);
        // Should the loop not end by itself, this ends it after 5 seconds with status 1, so a
        // program that keeps running fails the status check and does not hang the tests.
        connect(&giveUp, &QTimer::timeout, qApp, [] { qApp->exit(1); });
        closing.start(0);
        giveUp.start(5000);
        const int status = QApplication::exec();
        QCOMPARE(status, 0);
        QVERIFY(!window->isVisible());
    }

    void danglingLinkFailsOnce()
    {
        TestFolder folder;
        // Creates a.vtrl as a link to "gone", which does not exist. The name is there to be
        // listed, but opening it fails with error 2, no such file.
        QVERIFY(QFile::link(folder.path() + QStringLiteral("/gone"), folder.path() + QStringLiteral("/a.vtrl")));
        ScriptedServices services;
        const auto window = openMain(folder.files(), services);
        QCOMPARE(services.messages().size(), 1);
        QVERIFY(services.messages().at(0).contains(QStringLiteral(" (2)\n\"a.vtrl\"\nin: ")));
        // Differs from the empty folder, where the counter says "Colors: 0": here a list was
        // found, its first read failed, and the counter keeps its empty text.
        QCOMPARE(counter(window.get()), QString()); // nothing was ever filled
        QCOMPARE(window->table().count(), 0);
    }
};

// Supplies main() with a QApplication, which the widgets need. The .moc file is included after it
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
