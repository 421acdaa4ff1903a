#include "main_fixture.h"

#include "click_label.h"
#include "list_editor.h"
#include "mixer_dialog.h"
#include "help_window.h"
#include "scripted_services.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

// The room a control gives its caption, as its style lays it out.
QRect captionRoom(QWidget *widget)
{
    // The room for a check box's text leaves out the indicator, so it is narrower than the widget.
    // initFrom copies the geometry, state and font but not the text, which is why the text is set
    // by hand.
    if (auto *box = qobject_cast<QCheckBox *>(widget)) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        return box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
    }
    // A push button loses its frame and margins to the style; the whole widget rectangle would let
    // a caption run into the border.
    if (auto *button = qobject_cast<QPushButton *>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    }
    // Labels and other widgets have no style element to ask for here, so their rectangle inside
    // the contents margins counts.
    return widget->contentsRect();
}

// The & that marks a mnemonic takes no width when drawn, so it is removed before measuring. A
// widget that is neither a button nor a label gives an empty text, which needs no room and fits
// anywhere.
QString shownText(QWidget *widget)
{
    QString text;
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        text = button->text();
    else if (auto *label = qobject_cast<QLabel *>(widget))
        text = label->text();
    return text.remove(u'&');
}

// Every caption drawn whole inside its control.
void checkCaptions(const QList<QWidget *> &widgets)
{
    for (QWidget *widget : widgets) {
        const QString text = shownText(widget);
        const QFontMetrics metrics(widget->font());
        const QRect room = captionRoom(widget);
        // Across, the text's whole advance; down, the ink of its glyphs.
        const QSize needed(metrics.horizontalAdvance(text), metrics.tightBoundingRect(text).height());
        // An exact fit passes: an advance of 40 pixels in a room of 40 is whole. QVERIFY2 returns
        // from this helper alone, so the first caption that is too long ends the loop while the
        // calling test runs on, already marked as failed.
        QVERIFY2(needed.width() <= room.width() && needed.height() <= room.height(),
                 qPrintable(QStringLiteral("%1 \"%2\" needs %3x%4, has %5x%6 (%7 %8pt)")
                                .arg(widget->objectName(), text)
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(room.width())
                                .arg(room.height())
                                .arg(widget->font().family())
                                .arg(widget->font().pointSizeF())));
    }
}

// The runs in another language check the captions alone; the texts are the English run's.
bool inEnglish()
{
    return qEnvironmentVariable("VANTREL_TEST_LANGUAGE", QStringLiteral("en")) == u"en";
}

} // namespace

// Every caption of the windows at its longest fits its control, at scale 1 and 2, with the fonts
// the program asks for, in every language.
class TestCaptionsFit : public QObject
{
    Q_OBJECT

private slots:
    void mainWindow()
    {
        WindowOnLists on({{QStringLiteral("a.vtrl"), QByteArray("abcdef\n").repeated(32768)}});
        auto &[folder, files, services, window] = on;
        child<QScrollBar>(window.get(), MainWindow::columnsBarName)->setValue(32);
        if (inEnglish()) {
            QCOMPARE(child<QLabel>(window.get(), MainWindow::columnsLabelName)->text(), QStringLiteral("Columns:32"));
            QCOMPARE(counter(window.get()), QStringLiteral("Colors: 32768"));
        }
        QList<QWidget *> captions;
        for (const char *name : {MainWindow::helpButtonName, MainWindow::clipCheckName, MainWindow::columnsLabelName, MainWindow::showCodesName, MainWindow::showDescriptionsName, MainWindow::countLabelName, MainWindow::modeLabelName, MainWindow::modeActionLabelName,
                                 MainWindow::setButtonName, MainWindow::tryButtonName})
            captions << child<QWidget>(window.get(), name);
        checkCaptions(captions);
        // The other mode's captions, in the same boxes.
        clickCentre(child<QAbstractButton>(window.get(), MainWindow::modeLabelName));
        checkCaptions({child<QWidget>(window.get(), MainWindow::modeLabelName), child<QWidget>(window.get(), MainWindow::modeActionLabelName)});
    }

