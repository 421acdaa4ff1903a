#pragma once

#include <QString>

class ListFolder;

// One figure of the benchmark: the product's measure beside its reference from the same run.
struct Figure
{
    QString name;
    QString unit;      // of product and reference
    double product = 0;
    double reference = 0;
    double limit = 0;  // the highest ratio that is ok
    QString note;      // what was measured, in a few words

    double ratio() const { return reference > 0 ? product / reference : 0; }
    bool ok() const { return reference > 0 && ratio() <= limit; }
};

// The main window's figures work in folder, which holds "a-few.vtrl" and "big.vtrl".
Figure memoryFigure(const ListFolder &folder);
Figure readFigure(const ListFolder &folder);
Figure showFigure(const ListFolder &folder);
Figure generateFigure(const ListFolder &folder);
Figure paintFigure(const ListFolder &folder);
Figure paintContrastFigure(const ListFolder &folder);
Figure paintSimulatedFigure(const ListFolder &folder);
Figure nearestAaFigure(const ListFolder &folder);
Figure filterFigure(const ListFolder &folder);
Figure sortFigure(const ListFolder &folder);
Figure pictureFigure(const ListFolder &folder);
Figure editorSaveChangedFigure(const ListFolder &folder);
Figure importGplFigure(const ListFolder &folder);
Figure switchListsFigure(const ListFolder &folder);
Figure reloadAppendFigure(const ListFolder &folder);
Figure relayoutFigure(const ListFolder &folder);
Figure reloadFigure(const ListFolder &folder);
// Palettes in and out: "site.css" (10 MB, 100 000 colors) and "site-sized.vtrl" beside it.
Figure importCssFigure(const ListFolder &folder);
// The colors of the oklch() stylesheet, about 10 MB of them.
inline constexpr int oklchColors = 250000;
Figure importOklchFigure(const ListFolder &folder);
Figure exportTokensFigure(const ListFolder &folder);
Figure exportGplFigure(const ListFolder &folder);
// In the palettes folder that ships with the program.
Figure startupFigure(const QString &palettes);
// The editor's figures work in folder, which holds "ten-mb.vtrl".
Figure editorLoadFigure(const ListFolder &folder);
Figure editorSaveFigure(const ListFolder &folder);
