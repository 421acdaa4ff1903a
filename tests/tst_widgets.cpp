/*
 * Tests the widgets by what can be observed of them: signal counts, pixels grabbed from shown
 * windows, and the prompts that scripted services record. Qt Test runs the private slots as tests;
 * one whose name ends in _data fills a table, and its namesake then runs once per row, reading the
 * columns back with QFETCH. Two of the painting tests set up a stock Qt widget just like the one
 * under test and compare the two images, so no reference pictures are stored.
 */
#include "click_label.h"
#include "shared_palette_button.h"
#include "line_shape.h"
#include "scripted_services.h"
#include "placement.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

class TestWidgets : public QObject
{
    Q_OBJECT

private slots:
    void twipsToPixels()
    {
        // Fifteen twips make one pixel, so 1140 is 76 and the box 1995 by 315 is 133 by 21.
        QCOMPARE(Twips::toPixels(15), 1);
        QCOMPARE(Twips::toPixels(1140), 76);
        QCOMPARE(Twips::rect(1140, 600, 1995, 315), QRect(76, 40, 133, 21));
        // Adjacent boxes in fractional twips share their edge.
        const QRect a = Twips::rect(0, 0, 100.4, 10);
        // 100.4 twips is about 6.69 pixels, so the shared edge falls inside a pixel and both boxes
        // must round it the same way. QRect::right() is the last column inside the box, hence the
        // + 1 below.
        const QRect b = Twips::rect(100.4, 0, 100.4, 10);
        QCOMPARE(a.right() + 1, b.left());
    }