    // The counter at its longest ("Colors: 16384 of 32768 (16384 repeated)") shows whole, in its
    // shorter form where the smallest face is not enough; the whole text is its tooltip and what a
    // screen reader hears.
    void counterAtItsLongest()
    {
        QByteArray list;
        for (int i = 0; i < 32768; ++i)
            list += QByteArray::number(0x100000 + i % 16384, 16) + '\n';
        WindowOnLists on({{QStringLiteral("a.vtrl"), list}});
        auto &[folder, files, services, window] = on;
        auto *grid = child<SwatchGrid>(window.get(), MainWindow::swatchGridName);
        services.menuChoices.enqueue(QCoreApplication::translate("ColorMenu", "View") + u'/'
                                     + QCoreApplication::translate("ColorMenu", "Hide repeated colors"));
        QContextMenuEvent event(QContextMenuEvent::Mouse, swatchCentre(grid, 0), grid->mapToGlobal(swatchCentre(grid, 0)));
        QApplication::sendEvent(grid, &event);
        auto *count = child<QLabel>(window.get(), MainWindow::countLabelName);
        if (inEnglish()) {
            const QString full = QStringLiteral("Colors: 16384 of 32768 (16384 repeated)");
            QCOMPARE(count->accessibleName(), full);
            QVERIFY(count->text() == full || (count->text() == QStringLiteral("16384 of 32768") && count->toolTip() == full));
        }
        QVERIFY(count->accessibleName().contains(QStringLiteral("16384")));
        checkCaptions({count});
    }

    // The editor's menus size themselves to their items; the help text wraps inside its label,
    // which is as tall as the text needs.
    void editorMenuAndHelp()
    {
        TestFolder folder;
        ScriptedServices services;
        const auto window = openMain(folder.files(), services);
        clickCentre(child<QPushButton>(window.get(), MainWindow::helpButtonName));
        auto *help = child<QLabel>(window->helpWindow(), HelpWindow::helpTextName);
        // The text wraps, so its height at the label's present width is what has to fit, not the
        // advance of a single line.
        QVERIFY(help->heightForWidth(help->width()) <= help->height());
        // QRect::bottom() is the last row inside the rectangle: a label at y 10 with height 90
        // ends at 99 and just fits a parent 100 high.
        QVERIFY(help->geometry().bottom() < help->parentWidget()->height());
        QVERIFY(window->helpWindow()->screen()->availableGeometry().contains(window->helpWindow()->frameGeometry()));

        ListEditor edit(QString(), folder.files(), services);
        edit.load();
        edit.show();
        for (QMenu *menu : edit.findChildren<QMenu *>()) {
            for (QAction *action : menu->actions()) {
                if (action->isSeparator())
                    continue;
                // The menu computes this rectangle without being popped up. It spans the item's
                // whole row, padding included, so the text has to be strictly narrower.
                const QRect item = menu->actionGeometry(action);
                QVERIFY2(menu->fontMetrics().horizontalAdvance(QString(action->text()).remove(u'&')) < item.width(),
                         qPrintable(action->text()));
            }
        }
    }

    void mixer()
    {
        ScriptedServices services;
        // White puts red, green and blue at 255, which gives three-digit decimal readouts.
        MixerDialog mix(QStringLiteral("ffffff"), services);
        mix.show();
        QList<QWidget *> captions;
        for (const char *name : {"decimalReadout0", "decimalReadout1", "decimalReadout2", "hexReadout0", "hexReadout1", "hexReadout2",
                                 MixerDialog::colorDialogButtonName, MixerDialog::cancelButtonName, MixerDialog::exitButtonName})
            captions << child<QWidget>(&mix, name);
        // Shows that the starting color has reached the readout before it is measured; an empty
        // readout would pass the check without proving anything.
        QCOMPARE(child<ClickLabel>(&mix, "decimalReadout0")->caption(), QStringLiteral("255"));
        checkCaptions(captions);
    }
};

QTEST_MAIN(TestCaptionsFit)
#include "tst_captions_fit.moc"
