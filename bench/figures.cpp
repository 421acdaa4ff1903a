#include "figures.h"

#include "fixtures.h"
#include "frame_watch.h"
#include "label_grid.h"
#include "measure.h"
#include "set_up.h"
#include "main_fixture.h"
#include "color_code.h"
#include "css_color.h"
#include "scripted_services.h"
#include "text_codec.h"
#include "placement.h"
#include "list_editor.h"
#include "main_window.h"
#include "color_cube.h"
#include "file_services.h"
#include "palette_files.h"
#include "color_list.h"
#include "color_table.h"
#include "color_vision.h"
#include "contrast.h"
#include "swatch_grid.h"
#include "language.h"
#include "bare_window.h"
#include "exec_start.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QImage>
#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QTranslator>
#include <QScrollBar>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstring>
#include <memory>

namespace {

const QSize fullHd(1920, 1080);
const QSize smaller(1600, 900);
constexpr int entries = 32768;
constexpr int tokenColors = 1000000;
const QString bigList = QStringLiteral("big");
const QString smallList = QStringLiteral("a-few");
const QString tenMegabytes = QStringLiteral("ten-mb");
const QString badgeList = QStringLiteral("badges");

// Delivers what is pending, deferred deletions included, so that a measurement starts settled.
void drain()
{
    // Several rounds, as handling an event can post another or schedule a further deletion.
    // Deferred deletions are sent explicitly, because processEvents() does not deliver them when
    // no event loop is running.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// Puts the file just written on the disk, so that the next synced write of a measurement does not
// also wait for the set-up's bytes: on ext4 a commit flushes every file written since the last.
void settle(const QString &path)
{
    // Opening the file anew is enough: fsync() works on the file, not on what one descriptor
    // wrote. A file that cannot be opened is passed over.
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

// The folder's files, whose saves are left out of the time measured around them.
class UntimedSaves : public FileServices
{
public:
    using FileServices::FileServices;
    FileError write(const QString &path, const QByteArray &bytes) override
    {
        // The guard lives until the function returns, so the whole of the base class's write falls
        // within it. The bytes are still written, and the checks can read them back.
        const Measure::Untimed untimed;
        return FileServices::write(path, bytes);
    }
    FileError writeTo(const QString &path, const QByteArray &bytes) override
    {
        const Measure::Untimed untimed;
        return FileServices::writeTo(path, bytes);
    }
};

// What the windows of the benchmarks ask: answered from its queues, or as Esc would.
ScriptedServices &prompts()
{
    // One object for all windows and editors here, so its queues are shared: an answer has to be
    // queued just before the action that asks for it.
    static ScriptedServices services;
    return services;
}

// The main window as the program opens it on a folder, at a size, painted once.
std::unique_ptr<MainWindow> openMain(FileServices &files, QSize size)
{
    // The watch is set up before show(), so that the first frame cannot pass unseen, and the
    // window comes back already painted. files has to outlive the window.
    auto window = std::make_unique<MainWindow>(files, prompts());
    window->resize(size);
    window->start();
    FrameWatch frames(window.get());
    window->show();
    frames.waitForFrame();
    return window;
}

// A sink that keeps every entry of a list, past what the table shows.
struct KeepAll : ColorSink
{
    QList<std::pair<QString, QString>> entries;
    bool appendColor(QStringView code, QStringView description) override
    {
        // The views are copied into strings, so that the entries stay valid after the text they
        // point into is gone.
        entries.append({code.toString(), description.toString()});
        return true;
    }
};

// What a click on a name in the file list does: the list chosen is read (on the next turn of
// the event loop, as a click reads it), or read again where it is the one chosen.
void readList(MainWindow &window, const QString &name)
{
    auto *list = child<QListWidget>(&window, MainWindow::listNamesName);
    const QList<QListWidgetItem *> items = list->findItems(name, Qt::MatchExactly);
    require(items.size() == 1, "list listed");
    const int row = list->row(items.first());
    // Choosing another row leads to a read through the list's signal. Setting the current row
    // again would signal nothing, so that case calls showList() directly.
    if (list->currentRow() != row) {
        list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
        QCoreApplication::processEvents();
    } else {
        window.showList();
    }
    require(window.listName() == name, "list read");
}

void setColumns(MainWindow &window, int columns)
{
    // Goes through the scroll bar as a user would. A value outside the bar's range would be
    // clamped, and the check catches that.
    child<QScrollBar>(&window, MainWindow::columnsBarName)->setValue(columns);
    require(window.columns() == columns, "columns set");
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    require(file.open(QIODevice::ReadOnly), "list readable");
    return file.readAll();
}

// The reference of the label design: a window of labels at a size, painted once.
std::unique_ptr<LabelGrid> openLabels(QSize size)
{
    auto labels = std::make_unique<LabelGrid>();
    labels->resize(size);
    FrameWatch frames(labels.get());
    labels->show();
    frames.waitForFrame();
    return labels;
}

void paintLabels(LabelGrid &labels, int columns)
{
    // The labels must be loaded and laid out before lastSwatch() is asked for, and there has to be
    // at least one, as the wait is on the last of them.
    labels.loadSwatches();
    labels.layOutSwatches(columns, true, true);
    FrameWatch frames(labels.lastSwatch());
    frames.waitForFrame();
}

// The grid's cells in the grid's own pixels with their colors: what the floor fills.
struct Cells
{
    QSize size;
    QList<QRect> rects;
    QList<QColor> colors;
};

Cells cellsOf(const SwatchGrid &grid)
{
    Cells cells;
    cells.size = grid.size();
    for (int i = 0; i < grid.layout().count; ++i) {
        // cellPixels() counts from the origin that the grid's own position is given in, so taking
        // that position away leaves coordinates inside the grid.
        cells.rects.append(grid.layout().cellPixels(i).translated(-grid.pos()));
        cells.colors.append(QColor::fromRgb(grid.rgb(i)));
    }
    return cells;
}

void fillCells(QImage &image, const Cells &cells)
{
    // One plain fillRect() per cell, with no captions or badges: the floor that a real repaint is
    // compared with.
    QPainter painter(&image);
    for (qsizetype i = 0; i < cells.rects.size(); ++i)
        painter.fillRect(cells.rects[i], cells.colors[i]);
}

// A window with the main window's kinds and number of controls, at their places and with their
// texts, and nothing else.
// The editor opened on a list as the main window opens it, until its text is shown.
std::unique_ptr<ListEditor> openEditor(FileServices &files, const QString &name)
{
    auto editor = std::make_unique<ListEditor>(name, files, prompts());
    editor->load();
    // A QPlainTextEdit paints its text on its viewport, so that is the widget watched, not the
    // editor window.
    FrameWatch frames(child<QPlainTextEdit>(editor.get(), ListEditor::textEditName)->viewport());
    editor->show();
    frames.waitForFrame();
    return editor;
}

} // namespace

Figure memoryFigure(TestFolder &folder)
{
    // A fresh window each time: the table keeps its capacity once grown, and that counts too.
    QList<double> perEntry;
    for (int i = 0; i < 5; ++i) {
        auto window = openMain(folder.files(), fullHd);
        setColumns(*window, 32);
        auto *grid = child<SwatchGrid>(window.get(), MainWindow::swatchGridName);
        FrameWatch frames(grid);
        const qint64 before = Measure::residentBytes();
        readList(*window, bigList);
        frames.waitForFrame();
        const qint64 after = Measure::residentBytes();
        require(window->table().count() == entries, "big list read");
        perEntry.append(double(after - before) / entries);
        window.reset();
        drain();
    }
    return {QStringLiteral("memory_32768"), QStringLiteral("B/entry"), Measure::Pair::of(Measure::median(perEntry), 2700), 0.0204,
            QStringLiteral("resident memory added by reading the big list, shown; reference: one QLabel each")};
}

Figure readFigure(TestFolder &folder)
{
    MainWindow window(folder.files(), prompts());
    window.start();
    qsizetype lines = 0;
    const Measure::Pair times = Measure::alternate(
        61, {}, [&] { readList(window, bigList); }, {},
        [&] {
            QFile file(folder.filePath(bigList + QStringLiteral(".vtrl")));
            require(file.open(QIODevice::ReadOnly), "list readable");
            const QByteArray bytes = file.readAll();
            const char *at = bytes.constData();
            const char *end = at + bytes.size();
            lines = 0;
            while ((at = static_cast<const char *>(std::memchr(at, '\n', size_t(end - at))))) {
                ++lines;
                ++at;
            }
        });
    require(window.table().count() == entries && lines == entries, "big list read");
    return {QStringLiteral("read_32768"), QStringLiteral("ms"), times, 4.6,
            QStringLiteral("showList, window hidden; reference: read and count lines with memchr")};
}

Figure showFigure(TestFolder &folder)
{
    auto window = openMain(folder.files(), fullHd);
    setColumns(*window, 32);
    auto *grid = child<SwatchGrid>(window.get(), MainWindow::swatchGridName);
    FrameWatch frames(grid);
    auto labels = openLabels(fullHd);
    const Measure::Pair times = Measure::alternate(
        3, drain,
        [&] {
            readList(*window, bigList);
            frames.waitForFrame();
        },
        [&] {
            labels->unloadSwatches();
            drain();
        },
        [&] {
            readColorList(TextCodec::decodeText(fileBytes(folder.filePath(bigList + QStringLiteral(".vtrl")))), *labels);
            paintLabels(*labels, 32);
        });
    require(window->table().count() == entries && labels->count() == entries, "big list shown");
    return {QStringLiteral("show_32768_vs_labels"), QStringLiteral("ms"), times, 0.05,
            QStringLiteral("read, loadSwatches, layOutSwatches, first paint, 32 columns; reference: a QLabel each")};
}

Figure generateFigure(TestFolder &folder)
{
    auto window = openMain(folder.files(), fullHd);
    QTest::mouseClick(child<QAbstractButton>(window.get(), MainWindow::modeLabelName), Qt::LeftButton);
    prompts().inputs.enqueue(QStringLiteral("16"));
    QTest::mouseClick(child<QAbstractButton>(window.get(), MainWindow::modeActionLabelName), Qt::LeftButton);
    require(window->step() == 16, "increment 16");
    setColumns(*window, 16);
    auto *grid = child<SwatchGrid>(window.get(), MainWindow::swatchGridName);
    FrameWatch frames(grid);
    auto labels = openLabels(fullHd);
    const Measure::Pair times = Measure::alternate(
        9, drain,
        [&] {
            window->showGeneratedPalette();
            frames.waitForFrame();
        },
        [&] {
            labels->unloadSwatches();
            drain();
        },
        [&] {
            ColorCube::generate(16, *labels);
            paintLabels(*labels, 16);
        });
    require(window->table().count() == 4096 && labels->count() == 4096, "palette of 4096");
    return {QStringLiteral("generate_16_vs_labels"), QStringLiteral("ms"), times, 0.15,
            QStringLiteral("Generate 16 until painted, 16 columns; reference: a QLabel each")};
}

Figure paintFigure(TestFolder &folder)
{
    auto window = openMain(folder.files(), fullHd);
    readList(*window, bigList);
    auto *grid = child<SwatchGrid>(window.get(), MainWindow::swatchGridName);
    FrameWatch frames(grid);
    Figure worse;
    QStringList ratios;
    for (const int columns : {4, 32}) {
        setColumns(*window, columns);
        frames.waitForFrame();
        const Cells cells = cellsOf(*grid);
        require(cells.rects.size() == entries, "big list shown");
        QImage image(cells.size, QImage::Format_ARGB32_Premultiplied);
        const Measure::Pair times = Measure::alternate(
            21, {}, [&] { grid->repaint(); }, {}, [&] { fillCells(image, cells); });
        const Figure figure{QStringLiteral("paint_32768"), QStringLiteral("ms"), times, 1.32,
                            QString()};
        ratios.append(QStringLiteral("%1 columns %2").arg(columns).arg(figure.ratio(), 0, 'f', 2));
        if (figure.ratio() > worse.ratio())
            worse = figure;
    }
    worse.note = QStringLiteral("full repaint, the worse of %1; reference: fillRect into a QImage")
                     .arg(ratios.join(QLatin1String(", ")));
    return worse;
}

// At 32768 swatches the cells are too small for badges; 1600 swatches in 32 columns all show
// theirs. The worse of the two counts.
Figure paintContrastFigure(TestFolder &folder)
{
    auto window = openMain(folder.files(), fullHd);
    auto *grid = child<SwatchGrid>(window.get(), MainWindow::swatchGridName);
    FrameWatch frames(grid);
    setColumns(*window, 32);
    Figure worse;
    QStringList ratios;
    for (const auto &[list, count] : {std::pair{bigList, entries}, std::pair{badgeList, 1600}}) {
        readList(*window, list);
        frames.waitForFrame();
        require(grid->layout().count == count, "list shown");
        grid->setBadgesShown(true);
        require(count == entries || !grid->badgeRect(count - 1).isEmpty(), "badges shown");
        const Measure::Pair times = Measure::alternate(
            21, [&] { grid->setBadgesShown(true); }, [&] { grid->repaint(); }, [&] { grid->setBadgesShown(false); },
            [&] { grid->repaint(); });
        const Figure figure{QStringLiteral("paint_32768_contrast"), QStringLiteral("ms"), times, 1.3, QString()};
        ratios.append(QStringLiteral("%1 swatches %2").arg(count).arg(figure.ratio(), 0, 'f', 2));
        if (figure.ratio() > worse.ratio())
            worse = figure;
    }
    worse.note = QStringLiteral("full repaint, 32 columns, captions and badges, the worse of %1; reference: badges off")
                     .arg(ratios.join(QLatin1String(", ")));
    return worse;
}

// Simulating a color-vision deficiency works the colors out once; a repaint paints them as it
// paints the real ones.
Figure paintSimulatedFigure(TestFolder &folder)
{
    auto window = openMain(folder.files(), fullHd);
    readList(*window, bigList);
    auto *grid = child<SwatchGrid>(window.get(), MainWindow::swatchGridName);
    FrameWatch frames(grid);
    setColumns(*window, 32);
    frames.waitForFrame();
    require(grid->layout().count == entries, "big list shown");
    const Measure::Pair times = Measure::alternate(
        21, [&] { window->setSimulation(ColorVision::Deficiency::Deuteranopia); }, [&] { grid->repaint(); },
        [&] { window->setSimulation(ColorVision::Deficiency::None); }, [&] { grid->repaint(); });
    require(grid->simulation() == ColorVision::Deficiency::None, "simulation off again");
    return {QStringLiteral("paint_32768_simulated"), QStringLiteral("ms"), times, 1.3,
            QStringLiteral("full repaint, 32 columns, captions, deuteranopia simulated; reference: the same repaint without")};
}

// The nearest colors that pass AA for 1600 swatches against one preview, as their menus work
// them out; the reference is one frame at 60 Hz.
Figure nearestAaFigure(TestFolder &)
{
    QList<QRgb> colors;
    QRandomGenerator random(1600);
    for (int i = 0; i < 1600; ++i)
        colors.append(random.generate() | 0xff000000u);
    int found = 0;
    QList<double> times;
    for (int run = 0; run < 21; ++run) {
        QElapsedTimer timer;
        timer.start();
        for (const QRgb color : std::as_const(colors))
            found += Contrast::nearestPassing(color, 0xff336699, Contrast::aaRatio).has_value();
        times.append(timer.nsecsElapsed() / 1e6);
    }
    require(found == 21 * 1600, "a nearest AA for each");
    std::sort(times.begin(), times.end());
    return {QStringLiteral("nearest_aa_1600"), QStringLiteral("ms"), Measure::Pair::of(times.at(times.size() / 2), 1000.0 / 60), 1,
            QStringLiteral("nearest AA of 1600 random colors against 336699, median of 21; reference: one frame at 60 Hz")};
}

// One character typed into the filter with 32768 swatches, until the grid has painted what
// matches; the reference is a repaint of the same swatches.
Figure filterFigure(TestFolder &folder)
{
    auto window = openMain(folder.files(), fullHd);
    readList(*window, bigList);
    auto *grid = child<SwatchGrid>(window.get(), MainWindow::swatchGridName);
    setColumns(*window, 32);
    FrameWatch frames(grid);
    frames.waitForFrame();
    auto *field = child<QLineEdit>(window.get(), MainWindow::filterEditName);
    QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_S);
    frames.waitForFrame();
    const Measure::Pair times = Measure::alternate(
        21,
        [&] {
            if (field->text() != u"s") {
                field->setText(QStringLiteral("s"));
                frames.waitForFrame();
            }
        },
        [&] {
            QTest::keyClick(field, Qt::Key_T);
            frames.waitForFrame();
        },
        {}, [&] { grid->repaint(); });
    require(field->text() == u"st" && grid->layout().count > 0, "filter typed");
    return {QStringLiteral("filter_32768"), QStringLiteral("ms"), times, 1.5,
            QStringLiteral("\"s\" to \"st\" in the filter until painted, 32 columns; reference: a repaint of the 32768 swatches")};
}

// View, By hue, with 32768 swatches, until painted; the reference is std::sort of 32768 keys and
// a repaint.
Figure sortFigure(TestFolder &folder)
{
    auto window = openMain(folder.files(), fullHd);
    readList(*window, bigList);
    auto *grid = child<SwatchGrid>(window.get(), MainWindow::swatchGridName);
    setColumns(*window, 32);
    FrameWatch frames(grid);
    frames.waitForFrame();
    const auto choose = [&](const QString &item) {
        prompts().menuChoices.enqueue(item);
        const QPoint at = swatchCentre(grid, 0);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, grid->mapToGlobal(at));
        QApplication::sendEvent(grid, &event);
    };
    // The least a sort can be: keys worked out beforehand, one float a color, sorted stably.
    std::vector<float> keys;
    QRandomGenerator random(32768);
    for (int i = 0; i < entries; ++i)
        keys.push_back(float(random.generateDouble()));
    std::vector<float> sorted;
    const auto inFileOrder = [&] {
        choose(QStringLiteral("View/As in the file"));
        frames.waitForFrame();
    };
    const auto byHue = [&] {
        choose(QStringLiteral("View/By hue"));
        frames.waitForFrame();
    };
    const auto unsorted = [&] { sorted = keys; };
    const auto sortAndRepaint = [&] {
        std::stable_sort(sorted.begin(), sorted.end());
        grid->repaint();
    };
    const Measure::Pair times = Measure::alternate(21, inFileOrder, byHue, unsorted, sortAndRepaint);
    require(grid->hasView() && grid->layout().count == entries, "sorted by hue");
    // The keys are worked out once a list: the first sort after the list is read works them out.
    const Measure::Pair first = Measure::alternate(
        11,
        [&] {
            inFileOrder();
            readList(*window, bigList);
            frames.waitForFrame();
        },
        byHue, unsorted, sortAndRepaint);
    require(grid->hasView() && grid->layout().count == entries, "sorted by hue");
    return {QStringLiteral("sort_32768"), QStringLiteral("ms"), times, 1.5,
            QStringLiteral("View, By hue, until painted, 32 columns, the list's keys worked out; reference: std::stable_sort of "
                           "32768 precomputed float keys and a repaint. The first sort after a read: %1 ms against %2 ms (%3)")
                .arg(first.product, 0, 'f', 2)
                .arg(first.reference, 0, 'f', 2)
                .arg(first.product / first.reference, 0, 'f', 2)};
}

