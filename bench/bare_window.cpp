/*
 * Builds a window of plain Qt controls at fixed places, with a grid that fills rectangles from a
 * table computed at compile time. bareMainWindow makes the controls as children of the window or
 * of its frame, places them through put, and returns the window sized but not yet shown; deleting
 * it deletes them too.
 */
#include "bare_window.h"

#include "color_cube.h"
#include "fonts.h"
#include "placement.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include <array>

namespace {

// Colors spread over the cube by a fixed rule, the same at every start.
constexpr int tableSize = 1024;
// The multiplication wraps at 32 bits, and the 24 bits above the lowest eight become the color.
// For i = 1 the product is 0x9e3779b1, giving 0xff9e3779; i = 0 gives opaque black.
constexpr std::array<QRgb, tableSize> fixedColors = [] {
    std::array<QRgb, tableSize> colors{};
    for (unsigned i = 0; i < tableSize; ++i)
        colors[i] = 0xff000000u | ((i * 2654435761u) >> 8 & 0xffffffu);
    return colors;
}();

class RectangleGrid : public QWidget
{
public:
    // The count is capped at the table's 1024 entries, since paintEvent uses a cell's number as
    // its index there.
    RectangleGrid(int colors, QWidget *parent)
        : QWidget(parent)
        , m_colors(std::min(colors, tableSize))
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        constexpr int columns = 4;
        // Rounded up, so that a partly filled last row counts: 753 colors give (753 + 3) / 4 = 189
        // rows. The minimum of one keeps the division below from dividing by zero when there are
        // no colors.
        const int rows = std::max(1, (m_colors + columns - 1) / columns);
        const int cellWidth = width() / columns;
        // With more rows than pixels the cells stay one pixel high, and those past the lower edge
        // are clipped.
        const int cellHeight = std::max(1, height() / rows);
        painter.fillRect(rect(), palette().window());
        for (int i = 0; i < m_colors; ++i)
            painter.fillRect(i % columns * cellWidth, i / columns * cellHeight, cellWidth, cellHeight, QColor::fromRgb(fixedColors[i]));
    }

private:
    int m_colors;
};

void put(QWidget *control, double left, double top, double width, double height)
{
    Twips::place(control, left, top, width, height);
}

QCheckBox *checkBox(const QString &caption, QWidget *parent)
{
    auto *box = new QCheckBox(caption, parent);
    box->setLayoutDirection(Qt::RightToLeft);
    QFont font = box->font();
    font.setStretch(QFont::SemiCondensed);
    box->setFont(font);
    return box;
}

QLabel *label(const QString &caption, const QFont &font, QWidget *parent)
{
    auto *label = new QLabel(caption, parent);
    label->setFont(font);
    return label;
}

} // namespace

std::unique_ptr<QWidget> bareMainWindow(const QStringList &files, int colors)
{
    auto window = std::make_unique<QWidget>();
    QWidget *w = window.get();
    put(checkBox(QStringLiteral("Clip"), w), 555, 0, 555, 330);
    auto *steps = new QListWidget(w);
    for (const int step : ColorCube::steps())
        steps->addItem(QString::number(step));
    put(steps, 0, 1860, 1095, 1230);
    // It has the same place as the list of names made next, so it is built but kept out of sight.
    steps->hide();
    auto *names = new QListWidget(w);
    names->addItems(files);
    names->setCurrentRow(0);
    put(names, 0, 1860, 1095, 1230);
    put(new QScrollBar(Qt::Horizontal, w), 0, 585, 1095, 255);
    put(checkBox(QStringLiteral("Code"), w), 0, 840, 1095, 255);
    put(checkBox(QStringLiteral("Description"), w), 0, 1095, 1095, 255);
    put(new QPushButton(QStringLiteral("&Help"), w), 0, 0, 555, 330);
    auto *frame = new QFrame(w);
    put(frame, 1140, 0, 5955, 555);
    auto *set = new QPushButton(QStringLiteral("Set"), frame);
    set->setFont(Fonts::fixedsys9());
    put(set, 2220, 0, 555, 330);
    auto *tryButton = new QPushButton(QStringLiteral("Try"), frame);
    tryButton->setFont(Fonts::fixedsys9());
    put(tryButton, 3888, 0, 555, 330);
    auto *code = new QLineEdit(QStringLiteral("c0ffc0"), frame);
    code->setFont(Fonts::fixedsys9());
    put(code, 2775, 0, 1110, 330);
    put(label(QStringLiteral("Edit"), Fonts::sansSerif(9.75), w), 600, 1605, 510, 255);
    put(label(QStringLiteral("File"), Fonts::sansSerif(9.75, true), w), 0, 1605, 585, 255);
    put(new QWidget(w), 1125, 0, 30, 2100);
    put(new QWidget(w), 1125, 570, 2595, 30);
    put(label(QStringLiteral("Columns:4"), Fonts::sansSerif(9.75), w), 0, 330, 1095, 255);
    QFont counter = Fonts::sansSerif(9.75);
    counter.setStretch(QFont::SemiCondensed);
    put(label(QStringLiteral("Colors: %1").arg(colors), counter, w), 0, 1380, 1110, 255);
    auto *grid = new RectangleGrid(colors, w);
    put(grid, 1140, 600, 6630, 4275);
    // Made last, the grid would lie above its siblings; lowering it puts it beneath those it
    // overlaps.
    grid->lower();
    // The window ends where the grid does: 1140 + 6630 = 7770 across and 600 + 4275 = 4875 down.
    window->resize(Twips::toPixels(7770), Twips::toPixels(4875));
    return window;
}
