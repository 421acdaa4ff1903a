#pragma once

// A temporary folder of color lists made the current directory, and a main window opened in it.

#include "list_folder.h"

#include "frm_main.h"
#include "swatch_grid.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QSettings>
#include <QTemporaryDir>
#include <QSettings>
#include <QTest>

#include <memory>

// What a screen reader hears of a swatch: its cell of the grid's accessible table.
inline QString spoken(SwatchGrid *grid, int index, QAccessible::Text text = QAccessible::Name)
{
    QAccessibleInterface *cell = QAccessible::queryAccessibleInterface(grid)->child(index);
    return cell ? cell->text(text) : QStringLiteral("(no cell)");
}

// Opens a main window as the program does, in the current directory.
inline std::unique_ptr<frmMain> openMain()
{
    // Each window starts where the program places it the first time, whatever the tests before
    // it did to theirs.
    QSettings(QStringLiteral("Vantrel"), QStringLiteral("Vantrel")).remove(QStringLiteral("window/geometry"));
    auto window = std::make_unique<frmMain>();
    window->Form_Load();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        qWarning("main window not exposed");
    return window;
}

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
inline QColor preview(const frmMain *window)
{
    return child<QFrame>(window, "fraShow")->palette().color(QPalette::Window);
}

inline QString counter(const frmMain *window)
{
    return child<QLabel>(window, "lblNN")->text();
}

inline QStringList listed(const frmMain *window)
{
    QStringList names;
    const auto *list = child<QListWidget>(window, "lstF");
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    return names;
}

inline int selectedRow(const frmMain *window)
{
    const auto *list = child<QListWidget>(window, "lstF");
    const auto selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

inline QStringList codes(const frmMain *window)
{
    QStringList all;
    for (int i = 0; i < window->table().nColors(); ++i)
        all << window->table().sCode(i);
    return all;
}

// What a user does to it.
inline QRect fileRect(frmMain *window, int row)
{
    auto *list = child<QListWidget>(window, "lstF");
    return list->visualItemRect(list->item(row));
}

inline void clickFile(frmMain *window, int row)
{
    QTest::mouseClick(child<QListWidget>(window, "lstF")->viewport(), Qt::LeftButton, {}, fileRect(window, row).center());
}

inline void clickCentre(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}