// The dominant colors of a 12-megapixel photograph-like JPEG; the reference decodes it.
Figure pictureFigure(TestFolder &)
{
    QImage image(4000, 3000, QImage::Format_RGB32);
    QRandomGenerator random(12);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgb((x / 16 + int(random.bounded(24))) % 256, (y / 12 + int(random.bounded(24))) % 256, (x + y) / 28 % 256);
    }
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    require(image.save(&buffer, "JPEG", 90), "picture encoded");
    int colors = 0;
    const Measure::Pair times = Measure::alternate(
        7, {}, [&] { colors = int(Palettes::readPicture(jpeg, QStringLiteral("photo.jpg")).lines.size()); }, {},
        [&] { require(!QImage::fromData(jpeg, "JPEG").isNull(), "picture decoded"); });
    require(colors == 16, "16 colors");
    return {QStringLiteral("image_12mp"), QStringLiteral("ms"), times, 3,
            QStringLiteral("16 colors of a 4000 x 3000 JPEG; reference: decoding it")};
}

Figure importCssFigure(TestFolder &folder)
{
    qsizetype lines = 0;
    const Measure::Pair times = Measure::alternate(
        7, {}, [&] { lines = PaletteFiles::importFile(folder.files(), folder.filePath(QStringLiteral("site.css"))).lines.count(u'\n'); }, {},
        [&] {
            // Every entry kept, as an import keeps every color.
            const ColorListFile file = ColorListFile::read(folder.files(), QStringLiteral("site-sized.vtrl"));
            KeepAll all;
            file.parseInto(all);
            require(all.entries.size() > 100000, "list read");
        });
    require(lines > 100000, "every color of the stylesheet imported");
    return {QStringLiteral("import_css_10mb"), QStringLiteral("ms"), times, 3,
            QStringLiteral("importing a 10 MB stylesheet of 100 000 colors; reference: a color list of its size read")};
}

