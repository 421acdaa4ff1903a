#include "color_code.h"
#include "list_editor.h"
#include "main_fixture.h"

#include "color_formats.h"
#include "color_scales.h"
#include "scripted_services.h"
#include "placement.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QScrollBar>
#include <QSettings>
#include <QWheelEvent>
#include <QTest>

#include <climits>
#include <QToolButton>

namespace {

// The codes of the swatches as shown, in order.
QStringList shown(const SwatchGrid *grid)
{
    QStringList codes;
    for (int i = 0; i < grid->layout().count; ++i)
        codes << ColorCode::fromRgb(grid->rgb(i));
    return codes;
}

void rightClick(SwatchGrid *grid, int index)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, swatchCentre(grid, index), grid->mapToGlobal(swatchCentre(grid, index)));
    QApplication::sendEvent(grid, &event);
}

} // namespace

class TestBigPalettes : public QObject
{
    Q_OBJECT

private slots:
    // Each test starts with nothing kept from another.
    void init()
    {
        QGuiApplication::clipboard()->clear();
        QSettings(QStringLiteral("Vantrel"), QStringLiteral("Vantrel")).remove(QStringLiteral("view"));
    }

    // Ctrl+F opens the filter bar; the grid shows what matches, the counter says of how many;
    // clicks and Ctrl+C act on what is shown; Esc brings every swatch back. The file stays.
    void filterBar()
    {
        TestFolder folder;
        const QByteArray list = "00ffff aqua\n000080 navy\nd3d3d3 light grey\n000081 navy too\n";
        folder.put(QStringLiteral("a.vtrl"), list);
        ScriptedServices services;
        const auto window = openMain(folder.files(), services);
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        auto *grid = child<SwatchGrid>(window.get(), MainWindow::swatchGridName);
        auto *bar = child<QFrame>(window.get(), MainWindow::filterBarName);
        auto *field = child<QLineEdit>(window.get(), MainWindow::filterEditName);
        QVERIFY(!bar->isVisible());

        QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
        QVERIFY(bar->isVisible());
        QTRY_VERIFY(field->hasFocus());
        QTest::keyClicks(field, QStringLiteral("NAVY"));
        QCOMPARE(shown(grid), (QStringList{QStringLiteral("000080"), QStringLiteral("000081")}));
        QCOMPARE(counter(window.get()), QStringLiteral("Colors: 2 of 4"));
        // The bar takes its room from the bottom of the grid area.
        QVERIFY(grid->layout().cellPixels(grid->layout().rows - 1).bottom() < bar->geometry().top());

        QTest::mouseClick(grid, Qt::LeftButton, {}, swatchCentre(grid, 1));
        QCOMPARE(child<QLineEdit>(window.get(), MainWindow::codeEditName)->text(), QStringLiteral("000081"));
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Home);
        QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("000080"));

        // A color as the code box takes it: the colors near it, nearest first.
        field->setText(QStringLiteral("#000081"));
        QCOMPARE(shown(grid), (QStringList{QStringLiteral("000081"), QStringLiteral("000080")}));
        field->setText(QStringLiteral("d3"));
        QCOMPARE(shown(grid), QStringList{QStringLiteral("d3d3d3")});
        field->setText(QStringLiteral("nothing like it"));
        QCOMPARE(shown(grid), QStringList());
        QCOMPARE(counter(window.get()), QStringLiteral("Colors: 0 of 4"));

        // Live reload keeps the filter.
        field->setText(QStringLiteral("navy"));
        folder.put(QStringLiteral("a.vtrl"), list + "000082 navy three\n");
        tellChange(*window, false);
        QCOMPARE(shown(grid), (QStringList{QStringLiteral("000080"), QStringLiteral("000081"), QStringLiteral("000082")}));
        QCOMPARE(counter(window.get()), QStringLiteral("Colors: 3 of 5"));
        // Whole in its box, however long.
        auto *count = child<QLabel>(window.get(), MainWindow::countLabelName);
        folder.put(QStringLiteral("a.vtrl"), list + QByteArray("000082 navy three\n").repeated(20000));
        tellChange(*window, false);
        QCOMPARE(counter(window.get()), QStringLiteral("Colors: 20002 of 20004"));
        QVERIFY(QFontMetrics(count->font()).horizontalAdvance(count->text()) <= count->width());
        folder.put(QStringLiteral("a.vtrl"), list + "000082 navy three\n");
        tellChange(*window, false);
        QCOMPARE(counter(window.get()), QStringLiteral("Colors: 3 of 5"));

        field->setFocus();
        QTest::keyClick(field, Qt::Key_Escape);
        QVERIFY(!bar->isVisible());
        QCOMPARE(shown(grid).size(), 5);
        QCOMPARE(counter(window.get()), QStringLiteral("Colors: 5"));
        QVERIFY(grid->layout().cellPixels(grid->layout().rows - 1).bottom() >= bar->geometry().top());

        // "Filter..." in the grid's menu; an emptied field hides the bar as Esc does.
        services.menuChoices.enqueue(QStringLiteral("Filter..."));
        rightClick(grid, 0);
        QVERIFY(bar->isVisible());
        QTest::keyClicks(field, QStringLiteral("x"));
        QTest::keyClick(field, Qt::Key_Backspace);
        QVERIFY(!bar->isVisible());
        QCOMPARE(shown(grid).size(), 5);
        // So does the field's clear button.
        QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(field, QStringLiteral("navy"));
        QCOMPARE(shown(grid).size(), 3);
        QToolButton *clear = nullptr;
        for (QToolButton *button : field->findChildren<QToolButton *>())
            clear = button->isVisible() ? button : clear;
        QVERIFY(clear);
        QTest::mouseClick(clear, Qt::LeftButton);
        QTRY_VERIFY(!bar->isVisible());
        QCOMPARE(shown(grid).size(), 5);
        QCOMPARE(folder.contents(QStringLiteral("a.vtrl")), list + "000082 navy three\n");
    }

    // View: the orders and the repeats, kept while the list is shown (read again too), back to
    // the file's order for another list.
    void sortAndRepeats()
    {
        WindowOnLists on({{QStringLiteral("a.vtrl"), "000000 black\nffffff white\n808080 grey\nffffff white again\n"}, {QStringLiteral("b.vtrl"), "000000\nffffff\n"}});
        auto &[folder, files, services, window] = on;
        auto *grid = child<SwatchGrid>(window.get(), MainWindow::swatchGridName);

        services.menuChoices.enqueue(QStringLiteral("View/By lightness"));
        rightClick(grid, 0);
        QCOMPARE(shown(grid), (QStringList{QStringLiteral("ffffff"), QStringLiteral("ffffff"), QStringLiteral("808080"), QStringLiteral("000000")}));
        QCOMPARE(counter(window.get()), QStringLiteral("Colors: 4"));
        services.menuChoices.enqueue(QStringLiteral("View/Hide repeated colors"));
        rightClick(grid, 0);
        QCOMPARE(shown(grid), (QStringList{QStringLiteral("ffffff"), QStringLiteral("808080"), QStringLiteral("000000")}));
        // Too long for the counter's box even in its smallest face: the shorter form shows, the
        // whole text is its tooltip.
        QCOMPARE(counter(window.get()), QStringLiteral("3 of 4"));
        QCOMPARE(child<QLabel>(window.get(), MainWindow::countLabelName)->toolTip(), QStringLiteral("Colors: 3 of 4 (1 repeated)"));
        rightClick(grid, 0);
        QVERIFY(services.menus.last().checked.contains(QStringLiteral("View/By lightness")));
        QVERIFY(services.menus.last().checked.contains(QStringLiteral("View/Hide repeated colors")));

        // The same list read again keeps the view.
        folder.put(QStringLiteral("a.vtrl"), "000000 black\nffffff white\n808080 grey\nffffff white again\n404040\n");
        tellChange(*window, false);
        QCOMPARE(shown(grid), (QStringList{QStringLiteral("ffffff"), QStringLiteral("808080"), QStringLiteral("404040"), QStringLiteral("000000")}));

        // Another list: as in its file.
        clickFile(window.get(), 1);
        QCOMPARE(shown(grid), (QStringList{QStringLiteral("000000"), QStringLiteral("ffffff")}));
        QCOMPARE(counter(window.get()), QStringLiteral("Colors: 2"));
        rightClick(grid, 0);
        QVERIFY(services.menus.last().checked.contains(QStringLiteral("View/As in the file")));
        QVERIFY(!services.menus.last().checked.contains(QStringLiteral("View/Hide repeated colors")));
    }

    // Keep swatches readable: no cell lower than a caption, the grid scrolls (wheel, keys, the
    // outline kept in view); off, the grid fits every swatch as before. Kept across starts.
    void keepSwatchesReadable()
    {
        TestFolder folder;
        QByteArray list;
        for (int i = 0; i < 2000; ++i)
            list += QByteArray::number(0x100000 + i, 16) + " color " + QByteArray::number(i) + "\n";
        folder.put(QStringLiteral("a.vtrl"), list);
        ScriptedServices services;
        auto window = openMain(folder.files(), services);
        window->resize(900, 700);
        auto *grid = child<SwatchGrid>(window.get(), MainWindow::swatchGridName);
        auto *bar = child<QScrollBar>(window.get(), "swatchScroll");
        QTRY_COMPARE(grid->width(), 900 - Twips::toPixels(1140));
        QVERIFY(grid->layout().height < grid->readableHeight());
        QVERIFY(!bar->isVisible());

        services.menuChoices.enqueue(QStringLiteral("View/Keep swatches readable"));
        rightClick(grid, 0);
        QCOMPARE(grid->layout().height, grid->readableHeight());
        QCOMPARE(grid->layout().columns, 4);
        QVERIFY(bar->isVisible());
        QVERIFY(swatchCellRect(grid, 0).right() < bar->geometry().left()); // beside the bar
        QCOMPARE(grid->scrolled(), 0);

        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_End);
        QCOMPARE(grid->focusedSwatch(), 1999);
        QVERIFY(grid->rect().contains(swatchCellRect(grid, 1999).translated(0, -grid->scrolled())));
        QTest::keyClick(grid, Qt::Key_Home);
        QCOMPARE(grid->scrolled(), 0);
        QWheelEvent wheel(QPointF(20, 20), grid->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid, &wheel);
        QVERIFY(grid->scrolled() > 0);
        // What is under the pointer after scrolling is what a click takes.
        const int under = grid->swatchAt(QPoint(20, 20));
        QVERIFY(under > 0);
        QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(child<QLineEdit>(window.get(), MainWindow::codeEditName)->text(), QString::number(0x100000 + under, 16));

        // The next start keeps it; turned off, every swatch fits again.
        window.reset();
        window = openMain(folder.files(), services);
        window->resize(900, 700);
        grid = child<SwatchGrid>(window.get(), MainWindow::swatchGridName);
        QTRY_COMPARE(grid->layout().height, grid->readableHeight());
        services.menuChoices.enqueue(QStringLiteral("View/Keep swatches readable"));
        rightClick(grid, 0);
        QVERIFY(grid->layout().height < grid->readableHeight());
        QVERIFY(!child<QScrollBar>(window.get(), "swatchScroll")->isVisible());
    }

    // Kept readable, a cell is as high as its caption's lines at the width it has: two for a
    // caption that wraps once, three at the most (the rest elided).
    void readableCellsHoldTheirCaptionsLines()
    {
        WindowOnLists on({{QStringLiteral("a.vtrl"), QByteArray("Col=8\n") + QByteArray("cbfbf1 --color-teal-100\n").repeated(200)}});
        auto &[folder, files, services, window] = on;
        window->resize(800, 600);
        auto *grid = child<SwatchGrid>(window.get(), MainWindow::swatchGridName);
        QTRY_COMPARE(grid->width(), 800 - Twips::toPixels(1140));
        services.menuChoices.enqueue(QStringLiteral("View/Keep swatches readable"));
        rightClick(grid, 0);
        const QFontMetrics metrics(grid->font());
        const QRect cell = swatchCellRect(grid, 0);
        const int lines = metrics.boundingRect(QRect(0, 0, cell.width() - 1, INT_MAX), Qt::TextWordWrap, QStringLiteral("cbfbf1 --color-teal-100")).height()
                          / metrics.height();
        QVERIFY2(lines >= 2, qPrintable(QString::number(cell.width())));
        QCOMPARE(cell.height(), std::min(lines, SwatchGrid::maxReadableLines) * metrics.height() + 4);

        // A caption of many lines takes three, no more.
        folder.put(QStringLiteral("a.vtrl"), "Col=8\ncbfbf1 " + QByteArray("a long description of a color ").repeated(6) + "\n" + QByteArray("000000\n").repeated(400));
        tellChange(*window, false);
        QCOMPARE(swatchCellRect(grid, 0).height(), SwatchGrid::maxReadableLines * metrics.height() + 4);
        services.menuChoices.enqueue(QStringLiteral("View/Keep swatches readable"));
        rightClick(grid, 0);
    }

    // Kept readable, the swatches run along the rows (left to right, then down), so that a grid
    // scrolled down reads in order: the keys, the pointer, the screen reader's table and the
    // painted cells agree; turned off, they run down the columns again.
    void readableSwatchesRunAlongTheRows()
    {
        QByteArray list = "Col=4\n";
        for (int i = 0; i < 401; ++i) // the last row holds one swatch
            list += QByteArray::number(0x100000 + i, 16) + "\n";
        WindowOnLists on({{QStringLiteral("a.vtrl"), list}});
        auto &[folder, files, services, window] = on;
        window->resize(800, 600);
        auto *grid = child<SwatchGrid>(window.get(), MainWindow::swatchGridName);
        QTRY_COMPARE(grid->width(), 800 - Twips::toPixels(1140));
        QCOMPARE(swatchCellRect(grid, 1).left(), swatchCellRect(grid, 0).left()); // down the columns
        services.menuChoices.enqueue(QStringLiteral("View/Keep swatches readable"));
        rightClick(grid, 0);

        QCOMPARE(grid->layout().columns, 4);
        QCOMPARE(grid->layout().rows, 101);
        for (int i : {1, 2, 3})
            QCOMPARE(swatchCellRect(grid, i).top(), swatchCellRect(grid, 0).top());
        QVERIFY(swatchCellRect(grid, 1).left() > swatchCellRect(grid, 0).left());
        QCOMPARE(swatchCellRect(grid, 4).left(), swatchCellRect(grid, 0).left());
        QCOMPARE(swatchCellRect(grid, 4).top(), swatchCellRect(grid, 0).bottom() + 1);
        QCOMPARE(grid->swatchAt(swatchCellRect(grid, 6).center()), 6);

        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Right);
        QCOMPARE(grid->focusedSwatch(), 1);
        QTest::keyClick(grid, Qt::Key_Down);
        QCOMPARE(grid->focusedSwatch(), 5);
        QTest::keyClick(grid, Qt::Key_Up);
        QTest::keyClick(grid, Qt::Key_Left);
        QTest::keyClick(grid, Qt::Key_Left); // off the grid: stays
        QCOMPARE(grid->focusedSwatch(), 0);
        QTest::keyClick(grid, Qt::Key_End);
        QCOMPARE(grid->focusedSwatch(), 400);
        QTest::keyClick(grid, Qt::Key_Right); // no swatch beside the last
        QCOMPARE(grid->focusedSwatch(), 400);
        QTest::keyClick(grid, Qt::Key_Up);
        QCOMPARE(grid->focusedSwatch(), 396);

        QAccessibleTableInterface *table = QAccessible::queryAccessibleInterface(grid)->tableInterface();
        QCOMPARE(table->rowCount(), 101);
        QCOMPARE(table->cellAt(1, 0)->tableCellInterface()->rowIndex(), 1);
        QCOMPARE(table->cellAt(1, 0)->text(QAccessible::Name), QStringLiteral("100004"));
        QCOMPARE(table->cellAt(100, 1), nullptr);

        // Past the last swatch, beside it in the last row, is the window's background.
        const QRect last = grid->cellRect(400); // scrolled into view
        const QImage shot = grid->grab().toImage();
        QCOMPARE(shot.pixelColor(last.center()), QColor(0x10, 0x01, 0x90));
        QCOMPARE(shot.pixelColor(last.center() + QPoint(last.width(), 0)), grid->palette().color(grid->backgroundRole()));
        QCOMPARE(shot.pixelColor(grid->cellRect(399).center()), QColor(0x10, 0x01, 0x8f));

        services.menuChoices.enqueue(QStringLiteral("View/Keep swatches readable"));
        rightClick(grid, 0);
        QCOMPARE(swatchCellRect(grid, 1).left(), swatchCellRect(grid, 0).left());
        QVERIFY(swatchCellRect(grid, 1).top() > swatchCellRect(grid, 0).top());
    }

    // Make a scale, in the preview strip's menu: the editor opens on a new text holding the
    // scale of the previewed color; nothing is written unless it is saved.
    void makeAScale()
    {
        WindowOnLists on({{QStringLiteral("a.vtrl"), "000080 navy\n"}});
        auto &[folder, files, services, window] = on;
        auto *code = child<QLineEdit>(window.get(), MainWindow::codeEditName);
        code->setText(QStringLiteral("#3b82f6"));
        QTest::keyClick(code, Qt::Key_Return);
        QString caption;
        QString text;
        services.modalActions.enqueue([&](QDialog &editor) {
            caption = editor.windowTitle();
            text = child<QPlainTextEdit>(&editor, ListEditor::textEditName)->toPlainText();
        });
        services.menuChoices.enqueue(QStringLiteral("Make a scale/11 steps, 50 to 950"));
        auto *strip = child<QFrame>(window.get(), MainWindow::previewStripName);
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), strip->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(strip, &event);
        QCOMPARE(caption, QStringLiteral("New file (no name yet)"));
        const QString name = ColorFormats::nearestCssName(0xff3b82f6);
        QCOMPARE(text, ColorScales::scaleText(0xff3b82f6, ColorScales::elevenSteps(0xff3b82f6), name));
        QVERIFY(text.contains(QStringLiteral("\n3b82f6 ") + name + QStringLiteral("-500\n")));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("a.vtrl")});
    }
};

QTEST_MAIN(TestBigPalettes)
#include "tst_big_palettes.moc"
