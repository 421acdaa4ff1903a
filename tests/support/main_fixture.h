#pragma once

// A main window opened on a folder, and what a user reads off it and does to it.

#include "file_faults.h"
#include "scripted_services.h"
#include "test_folder.h"

#include "main_window.h"
#include "swatch_grid.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// What a screen reader hears of a swatch: its cell of the grid's accessible table.
inline QString spoken(SwatchGrid *grid, int index, QAccessible::Text text = QAccessible::Name)
{
    QAccessibleInterface *cell = QAccessible::queryAccessibleInterface(grid)->child(index);
    return cell ? cell->text(text) : QStringLiteral("(no cell)");
}

// Opens a main window as the program does, on the folder of files, its prompts through services.
inline std::unique_ptr<MainWindow> openMain(FileServices &files, Services &services)
{
    // Each window starts where the program places it the first time, whatever the tests before
    // it did to theirs.
    QSettings(QStringLiteral("Vantrel"), QStringLiteral("Vantrel")).remove(QStringLiteral("window/geometry"));
    auto window = std::make_unique<MainWindow>(files, services);
    QSignalSpy prepared(window.get(), &MainWindow::firstFramePainted);
    window->start();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        qWarning("main window not exposed");
    // What the window makes right after its first frame is there before a user can act.
    if (prepared.isEmpty() && !prepared.wait(5000))
        qWarning("main window not painted");
    return window;
}

// The set-up most window tests share: a folder holding the given lists, prompts answered by a
// script, the folder's file services failing on one file where a test says (until then they
// work), and the main window opened on them. A test takes its parts by name:
//     WindowOnLists on({{QStringLiteral("a.vtrl"), "aaaaaa\n"}});
//     auto &[folder, files, services, window] = on;
struct WindowOnLists
{
    struct Fault
    {
        QString file;
        InjectedFaults::Read read = InjectedFaults::Read::Works;
        int number = 0;
    };

    explicit WindowOnLists(const QList<std::pair<QString, QByteArray>> &lists, const std::optional<Fault> &fault = std::nullopt)
        : files(folder.path())
    {
        for (const auto &[name, bytes] : lists)
            folder.put(name, bytes);
        if (fault) {
            files.target = fault->file;
            files.read = fault->read;
            files.number = fault->number;
        }
        window = openMain(files, services);
    }

    TestFolder folder;
    InjectedFaults files;
    ScriptedServices services;
    std::unique_ptr<MainWindow> window;
};

template<typename T>
T *child(const QWidget *window, const char *name)
{
    T *found = window->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

// The color a user sees near the bottom right corner of a swatch, away from its caption.
inline QColor shownColor(const QImage &gridImage, const SwatchGrid *grid, int index)
{
    const QPoint corner = grid->layout().cellPixels(index).bottomRight() - QPoint(1, 1) - grid->pos();
    return gridImage.pixelColor(corner * gridImage.devicePixelRatio());
}

inline QImage grabGrid(SwatchGrid *grid)
{
    return grid->grab().toImage();
}

// A pixel of a window as the screen shows it (what its backing store holds, old paint included),
// at a point in the window's logical pixels; where the platform's picture of the window is not
// whole (the offscreen platform's at a scale factor above 1), as the window paints it now.
inline QColor shownPixel(QWidget *window, QPoint point)
{
    const qreal ratio = window->devicePixelRatioF();
    const QImage shot = window->screen()->grabWindow(window->winId()).toImage();
    if (shot.size() == window->size() * ratio)
        return shot.pixelColor(point * ratio);
    const QImage painted = window->grab().toImage();
    return painted.pixelColor(point * painted.devicePixelRatio());
}

// A swatch's cell in the grid's own pixels.
inline QRect swatchCellRect(const SwatchGrid *grid, int index)
{
    return grid->layout().cellPixels(index).translated(-grid->pos());
}

inline QPoint swatchCentre(const SwatchGrid *grid, int index)
{
    return swatchCellRect(grid, index).center();
}

// What a user reads off the main window.
inline QColor preview(const MainWindow *window)
{
    return child<QFrame>(window, MainWindow::previewStripName)->palette().color(QPalette::Window);
}

inline QString counter(const MainWindow *window)
{
    return child<QLabel>(window, MainWindow::countLabelName)->text();
}

// The folder's watch tells of a change as another program's change would (entries: the folder's
// entries, not only the shown list's content), and the event loop turns once, as after any telling.
inline void tellChange(MainWindow &window, bool entries)
{
    emit window.listFolder().watch().changed(entries);
    QCoreApplication::processEvents();
}

inline QStringList listed(const MainWindow *window)
{
    QStringList names;
    const auto *list = child<QListWidget>(window, MainWindow::listNamesName);
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    return names;
}

inline int selectedRow(const MainWindow *window)
{
    const auto *list = child<QListWidget>(window, MainWindow::listNamesName);
    const auto selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

inline QStringList codes(const MainWindow *window)
{
    QStringList all;
    for (int i = 0; i < window->table().count(); ++i)
        all << window->table().code(i);
    return all;
}

// What a user does to it.
inline QRect fileRect(MainWindow *window, int row)
{
    auto *list = child<QListWidget>(window, MainWindow::listNamesName);
    return list->visualItemRect(list->item(row));
}

// A click on a list name; the list is read once the click has been handled.
inline void clickFile(MainWindow *window, int row)
{
    QTest::mouseClick(child<QListWidget>(window, MainWindow::listNamesName)->viewport(), Qt::LeftButton, {}, fileRect(window, row).center());
    QCoreApplication::processEvents();
}

// A click on a list name found by its text, scrolled into view first.
inline void clickFile(MainWindow *window, const QString &name)
{
    auto *list = child<QListWidget>(window, MainWindow::listNamesName);
    const QList<QListWidgetItem *> found = list->findItems(name, Qt::MatchExactly);
    if (found.isEmpty())
        qFatal("no list %s", qPrintable(name));
    list->scrollToItem(found.first());
    clickFile(window, list->row(found.first()));
}

inline void clickCentre(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}
