#pragma once

#include "measure.h"

#include <QString>

class TestFolder;

// One figure of the benchmark: the product's measure beside its reference from the same run.
struct Figure
{
    QString name;
    QString unit;          // of product and reference
    Measure::Pair times;   // product and reference
    double limit = 0;      // the highest ratio that is ok
    QString note;          // what was measured, in a few words

    double ratio() const { return times.reference > 0 ? times.product / times.reference : 0; }
    double medianRatio() const { return times.referenceMedian > 0 ? times.productMedian / times.referenceMedian : 0; }
    // The CPU counter's ratio; 0 where the figure is not two runs or the kernel gives no counter.
    double cpuRatio() const { return times.referenceCpu > 0 && times.productCpu > 0 ? times.productCpu / times.referenceCpu : 0; }
    bool ok() const { return times.reference > 0 && ratio() <= limit; }
};

// The main window's figures work in folder, which holds "a-few.vtrl" and "big.vtrl".
Figure memoryFigure(TestFolder &folder);
Figure readFigure(TestFolder &folder);
Figure showFigure(TestFolder &folder);
Figure generateFigure(TestFolder &folder);
Figure paintFigure(TestFolder &folder);
Figure paintContrastFigure(TestFolder &folder);
Figure paintSimulatedFigure(TestFolder &folder);
Figure nearestAaFigure(TestFolder &folder);
Figure filterFigure(TestFolder &folder);
Figure sortFigure(TestFolder &folder);
Figure pictureFigure(TestFolder &folder);
Figure editorSaveChangedFigure(TestFolder &folder);
Figure importGplFigure(TestFolder &folder);
Figure switchListsFigure(TestFolder &folder);
Figure reloadAppendFigure(TestFolder &folder);
Figure relayoutFigure(TestFolder &folder);
Figure reloadFigure(TestFolder &folder);
// Palettes in and out: "site.css" (10 MB, 100 000 colors) and "site-sized.vtrl" beside it.
Figure importCssFigure(TestFolder &folder);
// The colors of the oklch() stylesheet, about 10 MB of them.
inline constexpr int oklchColors = 250000;
Figure importOklchFigure(TestFolder &folder);
Figure exportTokensFigure(TestFolder &folder);
Figure exportTailwindFigure(TestFolder &folder);
Figure importTokensFigure(TestFolder &folder);
Figure importTokensMemoryFigure(TestFolder &folder);
Figure cliExportFigure(TestFolder &folder);
Figure exportGplFigure(TestFolder &folder);
// In the palettes folder that ships with the program.
Figure startupFigure(const QString &palettes);
// The installed program's start from its exec to its first frame, on an X server of its own.
Figure startupExecFigure(TestFolder &folder);
// The start in German against the start in English.
Figure startupGermanFigure(const QString &palettes);
Figure pickLoupeFigure();
Figure pickFirstFrameFigure();
// The editor's figures work in folder, which holds "ten-mb.vtrl".
Figure editorLoadFigure(TestFolder &folder);