Figure importOklchFigure(TestFolder &)
{
    // Made here rather than with the other files, so that the heap the earlier figures see is
    // as it was.
    const QByteArray bytes = oklchStylesheetOf(oklchColors);
    const auto readCodes = [](const QByteArray &stylesheet) {
        const Palettes::Imported imported = Palettes::readText(stylesheet);
        QList<QByteArray> codes;
        for (const Palettes::Line &line : imported.lines)
            codes.append(ColorCode::fromRgb(line.color).toLatin1());
        return codes;
    };
    // The reference is the same stylesheet with every color written as the "#rrggbb" it is read as.
    const QList<QByteArray> codes = readCodes(bytes);
    require(codes.size() == oklchColors, "every color of the stylesheet read");
    QByteArray hex;
    hex.reserve(bytes.size());
    {
        qsizetype at = 0;
        for (const QByteArray &code : codes) {
            const qsizetype function = bytes.indexOf("oklch(", at);
            hex += QByteArrayView(bytes).sliced(at, function - at);
            hex += '#' + code;
            at = bytes.indexOf(')', function) + 1;
        }
        hex += QByteArrayView(bytes).sliced(at);
    }
    require(readCodes(hex) == codes, "the same colors in hex");
    qsizetype lines = 0;
    qsizetype outside = 0;
    const Measure::Pair times = Measure::alternate(
        11, {},
        [&] {
            const Palettes::Imported imported = Palettes::readText(bytes);
            lines = imported.lines.size();
            outside = std::count_if(imported.lines.cbegin(), imported.lines.cend(),
                                    [](const Palettes::Line &line) { return line.text.endsWith(QStringLiteral("(outside sRGB)")); });
        },
        {}, [&] { require(Palettes::readText(hex).lines.size() == oklchColors, "hex read"); });
    require(lines == oklchColors && outside >= oklchColors / 2, "every color of the stylesheet read, half of them mapped");
    return {QStringLiteral("import_oklch_css"), QStringLiteral("ms"), times, 2.3,
            QStringLiteral("a 10 MB stylesheet of oklch() colors, half outside sRGB, read as text; reference: the same "
                           "stylesheet with the same colors as #rrggbb")};
}

