#pragma once

// A temporary folder of color lists made the current directory, and a main window opened in it.

#include "core/module1.h"
#include "main/frm_main.h"
#include "main/swatch_grid.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class ListFolder
{
public:
    ListFolder()
        : m_previous(QDir::currentPath())
    {
        QDir::setCurrent(m_dir.path());
    }
    ~ListFolder() { QDir::setCurrent(m_previous); }

    QString path() const { return m_dir.path(); }

    void put(const QString &name, const QByteArray &bytes) const
    {
        QFile file(m_dir.filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }
    QByteArray contents(const QString &name) const
    {
        QFile file(m_dir.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

// Opens a main window as the program does, in the current directory, from fresh settings.
inline std::unique_ptr<frmMain> openMain()
{
    Module1::resetSettings();
    auto window = std::make_unique<frmMain>();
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

inline QPoint swatchCentre(const SwatchGrid *grid, int index)
{
    return grid->layout().cellPixels(index).center() - grid->pos();
}
