/*
 * Gives the application a dark palette, opens its windows and measures the contrast between each
 * caption and its background. captionsOf gathers the color pairs from the palettes of a window's
 * child widgets, and checkReadable fails on a ratio below 4.5. The colors are those the palettes
 * name, not those painted; only the spot beside the swatch is read from the shown window.
 */
#include "main_fixture.h"

#include "contrast.h"
#include "list_editor.h"
#include "mixer_dialog.h"
#include "help_window.h"
#include "scripted_services.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// A dark desktop palette: light text on dark backgrounds in every role.
QPalette darkPalette()
{
    QPalette palette;
    const QColor dark(0x2a, 0x2a, 0x2e);
    const QColor light(0xee, 0xee, 0xee);
    // Set without a color group, each color holds for active, inactive and disabled widgets alike.
    for (const auto &[back, text] : {std::pair{QPalette::Window, QPalette::WindowText},
                                     std::pair{QPalette::Base, QPalette::Text},
                                     std::pair{QPalette::Button, QPalette::ButtonText}}) {
        palette.setColor(back, dark);
        palette.setColor(text, light);
    }
    palette.setColor(QPalette::AlternateBase, dark.lighter(120));
    palette.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    palette.setColor(QPalette::HighlightedText, light);
    return palette;
}

// What a caption is drawn on: its own background where it fills one, else its parent's.
QColor backgroundBehind(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        // The walk ends at the window at the latest. The widget's own background role is asked,
        // since it need not be Window.
        if (w->autoFillBackground() || w->isWindow())
            return w->palette().color(w->backgroundRole());
    }
    return widget->palette().color(QPalette::Window);
}

struct Caption
{
    QString name;
    QColor text;
    QColor back;
};

// Every widget of the window that shows text, with the colors the text and its background get.
QList<Caption> captionsOf(const QWidget *window)
{
    QList<Caption> captions;
    const auto add = [&](const QWidget *w, QColor text, QColor back) {
        // A widget without an object name goes by its class name, so that a failure still tells
        // which kind it was.
        captions.append({w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName(),
                         text, back});
    };
    // The search goes through all levels of children but leaves out the window itself. Hidden
    // widgets count too.
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        const QPalette &palette = w->palette();
        // This test must come before the one for QAbstractButton, which a push button also is: it
        // is drawn on its own button color, not on its parent's background.
        if (qobject_cast<const QPushButton *>(w))
            add(w, palette.color(QPalette::ButtonText), palette.color(QPalette::Button));
        else if (qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLabel *>(w)
                 || qobject_cast<const QMenuBar *>(w))
            add(w, palette.color(w->foregroundRole()), backgroundBehind(w));
        else if (qobject_cast<const QLineEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w)
                 || qobject_cast<const QListWidget *>(w))
            add(w, palette.color(QPalette::Text), palette.color(QPalette::Base));
    }
    return captions;
}

// The least count keeps the check from passing on a window where few or no captions were found. A
// failed QVERIFY returns from this function only, so the calling test goes on.
void checkReadable(const QWidget *window, int atLeast)
{
    const QList<Caption> captions = captionsOf(window);
    QVERIFY(captions.size() >= atLeast);
    for (const Caption &caption : captions) {
        const double ratio = Contrast::ratio(caption.text.rgb(), caption.back.rgb());
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1: %2 on %3, contrast %4")
                                               .arg(caption.name, caption.text.name(), caption.back.name())
                                               .arg(ratio)));
    }
}

} // namespace

// Under a dark desktop palette every caption keeps a readable contrast with what it stands on.
class TestDarkPalette : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before the tests, so every window is built under the dark palette.
    void initTestCase() { QApplication::setPalette(darkPalette()); }

    void mainWindowAndHelp()
    {
        WindowOnLists on({{QStringLiteral("a.vtrl"), "ff0000 red\n"}});
        auto &[folder, files, services, window] = on;
        checkReadable(window.get(), 14);
        // The specified back colors stay as they are.
        QCOMPARE(child<QLabel>(window.get(), MainWindow::columnsLabelName)->palette().color(QPalette::Window), QColor(0xff, 0xff, 0xc0));
        QCOMPARE(child<QListWidget>(window.get(), MainWindow::listNamesName)->palette().color(QPalette::Base), QColor(0xc0, 0xff, 0xc0));
        // Beside the one swatch, the grid shows the desktop's window color.
        auto *grid = child<SwatchGrid>(window.get(), MainWindow::swatchGridName);
        // One cell width right of the first swatch's centre is past that swatch, as the list has a
        // single color. The point is mapped because the pixel is read in the window's coordinates.
        const QPoint beside = grid->mapTo(window.get(), swatchCentre(grid, 0) + QPoint(swatchCellRect(grid, 0).width(), 0));
        // Retries while events are handled, as the window may not be painted yet.
        QTRY_COMPARE(shownPixel(window.get(), beside), QColor(0x2a, 0x2a, 0x2e));

        clickCentre(child<QPushButton>(window.get(), MainWindow::helpButtonName));
        QVERIFY(window->helpWindow()->isVisible());
        checkReadable(window->helpWindow(), 1);
    }

    void mixer()
    {
        // Declared before the dialog, the services are destroyed after it.
        ScriptedServices services;
        MixerDialog mix(QStringLiteral("c0ffc0"), services);
        mix.show();
        checkReadable(&mix, 9);
    }

    void editor()
    {
        TestFolder folder;
        ScriptedServices services;
        ListEditor edit(QString(), folder.files(), services);
        // The text is loaded before the editor is shown and its captions are checked.
        edit.load();
        edit.show();
        checkReadable(&edit, 2);
    }
};

// Widgets and the application palette need a QApplication, which this macro creates before the
// tests run.
QTEST_MAIN(TestDarkPalette)
#include "tst_dark_palette.moc"