// The program's part (making the bytes) is timed on its own and the save once beside it, so
// that the ratio compares the program with its floor and not one fsync with another.
namespace {

// 32768 colors each with a written value, as an import of a wide-gamut palette gives them:
// oklch(), every other one outside sRGB.
QList<Palettes::Entry> writtenEntries()
{
    QList<Palettes::Entry> all;
    all.reserve(entries);
    for (int n = 0; n < entries; ++n) {
        const unsigned v = unsigned(n) * 2654435761u;
        const QString written = QStringLiteral("oklch(%1% %2 %3)")
                                    .arg(40 + (v >> 8) % 40 + 0.5)
                                    .arg(n % 2 == 0 ? 0.02 + (v % 80) / 1000.0 : 0.3 + (v % 100) / 1000.0)
                                    .arg((v >> 16) % 36000 / 100.0);
        const std::optional<CssColor::Color> css = CssColor::color(written);
        require(css.has_value(), "a written value");
        all.append({css->rgb, QStringLiteral("--c-%1 ").arg(n) + written + (css->outside ? QStringLiteral(" (outside sRGB)") : QString())});
    }
    return all;
}

// Those colors written in a format, timed on its own, plus the save of those bytes (timed beside
// it), so that one fsync is not compared with another.
Figure exportFigure(TestFolder &folder, Palettes::Format format, const QString &name, double limit, const QString &note)
{
    const QList<Palettes::Entry> written = writtenEntries();
    const QByteArray bytes = Palettes::write(format, written, bigList, std::nullopt);
    qsizetype size = 0;
    const Measure::Pair times = Measure::alternate(
        21, {}, [&] { size = Palettes::write(format, written, bigList, std::nullopt).size(); }, {},
        [&] {
            QSaveFile file(folder.filePath(QStringLiteral("written.") + Palettes::extension(format)));
            require(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit(), "saved");
        });
    require(size == bytes.size(), "the same bytes each time");
    return {name, QStringLiteral("ms"), times.withReferenceAdded(), limit, note};
}

} // namespace

