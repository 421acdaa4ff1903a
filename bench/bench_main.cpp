// The benchmark program: every figure measured beside its reference in one run, a table, and one
// line per figure for tools: "bench: NAME ratio=R cpu=C limit=L ok" (or "over").

#include "figures.h"
#include "measure.h"
#include "fixtures.h"
#include "test_folder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSysInfo>

#include <cstdio>
#include <functional>
#include <malloc.h>
#include <thread>

namespace {

// Takes the first "model name" line and trims the text after its colon. A file that cannot be
// opened and one without such a line give the same words, so the heading is complete either way.
QString processorName()
{
    QFile cpuinfo(QStringLiteral("/proc/cpuinfo"));
    if (!cpuinfo.open(QIODevice::ReadOnly))
        return QStringLiteral("unknown processor");
    for (const QByteArray &line : cpuinfo.readAll().split('\n')) {
        if (line.startsWith("model name"))
            return QString::fromUtf8(line.mid(line.indexOf(':') + 1).trimmed());
    }
    return QStringLiteral("unknown processor");
}

QString ratioText(double ratio)
{
    return QString::number(ratio, 'f', ratio < 1 ? 4 : 2);
}

// Three decimals below 10 and one from there on: 2.3456 becomes 2.346, 48.27 becomes 48.3.
QString amountText(double value)
{
    return QString::number(value, 'f', value < 10 ? 3 : 1);
}

// The flush brings the heading out before the first measurement, even when standard output is a
// pipe or a file and would be held back in a buffer.
void print(const QString &text)
{
    std::fputs(qPrintable(text + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

// A CPU ratio of zero or less is shown as a dash, in the table and in the lines for tools alike,
// so a reader of cpu= must expect "-" as well as a number.
QString cpuText(const Figure &figure)
{
    return figure.cpuRatio() > 0 ? ratioText(figure.cpuRatio()) : QStringLiteral("-");
}

// Heading and rows use the same widths, which must be changed together. A negative width pads on
// the right and a positive one on the left; longer text is not cut but pushes the rest of its row
// along. The first column's 26 leaves room for the longest key in main, reload_append_10000_lists,
// with 25 characters.
void printTable(const QList<Figure> &figures)
{
    print(QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
              .arg(QStringLiteral("figure"), -26)
              .arg(QStringLiteral("product"), 16)
              .arg(QStringLiteral("reference"), 16)
              .arg(QStringLiteral("ratio"), 8)
              .arg(QStringLiteral("median"), 8)
              .arg(QStringLiteral("cpu"), 8)
              .arg(QStringLiteral("limit"), 6)
              .arg(QStringLiteral("result")));
    for (const Figure &figure : figures) {
        print(QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
                  .arg(figure.name, -26)
                  .arg(amountText(figure.times.product) + QLatin1Char(' ') + figure.unit, 16)
                  .arg(amountText(figure.times.reference) + QLatin1Char(' ') + figure.unit, 16)
                  .arg(ratioText(figure.ratio()), 8)
                  .arg(ratioText(figure.medianRatio()), 8)
                  .arg(cpuText(figure), 8)
                  .arg(QString::number(figure.limit), 6)
                  .arg(figure.ok() ? QStringLiteral("ok") : QStringLiteral("over")));
    }
    print(QString());
    // Name and note go into one arg call, which fills both places in a single pass, so a percent
    // sign followed by a digit in the name is not taken for a place.
    for (const Figure &figure : figures)
        print(QStringLiteral("  %1: %2").arg(figure.name, figure.note));
    print(QString());
}

// Set by main from what qInstallMessageHandler returns, which is Qt's default handler when no
// other was installed, so quietHandler has something to pass messages on to.
QtMessageHandler previousHandler = nullptr;

// The offscreen platform says for every dialog that it cannot resize windows to their hints.
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.contains(QLatin1String("does not support propagateSizeHints")))
        previousHandler(type, context, message);
}

} // namespace

// Writes the test files, measures the chosen figures one after another, and prints the results
// when the last is done. A run broken off halfway therefore leaves the heading and no results.
int main(int argc, char *argv[])
{
    // Installed before QApplication, so that messages from the platform's start pass through it
    // too.
    previousHandler = qInstallMessageHandler(quietHandler);
    // The CPU counter is opened before Qt starts any thread, so that it counts them all.
    Measure::CpuCounter::kind();
    QApplication app(argc, argv);

    print(QStringLiteral("Vantrel benchmarks: %1, %2 threads, %3, Qt %4, platform %5")
              .arg(processorName())
              .arg(std::thread::hardware_concurrency())
              .arg(QSysInfo::prettyProductName(), QString::fromLatin1(qVersion()), QApplication::platformName()));
    print(QStringLiteral("the fastest of repeated runs, product and reference alternating; beside it the ratio of "
                         "medians and of the CPU counter (%1)")
              .arg(Measure::CpuCounter::kindName()));
    print(QString());

    // The measuring functions below refer to this folder, so it has to outlive their calls, and
    // its files are written before the first of them runs.
    TestFolder folder;
    folder.put(QStringLiteral("a-few.vtrl"), "c0ffc0 pale green\n0eff00 bright green\n008000 green\n");
    folder.put(QStringLiteral("big.vtrl"), colorListOf(32768));
    folder.put(QStringLiteral("badges.vtrl"), colorListOf(1600));
    const QByteArray stylesheet = stylesheetOf(100000);
    folder.put(QStringLiteral("site.css"), stylesheet);
    // The size comes from the stylesheet made above, so changing that one's count changes this
    // list too.
    folder.put(QStringLiteral("site-sized.vtrl"), colorListOfSize(stylesheet.size()));
    folder.put(QStringLiteral("ten-mb.vtrl"), colorListOfSize(10 * 1024 * 1024));

    // Memory first, while the heap holds nothing that earlier figures freed.
    const QList<std::pair<QString, std::function<Figure()>>> all{
        {QStringLiteral("memory_32768"), [&] { return memoryFigure(folder); }},
        {QStringLiteral("read_32768"), [&] { return readFigure(folder); }},
        {QStringLiteral("show_32768_vs_labels"), [&] { return showFigure(folder); }},
        {QStringLiteral("generate_16_vs_labels"), [&] { return generateFigure(folder); }},
        {QStringLiteral("paint_32768"), [&] { return paintFigure(folder); }},
        {QStringLiteral("paint_32768_contrast"), [&] { return paintContrastFigure(folder); }},
        {QStringLiteral("paint_32768_simulated"), [&] { return paintSimulatedFigure(folder); }},
        {QStringLiteral("nearest_aa_1600"), [&] { return nearestAaFigure(folder); }},
        {QStringLiteral("filter_32768"), [&] { return filterFigure(folder); }},
        {QStringLiteral("sort_32768"), [&] { return sortFigure(folder); }},
        {QStringLiteral("image_12mp"), [&] { return pictureFigure(folder); }},
        {QStringLiteral("editor_save_changed_14mb"), [&] { return editorSaveChangedFigure(folder); }},
        {QStringLiteral("import_gpl_10mb"), [&] { return importGplFigure(folder); }},
        {QStringLiteral("switch_lists_19"), [&] { return switchListsFigure(folder); }},
        {QStringLiteral("reload_append_10000_lists"), [&] { return reloadAppendFigure(folder); }},
        {QStringLiteral("relayout_32768"), [&] { return relayoutFigure(folder); }},
        {QStringLiteral("reload_32768"), [&] { return reloadFigure(folder); }},
        {QStringLiteral("startup"), [&] { return startupFigure(QStringLiteral(VANTREL_PALETTES)); }},
        {QStringLiteral("startup_exec"), [&] { return startupExecFigure(folder); }},
        {QStringLiteral("startup_de"), [&] { return startupGermanFigure(QStringLiteral(VANTREL_PALETTES)); }},
        {QStringLiteral("editor_load_10mb"), [&] { return editorLoadFigure(folder); }},
        {QStringLiteral("import_css_10mb"), [&] { return importCssFigure(folder); }},
        {QStringLiteral("export_gpl_32768"), [&] { return exportGplFigure(folder); }},
        {QStringLiteral("cli_export_32768"), [&] { return cliExportFigure(folder); }},
        {QStringLiteral("import_oklch_css"), [&] { return importOklchFigure(folder); }},
        {QStringLiteral("export_tokens_32768"), [&] { return exportTokensFigure(folder); }},
        {QStringLiteral("export_tailwind_32768"), [&] { return exportTailwindFigure(folder); }},
        {QStringLiteral("import_tokens_1m"), [&] { return importTokensFigure(folder); }},
        {QStringLiteral("import_tokens_1m_memory"), [&] { return importTokensMemoryFigure(folder); }},
        {QStringLiteral("pick_loupe_4k"), [&] { return pickLoupeFigure(); }},
        {QStringLiteral("pick_first_frame_4k"), [&] { return pickFirstFrameFigure(); }},
    };
    // Names on the command line run only those figures, for profiling one of them.
    const QStringList chosen = app.arguments().mid(1);
    QList<Figure> figures;
    // Figures run in the list's order, whatever the order of the names given. A name has to match
    // in full, case included; one that matches nothing selects nothing.
    for (const auto &[name, measure] : all) {
        if (!chosen.isEmpty() && !chosen.contains(name))
            continue;
        // What the figure before freed is given back first, so that no figure pays for
        // consolidating another's heap.
        malloc_trim(0);
        figures.append(measure());
    }

    printTable(figures);
    // A line could read "bench: startup_exec ratio=1.25 cpu=- limit=1.32 ok".
    for (const Figure &figure : figures) {
        print(QStringLiteral("bench: %1 ratio=%2 cpu=%3 limit=%4 %5")
                  .arg(figure.name, ratioText(figure.ratio()), cpuText(figure), QString::number(figure.limit),
                       figure.ok() ? QStringLiteral("ok") : QStringLiteral("over")));
    }
    // A figure over its limit does not change the exit status; the last word of its line tells it.
    return 0;
}