    void clickLabelSignals()
    {
        ClickLabel label;
        label.resize(100, 20);
        label.show();
        QSignalSpy clicked(&label, &ClickLabel::clicked);
        QSignalSpy changed(&label, &ClickLabel::changed);

        label.setCaption(QStringLiteral("File"));
        // The same caption again must emit nothing, so the count stays at 1.
        label.setCaption(QStringLiteral("File"));
        QCOMPARE(changed.count(), 1);
        label.setCaption(QStringLiteral("Auto"));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(label.caption(), QStringLiteral("Auto"));

        QTest::mouseClick(&label, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        // Only the left button clicks, so the count must not move.
        QTest::mouseClick(&label, Qt::RightButton);
        QCOMPARE(clicked.count(), 1);
        // A double-click is one click: the mode labels must not switch twice.
        QTest::mouseClick(&label, Qt::LeftButton);
        // The count stood at 1: the left click just before makes it 2, and the double-click event
        // must add nothing.
        QTest::mouseDClick(&label, Qt::LeftButton);
        QCOMPARE(clicked.count(), 2);

        // A button to the keyboard and to screen readers.
        QCOMPARE(label.focusPolicy(), Qt::NoFocus);
        QCOMPARE(QAccessible::queryAccessibleInterface(&label)->role(), QAccessible::Button);
        // The accessible name follows the caption, here the last one set.
        QCOMPARE(QAccessible::queryAccessibleInterface(&label)->text(QAccessible::Name), QStringLiteral("Auto"));
    }

    // A focusable label draws its caption itself; it must look exactly like a plain label.
    void clickLabelPaintsLikeAPlainLabel_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<bool>("bold");
        QTest::newRow("centred caption") << QStringLiteral("Edit") << int(Qt::AlignCenter) << false;
        QTest::newRow("bold caption") << QStringLiteral("File") << int(Qt::AlignCenter) << true;
        // The label is 90 pixels wide, so this row compares where the text is cut off.
        QTest::newRow("clipped caption") << QStringLiteral("A caption far wider than its label")
                                         << int(Qt::AlignCenter) << false;
        // A plain QLabel would detect this as rich text by itself, which is why the test sets the
        // reference label to PlainText.
        QTest::newRow("left, markup as text") << QStringLiteral("<b>ff</b>") << int(Qt::AlignLeft | Qt::AlignTop)
                                              << false;
    }
    void clickLabelPaintsLikeAPlainLabel()
    {
        QFETCH(QString, caption);
        QFETCH(int, alignment);
        QFETCH(bool, bold);
        QWidget window;
        ClickLabel clickLabel(&window);
        clickLabel.setFocusPolicy(Qt::TabFocus);
        clickLabel.setCaption(caption);
        clickLabel.setAlignment(Qt::Alignment(alignment));
        QLabel plain(caption, &window);
        plain.setTextFormat(Qt::PlainText);
        plain.setAlignment(Qt::Alignment(alignment));
        // Both labels get the same font, size and back color, so only their own painting can
        // differ. They lie on top of each other in the window, which does no harm because grab()
        // renders one widget at a time.
        for (QWidget *label : {static_cast<QWidget *>(&clickLabel), static_cast<QWidget *>(&plain)}) {
            QFont font = label->font();
            font.setBold(bold);
            label->setFont(font);
            label->resize(90, 40);
            setBackColor(label, 0xffC0FFC0);
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage expected = plain.grab().toImage();
        QCOMPARE(clickLabel.grab().toImage(), expected);

        // Reached by the keyboard, it shows its focus.
        window.activateWindow();
        // A QLabel takes no focus by default, so the click label is the only stop for Tab.
        // Activating a window may take a while, so the focus is polled for below.
        QTest::keyClick(&window, Qt::Key_Tab);
        QTRY_VERIFY(clickLabel.hasFocus());
        QVERIFY(clickLabel.grab().toImage() != expected);
    }

    // Colored buttons share palettes when painted; each must still look exactly like a plain
    // push button of its own color, whatever was painted before it.
    void sharedPaletteButtonPaintsLikeAPushButton_data()
    {
        QTest::addColumn<QList<QRgb>>("colors");
        QTest::addColumn<QList<bool>>("enabled");
        QTest::addColumn<bool>("down");
        QTest::newRow("one color") << QList<QRgb>{0xffC0FFC0} << QList<bool>{true} << false;
        QTest::newRow("pressed") << QList<QRgb>{0xffFFFFFF} << QList<bool>{true} << true;
        // Goes back to colors painted earlier, with others in between, so a palette left over from
        // the previous button would show.
        QTest::newRow("colors in turn") << QList<QRgb>{0xffC0FFC0, 0xffFFFFFF, 0xffC0FFC0, 0xff0000FF, 0xffFFFFFF}
                                        << QList<bool>{true, true, true, true, true} << false;
        // Keeps one color and changes only the enabled state, so a disabled look must not carry
        // over to the third button.
        QTest::newRow("disabled after enabled") << QList<QRgb>{0xffC0FFC0, 0xffC0FFC0, 0xffC0FFC0}
                                                << QList<bool>{true, false, true} << false;
    }
    void sharedPaletteButtonPaintsLikeAPushButton()
    {
        QFETCH(QList<QRgb>, colors);
        QFETCH(QList<bool>, enabled);
        QFETCH(bool, down);
        // Each color gets a new window and new buttons, gone at the end of the pass, so only state
        // that outlives a button can affect the next one. The enabled list needs an entry for
        // every color.
        for (qsizetype i = 0; i < colors.size(); ++i) {
            QWidget window;
            SharedPaletteButton colorButton(QStringLiteral("Try"), &window);
            QPushButton plain(QStringLiteral("Try"), &window);
            // Away from the window's corner, where the pointer rests.
            colorButton.move(40, 10);
            // The upper button covers rows 10 to 31, so the two do not overlap.
            plain.move(40, 40);
            for (QPushButton *button : {static_cast<QPushButton *>(&colorButton), &plain}) {
                button->resize(37, 22);
                button->setFocusPolicy(Qt::NoFocus);
                button->setDown(down);
                button->setEnabled(enabled.at(i));
                setBackColor(button, colors.at(i));
            }
            window.resize(120, 80);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            // A style may paint a hovered button differently, so the comparison counts only with
            // the pointer over neither.
            QVERIFY(!colorButton.underMouse() && !plain.underMouse());
            const QImage expected = plain.grab().toImage();
            QCOMPARE(colorButton.grab().toImage(), expected);
        }
    }

    // Level and upright lines cover whole pixels: BorderWidth across, half of it past each end.
    void lineCoversWholePixels_data()
    {
        QTest::addColumn<QLineF>("twips");
        QTest::addColumn<int>("width");
        QTest::addColumn<QRect>("covered");
        // Twips 1125 is pixel 75, whose centre is 75.5; one pixel to each side gives 74.5 to 76.5,
        // which fills columns 75 and 76. The ends, pixels 10 and 100, reach from 9.5 to 101.5,
        // which fills 92 rows.
        QTest::newRow("upright, 2 wide") << QLineF(1125, 150, 1125, 1500) << 2 << QRect(75, 10, 2, 92);
        QTest::newRow("level, 2 wide") << QLineF(300, 570, 1500, 570) << 2 << QRect(20, 38, 82, 2);
        // Half a pixel past each end takes the line from 20 to 101, so 81 columns for ends 80
        // pixels apart.
        QTest::newRow("level, 1 wide") << QLineF(300, 570, 1500, 570) << 1 << QRect(20, 38, 81, 1);
        // An odd width lands exactly on pixel edges: 50.5 less and plus 1.5 is 49 to 52. The ends
        // come in reverse order, which must not change the area.
        QTest::newRow("upright, 3 wide, drawn upwards") << QLineF(750, 1500, 750, 150) << 3 << QRect(49, 9, 3, 93);
    }
    void lineCoversWholePixels()
    {
        QFETCH(QLineF, twips);
        QFETCH(int, width);
        QFETCH(QRect, covered);
        QWidget window;
        window.resize(160, 160);
        setBackColor(&window, 0xffFFFFFF);
        LineShape line(&window);
        line.setBorderWidth(width);
        line.setEnds(twips.x1(), twips.y1(), twips.x2(), twips.y2());
        const QImage image = window.grab().toImage();
        // Checks the whole window, not just the line, so a stray or half-blended pixel outside it
        // fails too. The first mismatch ends the row and names its pixel.
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor expected = covered.contains(x, y) ? Qt::black : Qt::white;
                if (image.pixelColor(x, y) != expected)
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is %3").arg(x).arg(y).arg(image.pixelColor(x, y).name())));
            }
        }
    }

    void scriptedServicesRecordAndAnswer()
    {
        ScriptedServices services;

        // One queued answer serves one message; the next three calls find the queue empty.
        services.answers.enqueue(QMessageBox::Ok);
        QCOMPARE(services.message(QStringLiteral("Delete x ?"), Services::OkCancelQuestion), QMessageBox::Ok);
        // Unanswered: a question gives Cancel, a plain message OK.
        QCOMPARE(services.message(QStringLiteral("again ?"), Services::OkCancelQuestion), QMessageBox::Cancel);
        QCOMPARE(services.message(QStringLiteral("note"), Services::Warning), QMessageBox::Ok);
        QCOMPARE(services.message(QStringLiteral("Replace ?"), Services::YesNoQuestion), QMessageBox::No);

        services.inputs.enqueue(QStringLiteral("20"));
        QCOMPARE(services.inputBox(QStringLiteral("Enter Step"), QStringLiteral("255")), QStringLiteral("20"));
        // With no input queued the result is empty, not the default text offered.
        QCOMPARE(services.inputBox(QStringLiteral("Enter Step"), QStringLiteral("20")), QString());

        services.colors.enqueue(0xff123456);
        QCOMPARE(services.colorDialog(7), QRgb(0xff123456));
        // With no color queued the dialog gives back the color it was opened with.
        QCOMPARE(services.colorDialog(7), QRgb(7));

        // Four messages, two input boxes and two color dialogs share one list in call order, so
        // index 4 is the first input box and index 6 the first color dialog.
        QCOMPARE(services.prompts.size(), 8);
        QCOMPARE(services.prompts.at(0).title, QStringLiteral("Vantrel"));
        QCOMPARE(services.prompts.at(0).messageKind, Services::OkCancelQuestion);
        QCOMPARE(services.prompts.at(4).defaultText, QStringLiteral("255"));
        QCOMPARE(services.prompts.at(6).color, QRgb(7));
        // messages() picks out the message texts alone, leaving out the input boxes and color
        // dialogs.
        QCOMPARE(services.messages(), QStringList({QStringLiteral("Delete x ?"), QStringLiteral("again ?"),
                                                   QStringLiteral("note"), QStringLiteral("Replace ?")}));

        // The text reaches the application's real clipboard, not just a record.
        services.setClipboardText(QStringLiteral("ff00aa"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("ff00aa"));
    }
};

// Supplies a main() that creates the QApplication widgets need. The .moc include follows because a
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestWidgets)
#include "tst_widgets.moc"