Figure exportTokensFigure(TestFolder &folder)
{
    return exportFigure(folder, Palettes::Format::Tokens, QStringLiteral("export_tokens_32768"), 3,
                        QStringLiteral("32768 colors with written values written as design tokens and saved; reference: the same bytes through QSaveFile"));
}

Figure exportTailwindFigure(TestFolder &folder)
{
    return exportFigure(folder, Palettes::Format::Tailwind, QStringLiteral("export_tailwind_32768"), 3,
                        QStringLiteral("32768 colors with written values written as a Tailwind theme and saved; reference: the same bytes through QSaveFile"));
}

// The command line's conversion, as a build pipeline runs it: the program started, the GIMP
// palette of 32768 colors on its standard output, the program ended; the reference, the floor of
// any Qt program, starts a QCoreApplication and writes the palette's bytes.
Figure cliExportFigure(TestFolder &folder)
{
    // As a build pipeline has it installed.
    const QString installedVantrel = QStringLiteral(VANTREL_INSTALLED "/bin/vantrel");
    require(QFileInfo(installedVantrel).isExecutable(), "the installed layout (make bench installs it)");
    const QString list = folder.filePath(bigList + QStringLiteral(".vtrl"));
    const QString palette = folder.filePath(QStringLiteral("cli.gpl"));
    const auto run = [](const QString &program, const QStringList &arguments) {
        require(runToExit(program, arguments) == 0, "the process ran");
    };
    {
        QProcess once;
        once.setStandardOutputFile(palette);
        once.start(installedVantrel, {QStringLiteral("--export"), QStringLiteral("gpl"), list});
        require(once.waitForFinished(30000) && once.exitCode() == 0, "exported once");
    }
    const Measure::Pair times = Measure::alternate(
        201, {}, [&] { run(installedVantrel, {QStringLiteral("--export"), QStringLiteral("gpl"), list}); }, {},
        [&] { run(QStringLiteral(VANTREL_QT_CORE_CAT), {palette}); });
    return {QStringLiteral("cli_export_32768"), QStringLiteral("ms"), times, 1.32,
            QStringLiteral("the installed vantrel --export gpl of 32768 colors, start to exit; reference: a Qt Core program that "
                           "starts and writes the palette")};
}

