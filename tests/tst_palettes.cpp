/*
 * Clicks through the main window as a user would and checks the colour tables it generates from a
 * step, where red, green and blue each run from 0 in multiples of that step. Each test builds its
 * own window, clicks the mode label to leave the list files for the generated palettes, then picks
 * a step from the list or types one into the scripted input box. Typed answers have to be queued
 * before the click that opens the box. Results are read back from the widgets and from the
 * window's table.
 */
#include "main_fixture.h"

#include "scripted_services.h"
#include "placement.h"

#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>


namespace {

// Works only while the step list is showing, so the mode label has to be clicked first. The exact
// match keeps a step from matching a longer one that contains it. A failed check here returns from
// this helper only, and the calling test runs on.
void selectStep(MainWindow *window, const QString &step)
{
    auto *list = child<QListWidget>(window, MainWindow::stepListName);
    const auto items = list->findItems(step, Qt::MatchExactly);
    QCOMPARE(items.size(), 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items.first()).center());
}

} // namespace

class TestPalettes : public QObject
{
    Q_OBJECT

private slots:
    void firstSwitchMakesThePaletteOf255()
    {
        WindowOnLists on({{QStringLiteral("a.vtrl"), "123456 described\n"}});
        // The names are references into the fixture object, so they are valid only as long as it
        // lives.
        auto &[folder, files, services, window] = on;
        auto *modeLabel = child<QAbstractButton>(window.get(), MainWindow::modeLabelName);
        auto *modeActionLabel = child<QAbstractButton>(window.get(), MainWindow::modeActionLabelName);
        clickCentre(modeLabel);
        QCOMPARE(modeLabel->text(), QStringLiteral("Auto"));
        QCOMPARE(modeLabel->palette().color(QPalette::Window), QColor(0x80, 0xff, 0xff));
        QCOMPARE(modeActionLabel->text(), QStringLiteral("More"));
        QCOMPARE(modeActionLabel->palette().color(QPalette::Window), QColor(0xc0, 0xff, 0xff));
        QVERIFY(child<QListWidget>(window.get(), MainWindow::stepListName)->isVisible());
        QVERIFY(!child<QListWidget>(window.get(), MainWindow::listNamesName)->isVisible());
        QCOMPARE(child<QListWidget>(window.get(), MainWindow::stepListName)->currentRow(), 0);
        // Step 255 leaves two levels per channel, 0 and 255, so 2 * 2 * 2 = 8 colours. Blue
        // changes fastest and red slowest: index 4 is the first with red, ff0000.
        QCOMPARE(codes(window.get()),
                 QStringList({QStringLiteral("000000"), QStringLiteral("0000ff"), QStringLiteral("00ff00"), QStringLiteral("00ffff"), QStringLiteral("ff0000"), QStringLiteral("ff00ff"), QStringLiteral("ffff00"), QStringLiteral("ffffff")}));
        QVERIFY(window->table().description(7).isEmpty());
        QCOMPARE(counter(window.get()), QStringLiteral("Colors: 8"));
        QCOMPARE(window->step(), 255);
        QCOMPARE(window->listName(), QStringLiteral("a")); // kept for the way back

        clickCentre(modeLabel);
        QCOMPARE(modeLabel->text(), QStringLiteral("File"));
        QCOMPARE(modeLabel->palette().color(QPalette::Window), QColor(0x80, 0xff, 0x80));
        QCOMPARE(modeActionLabel->text(), QStringLiteral("Edit"));
        QVERIFY(child<QListWidget>(window.get(), MainWindow::listNamesName)->isVisible());
        QVERIFY(!child<QListWidget>(window.get(), MainWindow::stepListName)->isVisible());
        QCOMPARE(codes(window.get()), QStringList({QStringLiteral("123456")}));
        // Switching there and back must not open any box.
        QCOMPARE(services.prompts.size(), 0);
    }

    void onePaletteRedPerColumn()
    {
        WindowOnLists on({});
        auto &[folder, files, services, window] = on;
        window->resize(1200, 900);
        // Step 32 gives 255 / 32 + 1 = 8 levels per channel. With 8 columns each holds 512 / 8 =
        // 64 rows, exactly the green and blue combinations of one red level.
        child<QScrollBar>(window.get(), MainWindow::columnsBarName)->setValue(8);
        clickCentre(child<QAbstractButton>(window.get(), MainWindow::modeLabelName));
        selectStep(window.get(), QStringLiteral("32"));
        QCOMPARE(counter(window.get()), QStringLiteral("Colors: 512"));
        auto *grid = child<SwatchGrid>(window.get(), MainWindow::swatchGridName);
        // The layout may settle only after further events, so this waits for it before the image
        // is grabbed.
        QTRY_COMPARE(grid->layout().rows, 64);
        const QImage image = grabGrid(grid);
        for (int column = 0; column < 8; ++column) {
            // First, middle and last row: an off-by-one in the column split shows at 0 or 63.
            // Index 127 is column 1, row 63, and still has red 32.
            for (int row : {0, 31, 63}) {
                const int index = column * 64 + row;
                QCOMPARE(grid->layout().columnOf(index), column);
                QCOMPARE(shownColor(image, grid, index).red(), column * 32);
            }
        }
    }

