#include "color_code.h"
#include "list_editor.h"
#include "main_fixture.h"

#include "scripted_services.h"
#include "color_formats.h"
#include "color_vision.h"
#include "contrast.h"

#include <QAccessible>
#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTableWidget>
#include <QDrag>
#include <QPlainTextEdit>
#include <QUrl>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolTip>

namespace {

QString settingsFile()
{
    // Asked anew at each call, not kept in a constant, because initTestCase moves the config
    // location after the globals of this file are built.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Vantrel/Vantrel.conf");
}

const QString aquaMenu = QStringLiteral("Copy 00ffff|Copy #00ffff|Copy rgb(0, 255, 255)|Copy hsl(180, 100%, 50%)|"
                                        "Copy aqua|Copy cyan|More formats|"
                                        "More formats/Copy oklch(90.54% 0.15455 194.77)|"
                                        "More formats/Copy oklab(90.54% -0.14944 -0.0394)|"
                                        "More formats/Copy lab(90.67% -50.66 -14.96)|"
                                        "More formats/Copy lch(90.67% 52.82 196.45)|"
                                        "More formats/Copy hwb(180 0% 0%)|"
                                        "More formats/Copy color(display-p3 0.4584 0.9853 0.9925)|"
                                        "Copy as|Copy as/SCSS variable: $aqua: #00ffff;|Copy as/Flutter color: Color(0xFF00FFFF)|"
                                        "Copy as/Android color: <color name=\"aqua\">#FF00FFFF</color>|Copy as/-|Copy as/Edit Copy Formats...|"
                                        "-|Clip copies as|Clip copies as/c0ffc0|"
                                        "Clip copies as/#c0ffc0|Clip copies as/rgb(192, 255, 192)|"
                                        "Clip copies as/hsl(120, 100%, 88%)|Clip copies as/-|"
                                        "Clip copies as/oklch(94.17% 0.10527 144.68)|"
                                        "Clip copies as/oklab(94.17% -0.0859 0.06086)|"
                                        "Clip copies as/lab(94.57% -29.3 23.59)|"
                                        "Clip copies as/lch(94.57% 37.62 141.16)|"
                                        "Clip copies as/hwb(120 75.3% 0%)|"
                                        "Clip copies as/color(display-p3 0.8043 0.9931 0.7744)|"
                                        "Clip copies as/-|Clip copies as/Prefer the value as written|"
                                        "-|Contrast with the preview|"
                                        "-|Filter...|View|View/As in the file|View/By hue|View/By lightness|View/By chroma|"
                                        "View/-|View/Hide repeated colors|View/-|View/Keep swatches readable");

// Texts separated by "|".
QStringList split(const char16_t *texts)
{
    return QString::fromUtf16(texts).split(u'|');
}

QString clipboard()
{
    // Reads the clipboard of the whole application, which outlives windows and tests; a test that
    // wants to prove a copy first puts a marker text there.
    return QGuiApplication::clipboard()->text();
}

// Sends what a real right click causes: first the press and release, then the context menu event.
// QTest delivers only the mouse events, so without the second step no menu would open. With no
// choice queued, the menu is recorded in services.menus and nothing is chosen.
void rightClick(SwatchGrid *grid, int index)
{
    const QPoint at = swatchCentre(grid, index);
    QTest::mouseClick(grid, Qt::RightButton, {}, at);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, grid->mapToGlobal(at));
    QApplication::sendEvent(grid, &event);
}

// Chooses an item of the menu of a swatch, as the user does with the right button.
void choose(ScriptedServices &services, SwatchGrid *grid, int index, const QString &item)
{
    // The answer has to be queued before the click: sendEvent returns only after the grid has
    // handled the event, and by then the menu has already been answered.
    services.menuChoices.enqueue(item);
    rightClick(grid, index);
}

QLineEdit *codeBox(const MainWindow *window)
{
    return child<QLineEdit>(window, MainWindow::codeEditName);
}

} // namespace

class TestColorTools : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestFolder> m_folder;
    // One folder for the whole run, removed with the test object. Since the tests share it, a
    // setting written by one would reach the next if init and cleanup did not remove the file.
    QTemporaryDir m_config;

    // A main window on a list of aqua, a dark blue and a light grey.
    std::unique_ptr<MainWindow> openOnColors(Services &services)
    {
        // Replaces the folder of an earlier call, which deletes the old one. A test that opens a
        // second window must therefore destroy the first one before it calls this again.
        m_folder = std::make_unique<TestFolder>();
        // The tests count on this order: index 0 is aqua, 1 is navy and 2 is d3d3d3, which has no
        // name of its own in the list.
        m_folder->put(QStringLiteral("a.vtrl"), "00ffff aqua\n000080 navy\nd3d3d3\n");
        return openMain(m_folder->files(), services);
    }