Figure exportGplFigure(TestFolder &folder)
{
    const Palettes::ListColors colors = Palettes::colorsOf(TextCodec::decodeText(fileBytes(folder.filePath(QStringLiteral("big.vtrl")))));
    require(colors.entries.size() == entries, "big list read");
    const QString target = folder.filePath(QStringLiteral("big.gpl"));
    UntimedSaves files(folder.path());
    QByteArray written;
    const Measure::Pair times = Measure::alternate(
        41, {},
        [&] {
            const QByteArray bytes = Palettes::write(Palettes::Format::Gpl, colors.entries, bigList, colors.columns);
            require(!files.writeTo(target, bytes).failed(), "exported");
        },
        [&] { written = fileBytes(target); },
        [&] {
            QSaveFile file(folder.filePath(QStringLiteral("copy.gpl")));
            require(file.open(QIODevice::WriteOnly) && file.write(written) == written.size() && file.commit(), "copy written");
        });
    return {QStringLiteral("export_gpl_32768"), QStringLiteral("ms"), times.withReferenceAdded(), 2,
            QStringLiteral("32768 entries written as a GIMP palette, its save as the reference's; reference: the same "
                           "bytes through QSaveFile")};
}

// The shown list rewritten by another program after a quiet spell (a burst's first change is
// read at once), from the write until the grid has painted its new colors.
Figure reloadFigure(TestFolder &folder)
{
    auto window = openMain(folder.files(), fullHd);
    setColumns(*window, 32);
    readList(*window, bigList);
    auto *grid = child<SwatchGrid>(window.get(), MainWindow::swatchGridName);
    FrameWatch frames(grid);
    frames.waitForFrame();
    const QString path = folder.filePath(bigList + QStringLiteral(".vtrl"));
    const QByteArray forward = fileBytes(path);
    QList<QByteArray> lines = forward.split('\n');
    std::reverse(lines.begin(), lines.end());
    const QByteArray backward = lines.join('\n');
    bool reversed = false;
    QString firstCode;
    const Measure::Pair times = Measure::alternate(
        21,
        [&] {
            drain();
            QThread::msleep(300);
            reversed = !reversed;
            put(path, reversed ? backward : forward);
            firstCode = QString::fromLatin1(QByteArrayView(reversed ? backward : forward).trimmed().first(6)).toLower();
        },
        [&] { frames.waitForFrame([&] { return window->table().code(0) == firstCode; }); }, {},
        [&] {
            readList(*window, bigList);
            grid->repaint();
        });
    put(path, forward);
    return {QStringLiteral("reload_32768"), QStringLiteral("ms"), times, 1.3,
            QStringLiteral("the shown list rewritten on disk, until painted; reference: read_32768's read and a repaint")};
}

Figure relayoutFigure(TestFolder &folder)
{
    auto window = openMain(folder.files(), fullHd);
    readList(*window, bigList);
    setColumns(*window, 32);
    auto *grid = child<SwatchGrid>(window.get(), MainWindow::swatchGridName);
    FrameWatch frames(grid);
    const auto resizeTo = [&](QSize size) {
        window->resize(size);
        frames.waitForFrame([&] { return window->size() == size; });
    };
    resizeTo(smaller);
    const Cells cells = cellsOf(*grid);
    QImage image(cells.size, QImage::Format_ARGB32_Premultiplied);
    const Measure::Pair times = Measure::alternate(
        61, [&] { resizeTo(fullHd); }, [&] { resizeTo(smaller); }, {}, [&] { fillCells(image, cells); });
    require(cellsOf(*grid).rects == cells.rects, "the same layout");
    return {QStringLiteral("relayout_32768"), QStringLiteral("ms"), times, 1.38,
            QStringLiteral("resize 1920x1080 to 1600x900 until painted; reference: fillRect into a QImage")};
}

Figure startupFigure(const QString &palettes)
{
    FileServices folder(palettes);
    QStringList files = QDir(palettes).entryList({QStringLiteral("*.vtrl")}, QDir::Files, QDir::Name);
    for (QString &name : files)
        name.chop(5);
    std::unique_ptr<QWidget> shown;
    const auto showUntilPainted = [&](std::unique_ptr<QWidget> window) {
        FrameWatch frames(window.get());
        window->show();
        frames.waitForFrame();
        shown = std::move(window);
    };
    const auto close = [&] {
        shown.reset();
        drain();
    };
    // The bare window paints as many rectangles as the first list has colors.
    int colors = 0;
    {
        MainWindow window(folder, prompts());
        window.start();
        colors = window.table().count();
    }
    const Measure::Pair times = Measure::alternate(
        101, close,
        [&] {
            auto window = std::make_unique<MainWindow>(folder, prompts());
            window->start();
            showUntilPainted(std::move(window));
        },
        close, [&] { showUntilPainted(bareMainWindow(files, colors)); });
    close();
    return {QStringLiteral("startup"), QStringLiteral("ms"), times, 1.32,
            QStringLiteral("MainWindow in palettes/ until its first frame; reference: the bare window, the same controls, "
                           "faces and number of rectangles")};
}