    // A positive step is the one taken; -1 means the box closes with no change and no message.
    void more_data()
    {
        QTest::addColumn<QString>("answer");  // "<cancel>" cancels the box
        QTest::addColumn<int>("step");        // 0: refused with the message
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("cancel") << "<cancel>" << -1;
        QTest::newRow("15") << "15" << 0;
        QTest::newRow("16") << "16" << 16;
        QTest::newRow("255") << "255" << 255;
        // Rounding comes before the range check: 15.5 becomes 16 and passes, while 255.5 becomes
        // 256 and is refused. Halves go to the even neighbour, so 16.5 also gives 16.
        QTest::newRow("15.5 to even") << "15.5" << 16;
        QTest::newRow("16.5 to even") << "16.5" << 16;
        QTest::newRow("255.5 is 256") << "255.5" << 0;
        // The leading number counts and the rest is ignored; text with no leading number is
        // refused with the message.
        QTest::newRow("20abc") << "20abc" << 20;
        QTest::newRow("abc") << "abc" << 0;
        QTest::newRow("1e400") << "1e400" << 0;
        QTest::newRow("&H20") << "&H20" << 32;
        QTest::newRow("blanks inside") << "  2 0" << 20;
        // Must be refused, not wrapped into a small integer that might fall in range.
        QTest::newRow("beyond 32 bits") << "99999999999" << 0;
    }

    void more()
    {
        QFETCH(QString, answer);
        QFETCH(int, step);
        WindowOnLists on({});
        auto &[folder, files, services, window] = on;
        clickCentre(child<QAbstractButton>(window.get(), MainWindow::modeLabelName));
        QCOMPARE(window->step(), 255);
        const QStringList before = codes(window.get());

        // An empty queue stands for cancelling the box.
        if (answer != QStringLiteral("<cancel>"))
            services.inputs.enqueue(answer);
        clickCentre(child<QAbstractButton>(window.get(), MainWindow::modeActionLabelName));
        // A refused answer adds the warning as a second prompt; the input box is not opened again.
        QCOMPARE(services.prompts.size(), step == 0 ? 2 : 1);
        QCOMPARE(services.prompts.at(0).kind, ScriptedServices::Input);
        QCOMPARE(services.prompts.at(0).text, QStringLiteral("Enter Step"));
        QCOMPARE(services.prompts.at(0).defaultText, QStringLiteral("255"));
        if (step > 0) {
            // Integer division, plus one for level 0: step 20 gives 12 + 1 = 13 levels and 2197
            // colours.
            const int k = 255 / step + 1;
            QCOMPARE(window->step(), step);
            QCOMPARE(window->table().count(), k * k * k);
            QCOMPARE(counter(window.get()), QStringLiteral("Colors: ") + QString::number(k * k * k));
        } else {
            if (step == 0) {
                QCOMPARE(services.messages(), QStringList(QStringLiteral("This must be a number between 16 and 255")));
                QCOMPARE(services.prompts.at(1).messageKind, Services::Warning);
            }
            QCOMPARE(window->step(), 255);
            QCOMPARE(codes(window.get()), before);
        }
        // The current row stays at 0 even when the selection is cleared, so the two are checked
        // apart. This holds for a typed 255 too, although the list has that step.
        QCOMPARE(child<QListWidget>(window.get(), MainWindow::stepListName)->currentRow(), 0);
        // A typed step is no step of the list: none is highlighted while it shows.
        QCOMPARE(child<QListWidget>(window.get(), MainWindow::stepListName)->selectedItems().isEmpty(), step > 0);
    }

    void moreLastsUntilTheNextSwitch()
    {
        WindowOnLists on({});
        auto &[folder, files, services, window] = on;
        auto *modeLabel = child<QAbstractButton>(window.get(), MainWindow::modeLabelName);
        clickCentre(modeLabel);
        selectStep(window.get(), QStringLiteral("64"));
        services.inputs.enqueue(QStringLiteral("16"));
        clickCentre(child<QAbstractButton>(window.get(), MainWindow::modeActionLabelName));
        QCOMPARE(counter(window.get()), QStringLiteral("Colors: 4096"));
        // The last colour has level 15 in each channel, 15 * 16 = 240, or f0.
        QCOMPARE(window->table().code(4095), QStringLiteral("f0f0f0"));
        QCOMPARE(services.prompts.at(0).defaultText, QStringLiteral("64"));

        clickCentre(modeLabel);
        QCOMPARE(counter(window.get()), QStringLiteral("Colors: 0")); // back to a folder without lists
        QCOMPARE(window->table().count(), 0);
        clickCentre(modeLabel);
        // The step picked from the list comes back, not the typed 16. Its 255 / 64 + 1 = 4 levels
        // make 64 colours, which equals the step only by chance.
        QCOMPARE(window->step(), 64);
        QCOMPARE(counter(window.get()), QStringLiteral("Colors: 64"));
        QCOMPARE(child<QListWidget>(window.get(), MainWindow::stepListName)->selectedItems().value(0)->text(), QStringLiteral("64"));
    }

    // Row 255 is already current when it is clicked, so the row does not change and the click
    // itself has to rebuild the table.
    void clickOnTheSelectedStepMakesItAgain()
    {
        WindowOnLists on({});
        auto &[folder, files, services, window] = on;
        clickCentre(child<QAbstractButton>(window.get(), MainWindow::modeLabelName));
        services.inputs.enqueue(QStringLiteral("128"));
        clickCentre(child<QAbstractButton>(window.get(), MainWindow::modeActionLabelName));
        // Steps 128 and 255 both give 8 colours, so the count could not tell them apart; the last
        // code can.
        QCOMPARE(window->table().code(7), QStringLiteral("808080"));
        selectStep(window.get(), QStringLiteral("255"));
        QCOMPARE(window->step(), 255);
        QCOMPARE(window->table().code(7), QStringLiteral("ffffff"));
    }
};

QTEST_MAIN(TestPalettes)
#include "tst_palettes.moc"