private slots:
    // The settings of these tests live in a folder of their own, before anything reads them.
    void initTestCase()
    {
        // A failure here stops the run before any test, so nothing goes on to use a settings
        // folder that does not exist.
        QVERIFY(m_config.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
    }

    void init()
    {
        // Also clears what a run that broke off may have left, so the first window starts with the
        // defaults.
        QFile::remove(settingsFile());
        // A marker: as long as the clipboard still says "before", nothing was copied.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    }
    // Each test starts from the default settings.
    void cleanup()
    {
        // The locals of the test, its window among them, are already destroyed when cleanup runs,
        // so the folder can go now.
        m_folder.reset();
        QFile::remove(settingsFile());
    }

    // A right click opens the menu and is not a Click: nothing is previewed, the focus stays.
    void rightClickOpensTheMenuOnly()
    {
        ScriptedServices services;
        const auto window = openOnColors(services);
        auto *grid = child<SwatchGrid>(window.get(), MainWindow::swatchGridName);
        // The focus is put on the grid so that a right click that wrongly moved it to the code
        // box, as a left click does, would show below.
        grid->setFocus();
        rightClick(grid, 0);
        QCOMPARE(services.menus.size(), 1);
        QCOMPARE(services.menus.first().items.join(u'|'), aquaMenu);
        // The checked items are the two defaults: copies as six plain digits, and the order of the
        // file.
        QCOMPARE(services.menus.first().checked, (QStringList{QStringLiteral("Clip copies as/c0ffc0"), QStringLiteral("View/As in the file")}));
        // c0ffc0 is the color a new window previews, so seeing it here means that aqua was not
        // previewed.
        QCOMPARE(preview(window.get()), QColor(0xc0, 0xff, 0xc0));
        QCOMPARE(codeBox(window.get())->text(), QStringLiteral("c0ffc0"));
        QVERIFY(!codeBox(window.get())->hasFocus());
        QCOMPARE(clipboard(), QStringLiteral("before"));
        QCOMPARE(services.messages(), QStringList());
    }

    // A right click, on a swatch or on the empty grid, leaves the focus where it was, so that
    // the next keys still reach the code box.
    void rightClickLeavesTheFocus()
    {
        ScriptedServices services;
        const auto window = openOnColors(services);
        auto *grid = child<SwatchGrid>(window.get(), MainWindow::swatchGridName);
        codeBox(window.get())->setFocus();
        // Checked before the right click too: if the window never got the focus at all, the fault
        // shows here and not as a menu that took it away.
        QVERIFY(codeBox(window.get())->hasFocus());
        rightClick(grid, 0);
        QVERIFY(codeBox(window.get())->hasFocus());
        // Below the last swatch of the short list.
        QTest::mouseClick(grid, Qt::RightButton, {}, grid->rect().bottomRight() - QPoint(2, 2));
        QVERIFY(codeBox(window.get())->hasFocus());
    }

    // After a click on a swatch the code box has the focus with nothing selected: Ctrl+C copies
    // its color as Clip does; a selection is copied as it stands.
    void ctrlCInTheCodeBox()
    {
        ScriptedServices services;
        const auto window = openOnColors(services);
        auto *grid = child<SwatchGrid>(window.get(), MainWindow::swatchGridName);
        QTest::mouseClick(grid, Qt::LeftButton, {}, swatchCentre(grid, 0));
        QLineEdit *box = codeBox(window.get());
        QVERIFY(box->hasFocus());
        box->deselect();
        // The marker goes back in after the left click, so that the next check can only pass
        // through Ctrl+C.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard(), QStringLiteral("00ffff"));
        // The text is read as a color and copied in the Clip format, here the default: 1, 2 and 3
        // become 01, 02 and 03.
        box->setText(QStringLiteral("rgb(1, 2, 3)"));
        box->deselect();
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard(), QStringLiteral("010203"));
        // With the first three characters selected, the line edit's normal copy wins and the text
        // "rgb" is not read as a color.
        box->setSelection(0, 3);
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard(), QStringLiteral("rgb"));
    }

    void copyItems_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("copied");
        for (const QString &item : aquaMenu.split(u'|')) {
            if (item.startsWith(QStringLiteral("Copy ")) && !item.startsWith(QStringLiteral("Copy as")))
                QTest::newRow(qPrintable(item)) << item << item.mid(5);
            else if (item.startsWith(QStringLiteral("Copy as/")) && item.contains(QStringLiteral(": ")))
                QTest::newRow(qPrintable(item)) << item << item.section(QStringLiteral(": "), 1);
        }
    }

    void copyItems()
    {
        QFETCH(QString, item);
        QFETCH(QString, copied);
        ScriptedServices services;
        const auto window = openOnColors(services);
        choose(services, child<SwatchGrid>(window.get(), MainWindow::swatchGridName), 0, item);
        QCOMPARE(clipboard(), copied);
        // Copying from the menu leaves the preview alone, unlike a left click on the same swatch.
        QCOMPARE(preview(window.get()), QColor(0xc0, 0xff, 0xc0));
    }

    // Copy formats of the user's own: added in Edit Copy Formats..., kept for the next start, in
    // "Copy as" and "Clip copies as"; a pattern with a field that is none is refused by name.
    void ownCopyFormats()
    {
        ScriptedServices services;
        // The first time a field is misspelt: the dialog says which and stays; then it is mended.
        services.modalActions.enqueue([&services](QDialog &dialog) {
            auto *table = dialog.findChild<QTableWidget *>(QStringLiteral("copyFormats"));
            clickCentre(dialog.findChild<QPushButton *>(QStringLiteral("add")));
            QCOMPARE(table->rowCount(), 1);
            table->item(0, 0)->setText(QStringLiteral("Property"));
            table->item(0, 1)->setText(QStringLiteral("--{name}: #{colour};"));
            auto *ok = dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
            clickCentre(ok);
            QVERIFY(dialog.isVisible());
            QVERIFY(services.messages().last().startsWith(QStringLiteral("{colour} in \"Property\" is not a field. The fields are {hex}, {HEX}, ")));
            table->item(0, 1)->setText(QStringLiteral("--{name}: #{hex}; {{r={r}}}"));
            clickCentre(ok);
            QVERIFY(!dialog.isVisible());
        });
        {
            const auto window = openOnColors(services);
            choose(services, child<SwatchGrid>(window.get(), MainWindow::swatchGridName), 0, QStringLiteral("Copy as/Edit Copy Formats..."));
            QTRY_COMPARE(services.modalsShown, 1);
        }
        QVERIFY(contents(settingsFile()).contains("Property"));
        // The next start: the format is offered for the swatch, under its name, and Clip copies by it.
        const auto window = openOnColors(services);
        auto *grid = child<SwatchGrid>(window.get(), MainWindow::swatchGridName);
        choose(services, grid, 1, QStringLiteral("Copy as/Property: --navy: #000080; {r=0}"));
        QCOMPARE(clipboard(), QStringLiteral("--navy: #000080; {r=0}"));
        QVERIFY(services.menus.last().items.contains(QStringLiteral("Clip copies as/Property")));
        choose(services, grid, 0, QStringLiteral("Clip copies as/Property"));
        clickCentre(child<QCheckBox>(window.get(), MainWindow::clipCheckName));
        QTest::mouseClick(grid, Qt::LeftButton, {}, swatchCentre(grid, 1));
        QCOMPARE(clipboard(), QStringLiteral("--navy: #000080; {r=0}"));
        rightClick(grid, 1);
        QCOMPARE(services.menus.last().checked, (QStringList {QStringLiteral("Clip copies as/Property"), QStringLiteral("View/As in the file")}));
        // A code typed has no name of its own.
        codeBox(window.get())->setText(QStringLiteral("#c0ffc0"));
        QTest::keyClick(codeBox(window.get()), Qt::Key_Return);
        QCOMPARE(clipboard(), QStringLiteral("--color: #c0ffc0; {r=192}"));
        // A format chosen above them ends it.
        choose(services, grid, 0, QStringLiteral("Clip copies as/#c0ffc0"));
        QTest::mouseClick(grid, Qt::LeftButton, {}, swatchCentre(grid, 1));
        QCOMPARE(clipboard(), QStringLiteral("#000080"));
    }

    // The format chosen is what Clip copies, for a click, for Try and for Ctrl+C, and it is kept
    // for the next start, in the settings file under XDG_CONFIG_HOME.
    void clipCopiesTheChosenFormat_data()
    {
        // The columns are the menu label, navy written in that format, and the key stored in the
        // settings. For hsl, navy has channels 0, 0 and 128, so its lightness is 128 / 510, about
        // 25%; the label's c0ffc0 has (192 + 255) / 510, about 88%.
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("navy");
        QTest::addColumn<QString>("key");
        QTest::newRow("c0ffc0") << "c0ffc0" << "000080" << "hex";
        QTest::newRow("#c0ffc0") << "#c0ffc0" << "#000080" << "hash-hex";
        QTest::newRow("rgb") << "rgb(192, 255, 192)" << "rgb(0, 0, 128)" << "rgb";
        QTest::newRow("hsl") << "hsl(120, 100%, 88%)" << "hsl(240, 100%, 25%)" << "hsl";
    }

    void clipCopiesTheChosenFormat()
    {
        QFETCH(QString, format);
        QFETCH(QString, navy);
        QFETCH(QString, key);
        ScriptedServices services;
        {
            const auto window = openOnColors(services);
            choose(services, child<SwatchGrid>(window.get(), MainWindow::swatchGridName), 0, QStringLiteral("Clip copies as/") + format);
        }
        const QString file = settingsFile();
        QVERIFY(!qEnvironmentVariable("XDG_CONFIG_HOME").isEmpty());
        QVERIFY(file.startsWith(qEnvironmentVariable("XDG_CONFIG_HOME") + u'/'));
        // The default needs no setting of its own.
        if (key != QStringLiteral("hex"))
            QVERIFY(contents(file).contains("format=" + key.toLatin1()));

        // The next start.
        const auto window = openOnColors(services);
        QCOMPARE(window->clipFormat(), *ColorFormats::formatOfKey(key));
        auto *grid = child<SwatchGrid>(window.get(), MainWindow::swatchGridName);
        rightClick(grid, 1);
        QCOMPARE(services.menus.last().checked, (QStringList{QStringLiteral("Clip copies as/") + format, QStringLiteral("View/As in the file")}));

        clickCentre(child<QCheckBox>(window.get(), MainWindow::clipCheckName));
        QCOMPARE(clipboard(), ColorFormats::formatted(0xffc0ffc0, *ColorFormats::formatOfKey(key)));
        QTest::mouseClick(grid, Qt::LeftButton, {}, swatchCentre(grid, 1));
        QCOMPARE(clipboard(), navy);

        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Right);
        QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard(), navy);
        QCOMPARE(codeBox(window.get())->text(), QStringLiteral("000080"));

        choose(services, grid, 0, QStringLiteral("Clip copies as/c0ffc0"));
        QCOMPARE(window->clipFormat(), ColorFormats::Format::Hex);
        QCOMPARE(services.menus.size(), 3);
    }

    // A badge in the preview color on each swatch's own color; a new preview repaints them.
    void contrastBadges()
    {
        ScriptedServices services;
        const auto window = openOnColors(services);
        auto *grid = child<SwatchGrid>(window.get(), MainWindow::swatchGridName);
        QCOMPARE(grid->badgeRect(0), QRect());
        choose(services, grid, 0, QStringLiteral("Contrast with the preview"));
        QVERIFY(window->contrastShown());
        QCOMPARE(grid->badgeText(1), QStringLiteral("13.9 AAA")); // c0ffc0 on 000080
        const QRect badge = grid->badgeRect(1);
        QVERIFY(!badge.isEmpty());
        QVERIFY(swatchCellRect(grid, 1).contains(badge));

        // The frame in the preview color, inside an outline that shows on the swatch.
        const auto pixelAt = [&](QPoint at) {
            const QImage image = grabGrid(grid);
            return image.pixelColor(at * image.devicePixelRatio());
        };
        const auto frameColor = [&] { return pixelAt(grid->badgeRect(1).topLeft() + QPoint(1, 1)); };
        const auto outlineContrast = [&] { return Contrast::ratio(pixelAt(grid->badgeRect(1).topLeft()).rgb(), qRgb(0, 0, 0x80)); };
        QCOMPARE(frameColor(), QColor(0xc0, 0xff, 0xc0));
        QVERIFY(outlineContrast() >= 3);
        const QImage image = grabGrid(grid);
        QCOMPARE(shownColor(image, grid, 1), QColor(0x00, 0x00, 0x80)); // the swatch's own color around it

        codeBox(window.get())->setText(QStringLiteral("ff0000"));
        QTest::keyClick(codeBox(window.get()), Qt::Key_Return);
        QCOMPARE(grid->badgeText(1), QStringLiteral("4.0 AA large"));
        QCOMPARE(frameColor(), QColor(0xff, 0x00, 0x00));
        // A badge that fails (navy on navy, 1:1) is as easy to find.
        codeBox(window.get())->setText(QStringLiteral("000080"));
        QTest::keyClick(codeBox(window.get()), Qt::Key_Return);
        QCOMPARE(grid->badgeText(1), QStringLiteral("1.0 fail"));
        QCOMPARE(frameColor(), QColor(0x00, 0x00, 0x80));
        QVERIFY(outlineContrast() >= 3);

        // The menu shows it checked; unchecking takes the badges away.
        choose(services, grid, 0, QStringLiteral("Contrast with the preview"));
        QVERIFY(services.menus.last().checked.contains(QStringLiteral("Contrast with the preview")));
        QVERIFY(!window->contrastShown());
        QCOMPARE(pixelAt(badge.topLeft() + QPoint(1, 1)), QColor(0x00, 0x00, 0x80));
    }

    // Swatches too small for a badge leave it out; the screen reader still hears the contrast.
    void smallSwatchesHaveNoBadge()
    {
        ScriptedServices services;
        const auto window = openOnColors(services);
        auto *grid = child<SwatchGrid>(window.get(), MainWindow::swatchGridName);
        choose(services, grid, 0, QStringLiteral("Contrast with the preview"));
        // Thirty-two columns make the cells too small for a badge, although contrast stays on.
        child<QScrollBar>(window.get(), MainWindow::columnsBarName)->setValue(32);
        QCOMPARE(grid->badgeRect(1), QRect());
        grid->setFocus();
        // The grid's keyboard focus starts on swatch 0, so one step to the right reaches navy.
        QTest::keyClick(grid, Qt::Key_Right);
        QCOMPARE(spoken(grid, grid->focusedSwatch()), QStringLiteral("000080 navy, contrast 13.9 AAA"));
        QVERIFY(spoken(grid, 1, QAccessible::Description).endsWith(QStringLiteral("Contrast with the preview: 13.9 AAA")));
    }

    // A caption that wraps down to the badge's rows wraps around the badge: every bit of it shows.
    void captionsWrapAroundTheBadge()
    {
        ScriptedServices services;
        m_folder = std::make_unique<TestFolder>();
        m_folder->put(QStringLiteral("a.vtrl"), "Col=8\n" + QByteArray("b8860b darkgoldenrod\n").repeated(148));
        const auto window = openMain(m_folder->files(), services);
        window->resize(900, 700);
        auto *grid = child<SwatchGrid>(window.get(), MainWindow::swatchGridName);
        QTRY_VERIFY(swatchCellRect(grid, 0).height() < 3 * grid->fontMetrics().height());
        // The caption ink (black on dark goldenrod) in a cell, leaving out a rectangle.
        const auto ink = [&](const QRect &without) {
            const QImage image = grabGrid(grid);
            const qreal ratio = image.devicePixelRatio();
            const QRect cell = swatchCellRect(grid, 0);
            int count = 0;
            for (int y = int(cell.top() * ratio); y < int((cell.bottom() + 1) * ratio); ++y)
                for (int x = int(cell.left() * ratio); x < int((cell.right() + 1) * ratio); ++x)
                    if (!without.contains(QPoint(int(x / ratio), int(y / ratio))) && qGray(image.pixel(x, y)) < 60)
                        ++count;
            return count;
        };
        const int plain = ink(QRect());
        QVERIFY(plain > 0);
        choose(services, grid, 0, QStringLiteral("Contrast with the preview"));
        const QRect badge = grid->badgeRect(0);
        QVERIFY(!badge.isEmpty());
        // Two lines at least, the second one in the badge's rows.
        QVERIFY(grid->fontMetrics().boundingRect(swatchCellRect(grid, 0), Qt::TextWordWrap, QStringLiteral("b8860b darkgoldenrod")).bottom()
                >= badge.top());
        // The lines beside the badge are narrower, so the words may break elsewhere ("darkgolden"
        // and "rod"): the same ink to a few pixels.
        QVERIFY2(std::abs(ink(badge) - plain) * 100 <= 2 * plain, qPrintable(QStringLiteral("%1 of %2").arg(ink(badge)).arg(plain)));
    }

    // Whether a caption reaches its badge is what its word-wrapped bounding box says, in cells of
    // every height, for badges just above, at and below the rows of each line's bottom.
    void captionReachesTheBadgeAsItsBoxSays()
    {
        const QFont font = QApplication::font();
        // The same font measured twice: the whole-number metrics give the expected answer, and the
        // fractional ones go to the function under test.
        const QFontMetrics metrics(font);
        const QFontMetricsF exact(font);
        // One short caption, one that needs several lines, one with Japanese characters, which may
        // break without a space between them, and one that is only a space.
        const QStringList texts = {QStringLiteral("ff0000 red"), QStringLiteral("b8860b darkgoldenrod and more words"),
                                   QStringLiteral("123456 \u65e5\u672c\u306e\u8272"), QStringLiteral(" ")};
        for (const QString &text : texts) {
            for (const int height : {8, 14, 20, 35, 60}) {
                // The cell starts at row 7 and not at 0, so that a result which forgets the cell's
                // own top comes out wrong. At 57 pixels wide it is narrow enough to make the
                // longer captions wrap.
                const QRect cell(0, 7, 57, height);
                // Tries each row of the cell as the top of a badge: rows 7 to 14 for a cell 8
                // high. Over the five heights this makes 137 positions for each text.
                for (int badgeTop = cell.top(); badgeTop <= cell.bottom(); ++badgeTop) {
                    // Touching counts: bottom() is the last row the text box covers, so a badge
                    // that starts in that very row is reached.
                    const bool reaches = metrics.boundingRect(cell, captionFlags, text).bottom() >= badgeTop;
                    QVERIFY2(captionReaches(exact, cell, text, badgeTop) == reaches,
                             qPrintable(QStringLiteral("%1 in a cell %2 high, badge at %3").arg(text).arg(height).arg(badgeTop)));
                }
            }
        }
    }

    void tooltips()
    {
        ScriptedServices services;
        const auto window = openOnColors(services);
        auto *grid = child<SwatchGrid>(window.get(), MainWindow::swatchGridName);
        const QPoint at = swatchCentre(grid, 0);
        // The event is sent straight to the grid, so the test need not wait for the delay of a
        // real hover.
        QHelpEvent help(QEvent::ToolTip, at, grid->mapToGlobal(at));
        QApplication::sendEvent(grid, &help);
        // The first line is the name from the list and a later one holds the CSS names, so "aqua"
        // comes twice. The ratios are cut to a tenth here too: aqua against white is about 1.25
        // and shows as 1.2, against the preview about 1.09 and shows as 1.0.
        const QString aqua = QStringLiteral("aqua\n00ffff\n#00ffff\nrgb(0, 255, 255)\nhsl(180, 100%, 50%)\n"
                                            "oklch(90.54% 0.15455 194.77)\noklab(90.54% -0.14944 -0.0394)\n"
                                            "lab(90.67% -50.66 -14.96)\nlch(90.67% 52.82 196.45)\nhwb(180 0% 0%)\n"
                                            "color(display-p3 0.4584 0.9853 0.9925)\naqua, cyan\n"
                                            "Contrast with white: 1.2 fail (nearest AA: #008484)\nContrast with black: 16.7 AAA\n"
                                            "Contrast with the preview: 1.0 fail (nearest AA: #007a7a)");
        QCOMPARE(QToolTip::text(), aqua);
        QToolTip::hideText();

        // A screen reader gets the same text as the tooltip, word for word.
        QCOMPARE(spoken(grid, 0, QAccessible::Description), aqua);

        // The preview strip tells the same of the previewed color.
        auto *strip = child<QFrame>(window.get(), MainWindow::previewStripName);
        QHelpEvent stripHelp(QEvent::ToolTip, QPoint(2, 2), strip->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(strip, &stripHelp);
        QVERIFY(QToolTip::text().startsWith(QStringLiteral("c0ffc0\n#c0ffc0\n")));
        QToolTip::hideText();
    }

    // While contrast shows, a swatch's menu offers the nearest colors of its hue that pass AA and
    // AAA against the preview (copied in the Clip format, or previewed); one that passes says so.
    void nearestPassingColors()
    {
        ScriptedServices services;
        const auto window = openOnColors(services); // the preview is c0ffc0
        auto *grid = child<SwatchGrid>(window.get(), MainWindow::swatchGridName);
        rightClick(grid, 0);
        QVERIFY(!services.menus.last().items.join(u'|').contains(QStringLiteral("Nearest")));

        choose(services, grid, 0, QStringLiteral("Contrast with the preview"));
        const QRgb aaa = *Contrast::nearestPassing(0xff00ffff, 0xffc0ffc0, 7);
        const QString aaaItem = QStringLiteral("Nearest AAA: ") + ColorCode::fromRgb(aaa) + QStringLiteral(" (")
                                + Contrast::ratioText(Contrast::ratio(aaa, 0xffc0ffc0)) + u')';
        choose(services, grid, 0, QStringLiteral("Nearest AA: 007a7a (4.5)"));
        QCOMPARE(clipboard(), QStringLiteral("007a7a"));
        QVERIFY(services.menus.last().items.contains(aaaItem));
        QVERIFY(Contrast::ratio(aaa, 0xffc0ffc0) >= 7);

        // Navy passes both against the preview.
        rightClick(grid, 1);
        for (const QString &item : {QStringLiteral("Nearest AA: passes"), QStringLiteral("Nearest AAA: passes"),
                                    QStringLiteral("Preview nearest AA")}) {
            QVERIFY2(services.menus.last().items.contains(item), qPrintable(item));
            QVERIFY(services.menus.last().disabled.contains(item));
        }

        // In the Clip format; and previewed as Try previews.
        choose(services, grid, 0, QStringLiteral("Clip copies as/#c0ffc0"));
        choose(services, grid, 0, QStringLiteral("Nearest AA: #007a7a (4.5)"));
        QCOMPARE(clipboard(), QStringLiteral("#007a7a"));
        choose(services, grid, 0, QStringLiteral("Preview nearest AA"));
        QCOMPARE(codeBox(window.get())->text(), QStringLiteral("007a7a"));
        QCOMPARE(preview(window.get()), QColor(0x00, 0x7a, 0x7a));

        // The preview strip's menu measures the preview against white and black; AAA against
        // mid grey has no answer on either.
        auto *strip = child<QFrame>(window.get(), MainWindow::previewStripName);
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), strip->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(strip, &event);
        const QStringList items = services.menus.last().items;
        QVERIFY(items.contains(QStringLiteral("Nearest AA on white: passes")));
        QVERIFY(items.contains(QStringLiteral("Preview nearest AA on black")));
        QVERIFY(std::any_of(items.begin(), items.end(), [](const QString &item) { return item.startsWith(QStringLiteral("Nearest AAA on black: #")); }));
        QCOMPARE(Contrast::nearestPassing(0xff808080, 0xff808080, 7), std::nullopt);
    }

    // Simulate, in the preview strip's menu: the swatches, the strip and the badges show the
    // colors as seen; codes, copies and the list stay real; the caption says so; not kept.
    // Ctrl+Shift+P picks from the screen: the color is previewed as a swatch click previews it
    // (Clip copies it), and kept among the recent colors of the strip's menu across starts; a
    // cancel changes nothing, a desktop without a way says so.
    void pickFromTheScreen()
    {
        ScriptedServices services;
        services.picks.enqueue({Services::Pick::Picked, qRgb(0x1f, 0x5f, 0xa8), true});
        services.picks.enqueue({Services::Pick::Cancelled, 0, false});
        {
            auto window = openOnColors(services);
            auto *strip = child<QFrame>(window.get(), MainWindow::previewStripName);
            const auto stripMenu = [&](const QString &choice) {
                services.menuChoices.enqueue(choice);
                QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), strip->mapToGlobal(QPoint(5, 5)));
                QApplication::sendEvent(strip, &event);
            };
            clickCentre(child<QCheckBox>(window.get(), MainWindow::clipCheckName));
            QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
            QCOMPARE(codeBox(window.get())->text(), QStringLiteral("1f5fa8"));
            QCOMPARE(preview(window.get()), QColor(0x1f, 0x5f, 0xa8));
            QCOMPARE(clipboard(), QStringLiteral("1f5fa8"));
            // The picker shows codes as Clip copies them.
            QCOMPARE(services.pickCodes, QStringList {QStringLiteral("1f5fa8")});
            // Cancelled: the preview stays.
            stripMenu(QStringLiteral("Pick from Screen"));
            QTRY_COMPARE(services.prompts.size(), 2);
            QCOMPARE(codeBox(window.get())->text(), QStringLiteral("1f5fa8"));
            // None left: no way on this desktop.
            QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
            QCOMPARE(services.messages(), QStringList {QStringLiteral("This desktop offers no way to pick from the screen.")});
            // A swatch clicked and a code typed are recent colors too, newest first, each once.
            auto *grid = child<SwatchGrid>(window.get(), MainWindow::swatchGridName);
            QTest::mouseClick(grid, Qt::LeftButton, {}, swatchCentre(grid, 1));
            codeBox(window.get())->setText(QStringLiteral("1f5fa8"));
            QTest::keyClick(codeBox(window.get()), Qt::Key_Return);
            stripMenu(QString());
            const QStringList items = services.menus.last().items;
            QCOMPARE(items.mid(0, 4), (QStringList {QStringLiteral("Pick from Screen"), QStringLiteral("Recent"), QStringLiteral("Recent/1f5fa8"),
                                                    QStringLiteral("Recent/000080")}));
            QCOMPARE(items.at(4), QStringLiteral("Clear Recent"));
        }
        // The next start: still there; one chosen is previewed; Clear Recent empties them.
        auto window = openOnColors(services);
        auto *strip = child<QFrame>(window.get(), MainWindow::previewStripName);
        const auto stripMenu = [&](const QString &choice) {
            services.menuChoices.enqueue(choice);
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), strip->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(strip, &event);
        };
        stripMenu(QStringLiteral("Recent/000080"));
        QCOMPARE(preview(window.get()), QColor(0, 0, 0x80));
        stripMenu(QStringLiteral("Clear Recent"));
        stripMenu(QString());
        QVERIFY(services.menus.last().disabled.contains(QStringLiteral("Recent")));
        QVERIFY(!services.menus.last().items.contains(QStringLiteral("Recent/000080")));
    }

    // Add to List writes the previewed color into the shown list after its last color, before its
    // end line, in the file's own encoding and line breaks, described by its nearest CSS name; the
    // grid shows it once the folder is read again.
    void addToList()
    {
        ScriptedServices services;
        m_folder = std::make_unique<TestFolder>();
        m_folder->put(QStringLiteral("a.vtrl"), "caf\xe9 list\r\n00ffff aqua\r\n000080 navy\r\n****\r\nnotes\r\n");
        auto window = openMain(m_folder->files(), services);
        auto *strip = child<QFrame>(window.get(), MainWindow::previewStripName);
        codeBox(window.get())->setText(QStringLiteral("ff0001"));
        QTest::keyClick(codeBox(window.get()), Qt::Key_Return);
        services.menuChoices.enqueue(QStringLiteral("Add to List"));
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), strip->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(strip, &event);
        QTRY_COMPARE(m_folder->contents(QStringLiteral("a.vtrl")), QByteArray("caf\xe9 list\r\n00ffff aqua\r\n000080 navy\r\nff0001 red\r\n****\r\nnotes\r\n"));
        auto *grid = child<SwatchGrid>(window.get(), MainWindow::swatchGridName);
        QTRY_COMPARE(spoken(grid, 2, QAccessible::Name).left(6), QStringLiteral("ff0001"));
        // Not offered for a generated palette.
        clickCentre(child<QAbstractButton>(window.get(), MainWindow::modeLabelName));
        services.menuChoices.enqueue(QString());
        QApplication::sendEvent(strip, &event);
        QVERIFY(!services.menus.last().items.contains(QStringLiteral("Add to List")));
    }

    // Language, in the strip's menu: kept for the next start, which speaks it (said so now).
    void languageChosen()
    {
        ScriptedServices services;
        {
            auto window = openOnColors(services);
            auto *strip = child<QFrame>(window.get(), MainWindow::previewStripName);
            services.menuChoices.enqueue(QStringLiteral("Language/Deutsch"));
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), strip->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(strip, &event);
            QTRY_COMPARE(services.messages(), QStringList {QStringLiteral("The language changes at the next start.")});
            QVERIFY(services.menus.last().checked.contains(QStringLiteral("Language/System")));
        }
        QVERIFY(contents(settingsFile()).contains("language=de"));
        auto window = openOnColors(services);
        auto *strip = child<QFrame>(window.get(), MainWindow::previewStripName);
        services.menuChoices.enqueue(QString());
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), strip->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(strip, &event);
        const QStringList items = services.menus.last().items;
        QCOMPARE(items.mid(items.indexOf(QStringLiteral("Language")) + 1),
                 split(u"Language/System|Language/English|Language/Deutsch|Language/Fran\u00e7ais|Language/Espa\u00f1ol|"
                       u"Language/Portugu\u00eas (Brasil)|Language/\u65e5\u672c\u8a9e"));
        QVERIFY(services.menus.last().checked.contains(QStringLiteral("Language/Deutsch")));
    }

    void colorVisionSimulation()
    {
        ScriptedServices services;
        auto window = openOnColors(services);
        auto *grid = child<SwatchGrid>(window.get(), MainWindow::swatchGridName);
        auto *strip = child<QFrame>(window.get(), MainWindow::previewStripName);
        const QString caption = window->windowTitle();
        const auto stripMenu = [&](const QString &choice) {
            services.menuChoices.enqueue(choice);
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), strip->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(strip, &event);
        };
        const auto stripColor = [&] { return strip->grab().toImage().pixelColor(QPoint(2, 2) * strip->devicePixelRatioF()); };
        stripMenu(QStringLiteral("Simulate/Deuteranopia"));
        QCOMPARE(window->windowTitle(), caption + QStringLiteral(" (simulating deuteranopia)"));
        QVERIFY(services.menus.last().checked.contains(QStringLiteral("Simulate/None")));
        const QRgb navySeen = ColorVision::simulate(0xff000080, ColorVision::Deficiency::Deuteranopia);
        QCOMPARE(shownColor(grabGrid(grid), grid, 1), QColor::fromRgb(navySeen));
        QCOMPARE(stripColor(), QColor::fromRgb(ColorVision::simulate(0xffc0ffc0, ColorVision::Deficiency::Deuteranopia)));

        // The badges measure the pair as seen.
        choose(services, grid, 0, QStringLiteral("Contrast with the preview"));
        QCOMPARE(grid->badgeText(1), Contrast::verdict(Contrast::ratio(navySeen, ColorVision::simulate(0xffc0ffc0, ColorVision::Deficiency::Deuteranopia))));

        // Copies and the code box stay real.
        QTest::mouseClick(grid, Qt::LeftButton, {}, swatchCentre(grid, 1));
        QCOMPARE(codeBox(window.get())->text(), QStringLiteral("000080"));
        choose(services, grid, 1, QStringLiteral("Copy #000080"));
        QCOMPARE(clipboard(), QStringLiteral("#000080"));
        QCOMPARE(stripColor(), QColor::fromRgb(navySeen));

        stripMenu(QStringLiteral("Simulate/None"));
        QVERIFY(services.menus.last().checked.contains(QStringLiteral("Simulate/Deuteranopia")));
        QCOMPARE(window->windowTitle(), caption);
        QCOMPARE(shownColor(grabGrid(grid), grid, 1), QColor(0x00, 0x00, 0x80));
        QCOMPARE(stripColor(), QColor(0x00, 0x00, 0x80));

        // Not kept across starts.
        stripMenu(QStringLiteral("Simulate/Achromatopsia"));
        window.reset();
        window = openOnColors(services);
        QCOMPARE(window->simulation(), ColorVision::Deficiency::None);
        QCOMPARE(window->windowTitle(), caption);
    }

    void menusByKeyboardAndOnThePreview()
    {
        ScriptedServices services;
        const auto window = openOnColors(services);
        auto *grid = child<SwatchGrid>(window.get(), MainWindow::swatchGridName);
        grid->setFocus();
        // End moves to the last of the three swatches, index 2.
        QTest::keyClick(grid, Qt::Key_End);
        // One answer for two menus: Shift+F10 takes it, and the Menu key then opens a menu in
        // which nothing is chosen, so the copy from the first one stays on the clipboard.
        services.menuChoices.enqueue(QStringLiteral("Copy #d3d3d3"));
        QTest::keyClick(grid, Qt::Key_F10, Qt::ShiftModifier);
        QTest::keyClick(grid, Qt::Key_Menu);
        QCOMPARE(services.menus.size(), 2);
        // The list gives this swatch no name, so the CSS name comes from the color itself.
        QVERIFY(services.menus.at(1).items.contains(QStringLiteral("Copy lightgray")));
        // A menu opened by key has no mouse position and appears at the middle of the focused
        // cell. cellPixels counts from the grid's parent, so the grid's own position is taken off
        // before mapping to the screen.
        QCOMPARE(services.menus.at(0).position, grid->mapToGlobal(grid->layout().cellPixels(2).center() - grid->pos()));
        QCOMPARE(clipboard(), QStringLiteral("#d3d3d3"));

        auto *strip = child<QFrame>(window.get(), MainWindow::previewStripName);
        services.menuChoices.enqueue(QStringLiteral("Copy rgb(192, 255, 192)"));
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), strip->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(strip, &event);
        QCOMPARE(clipboard(), QStringLiteral("rgb(192, 255, 192)"));
    }

    // Try turns what web authors paste into the six digits, then previews as usual; anything else
    // gets the usual message, the box unchanged.
    void codeBoxTakesWhatIsPasted_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("box"); // afterwards; "" when refused
        QTest::newRow("#rrggbb") << "#FF0000" << "ff0000";
        QTest::newRow("#rgb") << "#0f0" << "00ff00";
        QTest::newRow("rgb()") << "rgb(0, 0, 255)" << "0000ff";
        QTest::newRow("rgb() with spaces, percents") << "rgb(100% 50% 0%)" << "ff8000";
        QTest::newRow("a CSS name") << "RebeccaPurple" << "663399";
        // Whole percents keep only the nearest color: c0ffc0 is copied as this.
        QTest::newRow("hsl() as the menu copies it") << "hsl(120, 100%, 88%)" << "c2ffc2";
        QTest::newRow("oklch()") << "oklch(63.7% 0.237 25.331)" << "fb2c36";
        QTest::newRow("oklch() outside sRGB") << "OKLCH(62.3% 0.214 259.815)" << "2b7fff";
        QTest::newRow("lab()") << "lab(29.2345% 39.3825 20.0664)" << "7d2329";
        QTest::newRow("color()") << "color(display-p3 0.9175 0.2003 0.1386)" << "ff0000";
        QTest::newRow("color-mix()") << "color-mix(in srgb, red, blue)" << "800080";
        // A color with an alpha previews its opaque color (the strip says how opaque it is).
        QTest::newRow("an alpha") << "oklch(63.7% 0.237 25.331 / 50%)" << "fb2c36";
        QTest::newRow("hsla()") << "hsla(120, 100%, 88%, 1)" << "c2ffc2";
        QTest::newRow("a variable") << "oklch(var(--l) 0.2 30)" << "";
        QTest::newRow("spaces around, as pasted") << " #ff0000 " << "ff0000";
        QTest::newRow("a declaration's semicolon") << "oklch(63.7% 0.237 25.331);" << "fb2c36";
        QTest::newRow("six digits with a space before") << " ff00aa" << "ff00aa";
        QTest::newRow("a space inside a code") << "ff 00aa" << "";
        QTest::newRow("#rgba") << "#f00f" << "ff0000";
        QTest::newRow("fully transparent") << "#ff000000" << "";
        QTest::newRow("not a CSS name") << "reddish" << "";
    }

    // What the six digits leave out of a pasted color, the preview strip says: its tooltip and
    // what a screen reader hears; a plain code says nothing more.
    void previewSaysWhatTheCodeLeavesOut()
    {
        ScriptedServices services;
        const auto window = openOnColors(services);
        auto *strip = child<QFrame>(window.get(), MainWindow::previewStripName);
        const auto tryCode = [&](const QString &typed) {
            codeBox(window.get())->setText(typed);
            QTest::keyClick(codeBox(window.get()), Qt::Key_Return);
            return strip->accessibleDescription();
        };
        QCOMPARE(tryCode(QStringLiteral("#ff000080")), QStringLiteral("(50 % opaque)"));
        QCOMPARE(codeBox(window.get())->text(), QStringLiteral("ff0000"));
        QCOMPARE(tryCode(QStringLiteral("rgb(0 0 0 / 0.2%)")), QStringLiteral("(less than 1 % opaque)"));
        QCOMPARE(tryCode(QStringLiteral("color(display-p3 1 0 0)")), QStringLiteral("(outside sRGB)"));
        QCOMPARE(codeBox(window.get())->text(), QStringLiteral("ff0b0c"));
        QCOMPARE(tryCode(QStringLiteral("oklch(62.3% 0.214 259.815 / 50%)")), QStringLiteral("(50 % opaque) (outside sRGB)"));
        QCOMPARE(tryCode(QStringLiteral("00ff00")), QString());
        QCOMPARE(services.messages(), QStringList());
    }

    // A pasted value longer than the code box shows its start.
    void longPasteShowsItsStart()
    {
        ScriptedServices services;
        const auto window = openOnColors(services);
        auto *box = codeBox(window.get());
        box->clear();
        QGuiApplication::clipboard()->setText(QStringLiteral("oklch(62.3% 0.214 259.815 / 50%)"));
        box->setFocus();
        QTest::keySequence(box, QKeySequence::Paste);
        QCOMPARE(box->text(), QStringLiteral("oklch(62.3% 0.214 259.815 / 50%)"));
        QCOMPARE(box->cursorPosition(), 0);
    }

    void codeBoxTakesWhatIsPasted()
    {
        QFETCH(QString, typed);
        QFETCH(QString, box);
        ScriptedServices services;
        const auto window = openOnColors(services);
        // Switching Clip on copies the previewed color at once, so the marker has to be set after
        // this click and not before it.
        clickCentre(child<QCheckBox>(window.get(), MainWindow::clipCheckName));
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        codeBox(window.get())->setText(typed);
        QTest::mouseClick(child<QPushButton>(window.get(), MainWindow::tryButtonName), Qt::LeftButton);
        if (box.isEmpty()) {
            // Refused text stays as typed, so the user can correct it; the preview and the
            // clipboard are left alone as well.
            QCOMPARE(codeBox(window.get())->text(), typed);
            QCOMPARE(services.messages(), QStringList{QStringLiteral("Invalid color code: ") + typed.toLower()
                                                      + QStringLiteral("\nIt must be 6 characters long \"rrggbb\"\nand each "
                                                                       "character 0-9 or a-f,\neg. \"0eff00\"\nIt may also be "
                                                                       "#rrggbb, #rgb, rgb(), hsl(), hwb(), lab(), lch(), oklab(), "
                                                                       "oklch(), color() or a CSS color name.")});
            QCOMPARE(preview(window.get()), QColor(0xc0, 0xff, 0xc0));
            QCOMPARE(clipboard(), QStringLiteral("before"));
        } else {
            QCOMPARE(codeBox(window.get())->text(), box);
            // The box holds bare digits, and QColor needs the "#" in front to read them.
            QCOMPARE(preview(window.get()), QColor(u'#' + box));
            QCOMPARE(clipboard(), box);
            QCOMPARE(services.messages(), QStringList());
        }
    }

    // A drag carries the color and its code as Clip copies it; it is no click.
    void dragASwatch()
    {
        ScriptedServices services;
        const auto window = openOnColors(services);
        auto *grid = child<SwatchGrid>(window.get(), MainWindow::swatchGridName);
        const QPoint from = swatchCentre(grid, 1);
        QTest::mousePress(grid, Qt::LeftButton, {}, from);
        // Half the start distance is still a shaky click, so no drag may begin yet.
        QTest::mouseMove(grid, from + QPoint(QApplication::startDragDistance() / 2, 0));
        QCOMPARE(services.drags.size(), 0);
        // One pixel past the start distance. The event is built by hand to say that the left
        // button is held during the move, which is what tells a drag from a plain hover.
        QMouseEvent move(QEvent::MouseMove, from + QPoint(QApplication::startDragDistance() + 1, 0),
                         grid->mapToGlobal(from), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid, &move);
        QTest::mouseRelease(grid, Qt::LeftButton, {}, from);
        QCOMPARE(services.drags.size(), 1);
        QCOMPARE(services.drags.first().color, QColor(0x00, 0x00, 0x80));
        QCOMPARE(services.drags.first().text, QStringLiteral("000080"));
        // The release came back on the swatch where the press was, yet nothing is previewed: once
        // a drag has begun, the release does not count as a click.
        QCOMPARE(preview(window.get()), QColor(0xc0, 0xff, 0xc0));

        // Another program reads the data after the drop: the drag and its data outlive the
        // drag's own call, and go when the event loop has run.
        const QPointer<QDrag> drag = services.drags.first().drag;
        QVERIFY(drag);
        QCOMPARE(drag->mimeData()->text(), QStringLiteral("000080"));
        QCOMPARE(qvariant_cast<QColor>(drag->mimeData()->colorData()), QColor(0x00, 0x00, 0x80));
        // QTRY_VERIFY runs the event loop, which is what lets the drag be deleted. The checks on
        // its data therefore have to come before this line.
        QTRY_VERIFY(!drag);
    }

    // Palette files dropped on the window open the editor on a new text holding them, one after
    // another, as Import into an empty text would.
    void droppedPaletteFiles()
    {
        ScriptedServices services;
        const auto window = openOnColors(services);
        // A second folder, so that the dropped files do not turn up among the lists of the
        // window's own folder.
        QTemporaryDir elsewhere;
        put(elsewhere.filePath(QStringLiteral("a.gpl")), "GIMP Palette\n255 0 0 red\n");
        put(elsewhere.filePath(QStringLiteral("b.css")), "--x: #00f;\n");
        // Four pixels, three blue and one red, give the 75 % and 25 % expected below. PNG keeps
        // colors exactly, so they come back unchanged.
        QImage picture(4, 1, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        picture.setPixel(0, 0, qRgb(255, 0, 0));
        QVERIFY(picture.save(elsewhere.filePath(QStringLiteral("c.png"))));
        QString caption;
        QString text;
        // Queued before the drop, because the editor is modal: this runs while the drop event is
        // still being handled. It copies what the test needs, since the editor may be gone
        // afterwards, and then cancels, so that the dialog closes and nothing is saved.
        services.modalActions.enqueue([&](QDialog &editor) {
            caption = editor.windowTitle();
            text = child<QPlainTextEdit>(&editor, ListEditor::textEditName)->toPlainText();
            child<QAction>(&editor, ListEditor::cancelActionName)->trigger();
        });
        QMimeData data;
        // The order of the addresses is the order of the sections in the new text.
        data.setUrls({QUrl::fromLocalFile(elsewhere.filePath(QStringLiteral("a.gpl"))),
                      QUrl::fromLocalFile(elsewhere.filePath(QStringLiteral("b.css"))),
                      QUrl::fromLocalFile(elsewhere.filePath(QStringLiteral("c.png")))});
        const QPoint at(window->width() / 2, window->height() / 2);
        // The window must accept the entering drag before the drop is sent, as in a real drag.
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &drop);
        QCOMPARE(services.modalsShown, 1);
        QCOMPARE(caption, QStringLiteral("New file (no name yet)"));
        // The name of the CSS variable becomes the color's name and #00f is widened to 0000ff. The
        // picture's colors come with the largest share first.
        QCOMPARE(text, QStringLiteral("# Imported from a.gpl\nff0000 red\n# Imported from b.css\n0000ff --x\n"
                                      "# Imported from c.png\n0000ff from c.png, 75 %\nff0000 from c.png, 25 %\n"));
        // After the cancel the window still lists only its own file, with its three colors.
        QCOMPARE(listed(window.get()), QStringList{QStringLiteral("a")});
        QCOMPARE(counter(window.get()), QStringLiteral("Colors: 3"));
    }

    void drops_data()
    {
        // A row gives either text or a color. "shown" and "code" differ only for ABCDEF: six
        // digits are left in the box as they were dropped, while other accepted forms are turned
        // into lower-case digits.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("shown"); // in the code box
        QTest::addColumn<QString>("code");
        QTest::newRow("a color") << QString() << QColor(0x12, 0x34, 0x56) << true << "123456" << "123456";
        QTest::newRow("six digits") << "ABCDEF" << QColor() << true << "ABCDEF" << "abcdef";
        QTest::newRow("a stylesheet's code") << "#ff0000" << QColor() << true << "ff0000" << "ff0000";
        QTest::newRow("a CSS name") << "teal" << QColor() << true << "008080" << "008080";
        // Refused, so the last two columns hold the starting color c0ffc0.
        QTest::newRow("other text") << "hello" << QColor() << false << "c0ffc0" << "c0ffc0";
    }

    void drops()
    {
        QFETCH(QString, text);
        QFETCH(QColor, color);
        QFETCH(bool, accepted);
        QFETCH(QString, shown);
        QFETCH(QString, code);
        ScriptedServices services;
        const auto window = openOnColors(services);
        QMimeData data;
        // The invalid QColor() of the text rows selects the other branch, so the data carries just
        // one kind of content.
        if (color.isValid())
            data.setColorData(color);
        else
            data.setText(text);
        const QPoint at(window->width() / 2, window->height() / 2);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &enter);
        QCOMPARE(enter.isAccepted(), accepted);
        // A widget that refuses the entering drag gets no drop, so none is sent here.
        if (accepted) {
            QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(window.get(), &drop);
        }
        QCOMPARE(codeBox(window.get())->text(), shown);
        QCOMPARE(preview(window.get()), QColor(u'#' + code));
        // Text that is no color is turned away quietly, without the message that Try would show
        // for it.
        QCOMPARE(services.messages(), QStringList());
    }

    // A color with a written value: its menu copies it first, its tooltip and screen reader say
    // it with what the swatch and today's browsers show, and with "Prefer the value as written"
    // (kept) Clip, the swatch's copy and a typed value copy it as written.
    void theValueAsWritten()
    {
        m_folder = std::make_unique<TestFolder>();
        m_folder->put(QStringLiteral("a.vtrl"), "fb2c36 --color-red-500 oklch(63.7% 0.237 25.331)\n"
                                                "ff0b0c p3 color(display-p3 1 0 0) (outside sRGB)\n336699 plain\n");
        ScriptedServices services;
        auto window = openMain(m_folder->files(), services);
        auto *grid = child<SwatchGrid>(window.get(), MainWindow::swatchGridName);

        choose(services, grid, 0, QStringLiteral("Copy as written"));
        QCOMPARE(services.menus.last().items.first(), QStringLiteral("Copy as written"));
        QCOMPARE(clipboard(), QStringLiteral("oklch(63.7% 0.237 25.331)"));
        rightClick(grid, 2);
        QVERIFY(!services.menus.last().items.contains(QStringLiteral("Copy as written")));
        QVERIFY(spoken(grid, 1, QAccessible::Description)
                    .contains(QStringLiteral("\ncolor(display-p3 1 0 0) · shown as ff0b0c (CSS gamut mapping) · browsers today: ff0000 (clipped)\n")));

        // Off, Clip copies the chosen format.
        child<QCheckBox>(window.get(), MainWindow::clipCheckName)->click();
        QTest::mouseClick(grid, Qt::LeftButton, {}, swatchCentre(grid, 0));
        QCOMPARE(clipboard(), QStringLiteral("fb2c36"));
        choose(services, grid, 0, QStringLiteral("Clip copies as/Prefer the value as written"));
        QVERIFY(!services.menus.last().checked.contains(QStringLiteral("Clip copies as/Prefer the value as written")));
        // Kept for the next start.
        window.reset();
        window = openMain(m_folder->files(), services);
        grid = child<SwatchGrid>(window.get(), MainWindow::swatchGridName);
        rightClick(grid, 2);
        QVERIFY(services.menus.last().checked.contains(QStringLiteral("Clip copies as/Prefer the value as written")));
        child<QCheckBox>(window.get(), MainWindow::clipCheckName)->click();
        QTest::mouseClick(grid, Qt::LeftButton, {}, swatchCentre(grid, 1));
        QCOMPARE(clipboard(), QStringLiteral("color(display-p3 1 0 0)"));
        QTest::mouseClick(grid, Qt::LeftButton, {}, swatchCentre(grid, 2));
        QCOMPARE(clipboard(), QStringLiteral("336699"));
        codeBox(window.get())->setText(QStringLiteral("  rgb(255 0 0 / 50%) "));
        QTest::keyClick(codeBox(window.get()), Qt::Key_Return);
        QCOMPARE(codeBox(window.get())->text(), QStringLiteral("ff0000"));
        QCOMPARE(clipboard(), QStringLiteral("rgb(255 0 0 / 50%)"));
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Home);
        QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard(), QStringLiteral("oklch(63.7% 0.237 25.331)"));
        // After a click the focus is in the code box, whose Ctrl+C copies as Clip does; a code
        // typed over the swatch's is that code's alone.
        QTest::mouseClick(grid, Qt::LeftButton, {}, swatchCentre(grid, 1));
        QTRY_VERIFY(codeBox(window.get())->hasFocus());
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QTest::keyClick(codeBox(window.get()), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard(), QStringLiteral("color(display-p3 1 0 0)"));
        codeBox(window.get())->setText(QStringLiteral("00ff00"));
        auto *clip = child<QCheckBox>(window.get(), MainWindow::clipCheckName);
        clip->click();
        clip->click();
        QCOMPARE(clipboard(), QStringLiteral("00ff00"));
        QTest::keyClick(codeBox(window.get()), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard(), QStringLiteral("00ff00"));
    }
};

QTEST_MAIN(TestColorTools)
#include "tst_color_tools.moc"