Figure startupGermanFigure(const QString &palettes)
{
    FileServices folder(palettes);
    std::unique_ptr<QWidget> shown;
    // Each start loads its translations, as the program does before its window; the last start's
    // go with its window.
    const auto close = [&] {
        shown.reset();
        for (QTranslator *translator : QCoreApplication::instance()->findChildren<QTranslator *>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        drain();
    };
    const auto startIn = [&](const QString &language) {
        require(Language::install(language) == language, "the translation is built");
        auto window = std::make_unique<MainWindow>(folder, prompts());
        window->start();
        FrameWatch frames(window.get());
        window->show();
        frames.waitForFrame();
        shown = std::move(window);
    };
    const Measure::Pair times = Measure::alternate(
        101, close, [&] { startIn(QStringLiteral("de")); }, close, [&] { startIn(QStringLiteral("en")); });
    close();
    return {QStringLiteral("startup_de"), QStringLiteral("ms"), times, 1.05,
            QStringLiteral("the start in German, its translations loaded, until its first frame; reference: the start in English")};
}

Figure editorLoadFigure(TestFolder &folder)
{
    const QString path = folder.filePath(tenMegabytes + QStringLiteral(".vtrl"));
    std::unique_ptr<QWidget> shown;
    const auto close = [&] {
        shown.reset();
        drain();
    };
    QSize editorSize;
    const Measure::Pair times = Measure::alternate(
        7, close,
        [&] {
            shown = openEditor(folder.files(), tenMegabytes);
            editorSize = shown->size();
        },
        close,
        [&] {
            auto edit = std::make_unique<QPlainTextEdit>();
            edit->resize(editorSize);
            edit->setPlainText(QString::fromUtf8(fileBytes(path)));
            FrameWatch frames(edit->viewport());
            edit->show();
            frames.waitForFrame();
            shown = std::move(edit);
        });
    close();
    return {QStringLiteral("editor_load_10mb"), QStringLiteral("ms"), times, 1.5,
            QStringLiteral("ListEditor on a 10 MB list until shown; reference: readAll + setPlainText")};
}

// Save and Exit after one character typed into a 14 MB text: the text box's text made into the
// file's bytes, the save of those bytes left out and its reference's added, as the program would
// wait for the same save; the reference writes those bytes with QSaveFile.
Figure editorSaveChangedFigure(TestFolder &folder)
{
    const QString name = QStringLiteral("fourteen-mb");
    const QString path = folder.filePath(name + QStringLiteral(".vtrl"));
    const QByteArray original = colorListOfSize(14 * 1024 * 1024);
    UntimedSaves files(folder.path());
    std::unique_ptr<ListEditor> editor;
    const Measure::Pair times = Measure::alternate(
        5,
        [&] {
            editor.reset();
            drain();
            folder.put(name + QStringLiteral(".vtrl"), original);
            settle(path);
            editor = openEditor(files, name);
            auto *box = child<QPlainTextEdit>(editor.get(), ListEditor::textEditName);
            box->moveCursor(QTextCursor::Start);
            QTest::keyClick(box, Qt::Key_X);
        },
        [&] { editor->saveAndExit(); }, {},
        [&] {
            QSaveFile file(folder.filePath(QStringLiteral("copy.bin")));
            require(file.open(QIODevice::WriteOnly) && file.write("x" + original) == original.size() + 1 && file.commit(),
                    "copy written");
        });
    require(!editor->isVisible() && fileBytes(path) == "x" + original, "saved with the character typed");
    editor.reset();
    drain();
    return {QStringLiteral("editor_save_changed_14mb"), QStringLiteral("ms"), times.withReferenceAdded(), 2.3,
            QStringLiteral("Save and Exit after one character typed into a 14 MB text, its save as the reference's; "
                           "reference: the same bytes through QSaveFile")};
}

// Importing a 10 MB GIMP palette (411 531 rows as GIMP writes them); the reference reads its bytes
// and counts its lines with memchr, the least an import can do.
Figure importGplFigure(TestFolder &folder)
{
    const QString path = folder.filePath(QStringLiteral("big.gpl"));
    {
        QByteArray gpl = "GIMP Palette\nName: big\nColumns: 16\n#\n";
        char row[64];
        for (int n = 0; gpl.size() < 10 * 1024 * 1024; ++n) {
            const unsigned v = (unsigned(n) * 2654435761u) & 0xFFFFFFu;
            std::snprintf(row, sizeof row, "%3u %3u %3u\tcolor %d\n", v >> 16, (v >> 8) & 0xff, v & 0xff, n);
            gpl += row;
        }
        folder.put(QStringLiteral("big.gpl"), gpl);
    }
    qsizetype lines = 0;
    qsizetype counted = 0;
    PaletteFiles::Import imported;
    const Measure::Pair times = Measure::alternate(
        21,
        [&] {
            lines = std::max(lines, imported.lines.count(u'\n'));
            imported = {};
        },
        [&] { imported = PaletteFiles::importFile(folder.files(), path); }, {},
        [&] {
            const QByteArray bytes = fileBytes(path);
            counted = 0;
            for (const char *at = bytes.constData(), *end = at + bytes.size(); (at = static_cast<const char *>(std::memchr(at, '\n', size_t(end - at))));) {
                ++counted;
                ++at;
            }
        });
    lines = std::max(lines, imported.lines.count(u'\n'));
    require(lines > 400000 && counted > 400000, "every row imported");
    return {QStringLiteral("import_gpl_10mb"), QStringLiteral("ms"), times, 3.45,
            QStringLiteral("importing a 10 MB GIMP palette; reference: reading its bytes and counting its lines with memchr")};
}

// A design tokens file of a million colors (some 38 MB) imported into color list lines; the
// reference reads its bytes and counts its lines with memchr.
Figure importTokensFigure(TestFolder &folder)
{
    const QString path = folder.filePath(QStringLiteral("million.tokens.json"));
    folder.put(QStringLiteral("million.tokens.json"), tokensOf(tokenColors));
    qsizetype lines = 0;
    qsizetype counted = 0;
    PaletteFiles::Import imported;
    const Measure::Pair times = Measure::alternate(
        5,
        [&] {
            lines = std::max(lines, imported.lines.count(u'\n'));
            imported = {};
        },
        [&] { imported = PaletteFiles::importFile(folder.files(), path); }, {},
        [&] {
            const QByteArray bytes = fileBytes(path);
            counted = 0;
            for (const char *at = bytes.constData(), *end = at + bytes.size(); (at = static_cast<const char *>(std::memchr(at, '\n', size_t(end - at))));) {
                ++counted;
                ++at;
            }
        });
    lines = std::max(lines, imported.lines.count(u'\n'));
    require(lines == tokenColors + 1 && counted > tokenColors, "every token imported");
    return {QStringLiteral("import_tokens_1m"), QStringLiteral("ms"), times, 12,
            QStringLiteral("importing design tokens of a million colors; reference: reading its bytes and counting its lines with memchr")};
}

// The peak resident memory of vantrel --import of the same file, as a separate process, against
// the file's size.
Figure importTokensMemoryFigure(TestFolder &folder)
{
    const QString path = folder.filePath(QStringLiteral("million.tokens.json"));
    if (!QFile::exists(path))
        folder.put(QStringLiteral("million.tokens.json"), tokensOf(tokenColors));
    const QByteArray program = QByteArrayLiteral(VANTREL_PROGRAM);
    const QByteArray file = QFile::encodeName(path);
    QList<double> peaks;
    for (int run = 0; run < 3; ++run) {
        const pid_t child = fork();
        require(child >= 0, "the process started");
        if (child == 0) {
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, STDOUT_FILENO);
            ::execl(program.constData(), program.constData(), "--import", file.constData(), static_cast<char *>(nullptr));
            ::_exit(127);
        }
        int status = 0;
        struct rusage usage {};
        require(::wait4(child, &status, 0, &usage) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0, "the import ran");
        peaks.push_back(double(usage.ru_maxrss) * 1024);
    }
    return {QStringLiteral("import_tokens_1m_memory"), QStringLiteral("B"), Measure::Pair::of(Measure::median(peaks), double(QFileInfo(path).size())), 4,
            QStringLiteral("peak resident memory of vantrel --import of those tokens; reference: the file's size")};
}

// Down held through 20 lists of 32768 colors: 19 key presses in the file list, until the grid has
// painted the last; the reference reads the 19 files (counting their lines with memchr) and fills
// the last grid's cells once.
Figure switchListsFigure(TestFolder &)
{
    TestFolder lists;
    for (int i = 0; i < 20; ++i)
        lists.put(QStringLiteral("list-%1.vtrl").arg(i, 2, 10, QLatin1Char('0')), colorListOf(entries));
    auto window = openMain(lists.files(), fullHd);
    auto *grid = child<SwatchGrid>(window.get(), MainWindow::swatchGridName);
    auto *names = child<QListWidget>(window.get(), MainWindow::listNamesName);
    FrameWatch frames(grid);
    const Measure::Pair times = Measure::alternate(
        21,
        [&] {
            names->setFocus();
            if (names->currentRow() != 0) {
                names->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
                frames.waitForFrame();
            }
        },
        [&] {
            for (int i = 0; i < 19; ++i)
                QTest::keyClick(names, Qt::Key_Down);
            frames.waitForFrame();
        },
        {},
        [&] {
            qsizetype lines = 0;
            for (int i = 1; i < 20; ++i) {
                const QByteArray bytes = fileBytes(lists.filePath(QStringLiteral("list-%1.vtrl").arg(i, 2, 10, QLatin1Char('0'))));
                for (const char *at = bytes.constData(), *end = at + bytes.size();
                     (at = static_cast<const char *>(std::memchr(at, '\n', size_t(end - at))));) {
                    ++lines;
                    ++at;
                }
            }
            require(lines == 19 * entries, "lists read");
            QImage image(grid->size(), QImage::Format_ARGB32_Premultiplied);
            fillCells(image, cellsOf(*grid));
        });
    require(window->listName() == u"list-19" && window->table().count() == entries, "the last list shown");
    return {QStringLiteral("switch_lists_19"), QStringLiteral("ms"), times, 1.72,
            QStringLiteral("Down 19 times through lists of 32768 colors until painted; reference: reading the 19 files and one fill")};
}

// The shown list appended to by another program, with 10 000 other lists in the folder, until
// painted; the reference is a click on the list (its read) and a repaint.
Figure reloadAppendFigure(TestFolder &)
{
    TestFolder lists;
    for (int i = 0; i < 10000; ++i)
        lists.put(QStringLiteral("other-%1.vtrl").arg(i, 5, 10, QLatin1Char('0')), "c0ffc0 other\n");
    const QString shown = QStringLiteral("a-shown");
    QByteArray text = colorListOf(1000);
    lists.put(shown + QStringLiteral(".vtrl"), text);
    auto window = openMain(lists.files(), fullHd);
    readList(*window, shown);
    auto *grid = child<SwatchGrid>(window.get(), MainWindow::swatchGridName);
    FrameWatch frames(grid);
    frames.waitForFrame();
    int expected = 1000;
    const Measure::Pair times = Measure::alternate(
        11,
        [&] {
            drain();
            QThread::msleep(300);
            QFile file(lists.filePath(shown + QStringLiteral(".vtrl")));
            require(file.open(QIODevice::Append) && file.write("123456 appended\n") > 0, "appended");
            file.close();
            ++expected;
        },
        [&] { frames.waitForFrame([&] { return window->table().count() == expected; }); }, {},
        [&] {
            readList(*window, shown);
            grid->repaint();
        });
    return {QStringLiteral("reload_append_10000_lists"), QStringLiteral("ms"), times, 1.5,
            QStringLiteral("the shown list appended to, 10 000 other lists in the folder, until painted; reference: its read and a repaint")};
}
