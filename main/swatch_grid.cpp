#include "swatch_grid.h"

#include "placement.h"
#include "color_details.h"
#include "color_table.h"
#include "contrast.h"
#include "swatch_grid_accessible.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <QTextLayout>
#include <QToolTip>
#include <QVarLengthArray>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace {

// The template's back color before it is first colored: the highlighted-text system color.
constexpr QRgb templateColor = 0xffffffff;

// Black or white, whichever has the higher contrast on the swatch's color.
QColor captionColorOn(QRgb back)
{
    return QColor::fromRgb(Contrast::readableOn(back));
}

// The gap between a badge and its swatch's bottom right corner, and the badge's inner margin.
constexpr int badgeGap = 2;
constexpr int badgePadding = 3;

QSize badgeSize(const QFontMetrics &metrics, const QString &text)
{
    // The text, its padding, the frame in the preview color and the outline around it.
    return QSize(metrics.horizontalAdvance(text) + 2 * badgePadding + 2, metrics.height() + 4);
}

// Where a badge of that size stands in a cell, or an empty rectangle when the cell is too small.
QRect badgeIn(const QRect &cell, QSize size)
{
    if (cell.width() < size.width() + 2 * badgeGap || cell.height() < size.height() + 2 * badgeGap)
        return QRect();
    return QRect(QPoint(cell.right() - badgeGap - size.width() + 1, cell.bottom() - badgeGap - size.height() + 1), size);
}

// A caption laid out as the word-wrapped caption is, but with its lines beside the badge made
// narrower, so that the badge in the bottom right corner covers none of it.
// The painter has no clip of its own (only the exposed region's), and has none after.
void drawCaptionAround(QPainter &painter, const QFontMetrics &metrics, const QRect &cell, const QString &text, const QRect &badge)
{
    QTextLayout layout(text, painter.font(), painter.device());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    int y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        const bool besideBadge = cell.top() + y + metrics.height() > badge.top();
        line.setLineWidth(besideBadge ? std::max(1, badge.left() - badgeGap - cell.left()) : cell.width());
        line.setPosition(QPointF(0, y));
        y += metrics.height();
        if (cell.top() + y > cell.bottom() + 1)
            break;
    }
    layout.endLayout();
    painter.setClipRect(cell);
    layout.draw(&painter, cell.topLeft());
    painter.setClipping(false);
}

// A caption cut to the lines its box holds, the last one ending in "…" where more would follow.
void drawCaptionElided(QPainter &painter, const QFontMetrics &metrics, const QRect &box, const QString &text)
{
    QTextLayout layout(text, painter.font(), painter.device());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    const int fit = std::max(1, box.height() / metrics.height());
    layout.beginLayout();
    QList<QTextLine> lines;
    for (QTextLine line = layout.createLine(); line.isValid() && lines.size() < fit; line = layout.createLine()) {
        line.setLineWidth(box.width());
        line.setPosition(QPointF(0, lines.size() * metrics.height()));
        lines.append(line);
    }
    layout.endLayout();
    painter.setClipRect(box);
    for (qsizetype k = 0; k + 1 < lines.size(); ++k)
        lines[k].draw(&painter, box.topLeft());
    const QTextLine &last = lines.last();
    const QString rest = text.mid(last.textStart());
    painter.drawText(QRect(box.left(), box.top() + int(last.y()), box.width(), metrics.height()), Qt::AlignLeft | Qt::AlignTop,
                     metrics.elidedText(rest, Qt::ElideRight, box.width()));
    painter.setClipping(false);
}

} // namespace

// The caption's first line alone reaches the badge in most cells that have one (those a line or
// two high): only taller cells need the caption laid out to know.
bool captionReaches(const QFontMetricsF &metrics, const QRect &cell, const QString &text, int badgeTop)
{
    // drawText's first line is as high as the font (a fallback font can only make it higher);
    // its bottom row is the last that line's extent touches.
    const int firstLineBottom = cell.top() + int(std::ceil(metrics.ascent() + metrics.descent())) - 1;
    if (firstLineBottom >= badgeTop)
        return true;
    return metrics.boundingRect(QRectF(cell), captionFlags, text).toAlignedRect().bottom() >= badgeTop;
}

SwatchGrid::SwatchGrid(const ColorTable *table, QWidget *parent)
    : QWidget(parent)
    , m_table(table)
    , m_templateColor(templateColor)
{
    // The focus comes by Tab and by the left button only (see mousePressEvent): a right click
    // leaves it where it was.
    SwatchGridAccessible::install();
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(tr("Swatches"));
    // The grid paints every pixel itself (the cells, and the window's color where none stands),
    // so that the window's background is not painted under the cells first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_scrollBar = new QScrollBar(Qt::Vertical, this);
    m_scrollBar->setObjectName(QStringLiteral("swatchScroll"));
    m_scrollBar->setFocusPolicy(Qt::NoFocus);
    m_scrollBar->hide();
    connect(m_scrollBar, &QScrollBar::valueChanged, this, [this](int value) {
        m_scroll = value;
        update();
    });
}

double SwatchGrid::readableHeight() const
{
    return Twips::fromPixels(fontMetrics().height() + 4);
}

double SwatchGrid::readableHeight(double cellWidth)
{
    const int width = std::max(1, Twips::toPixels(cellWidth) - m_coveredLeft);
    if (width != m_readableFor) {
        const QFontMetrics metrics(font());
        const int shown = m_view ? int(m_view->size()) : std::min(m_table->count(), count());
        int lines = 1;
        for (int i = 0; i < shown && lines < maxReadableLines; ++i) {
            const QString text = caption(i);
            if (metrics.horizontalAdvance(text) <= width)
                continue;
            const int height = metrics.boundingRect(QRect(0, 0, width, INT_MAX), captionFlags, text).height();
            // A wrapped caption's box is its lines' heights and a pixel or two of their ink.
            lines = std::max(lines, std::min(maxReadableLines, int(std::lround(double(height) / metrics.height()))));
        }
        m_readableFor = width;
        m_readableLines = lines;
    }
    return Twips::fromPixels(m_readableLines * fontMetrics().height() + 4);
}

QRgb SwatchGrid::rgb(int index) const
{
    return index == 0 && m_table->count() == 0 ? m_templateColor : m_table->rgb(entryAt(index));
}

int SwatchGrid::entryAt(int index) const
{
    return m_view && index >= 0 && index < m_view->size() ? m_view->at(index) : index;
}

void SwatchGrid::setView(std::optional<QList<int>> entries)
{
    m_view = std::move(entries);
    m_readableFor = -1;
}

QString SwatchGrid::details(int index) const
{
    if (!isShown(index))
        return QString();
    return colorDetails(rgb(index), m_table->description(entryAt(index)), m_preview);
}

void SwatchGrid::setCoveredLeft(int pixels)
{
    if (pixels == m_coveredLeft)
        return;
    m_coveredLeft = pixels;
    update();
}

void SwatchGrid::setPreviewColor(QRgb color)
{
    if (color == m_preview)
        return;
    m_preview = color;
    m_seenPreview = ColorVision::simulate(color, m_simulation);
    m_badgePixmaps.clear();
    announceFocusedSwatch(false);
    if (m_badges)
        update();
}

void SwatchGrid::setBadgesShown(bool shown)
{
    if (shown == m_badges)
        return;
    m_badges = shown;
    announceFocusedSwatch(false);
    update();
}

// The badges measure the pair as seen, since that is what the reader of the page sees.
QString SwatchGrid::badgeText(int index) const
{
    return Contrast::verdict(Contrast::ratio(seenColor(index), m_seenPreview));
}

void SwatchGrid::setSimulation(ColorVision::Deficiency deficiency)
{
    if (deficiency == m_simulation)
        return;
    m_simulation = deficiency;
    m_seenPreview = ColorVision::simulate(m_preview, deficiency);
    m_badgePixmaps.clear();
    simulateColors();
    announceFocusedSwatch(false);
    update();
}

QRgb SwatchGrid::shownColor(int index) const
{
    const int entry = entryAt(index);
    return m_seen.isEmpty() ? m_table->rgb(entry) : m_seen.at(entry);
}

QRgb SwatchGrid::seenColor(int index) const
{
    if (!m_seen.isEmpty() && isShown(index))
        return shownColor(index);
    return ColorVision::simulate(rgb(index), m_simulation);
}

void SwatchGrid::simulateColors()
{
    m_seen.clear();
    if (m_simulation == ColorVision::Deficiency::None)
        return;
    const int entries = m_table->count();
    m_seen.reserve(entries);
    for (int i = 0; i < entries; ++i)
        m_seen.append(ColorVision::simulate(m_table->rgb(i), m_simulation));
}

QRect SwatchGrid::badgeRect(int index) const
{
    if (!m_badges || !isShown(index))
        return QRect();
    return badgeIn(cellRect(index), badgeSize(QFontMetrics(font()), badgeText(index)));
}

// The badge drawn once for each ratio it shows (in tenths) and each outline: its frame and text in
// the preview color, on nothing, so that it stands on each swatch's own color, and around the frame
// an outline in black or white, whichever contrasts more with the swatch (at least 4.5:1, past
// WCAG's 3:1 for what is not text), so that a failing badge still shows.
const QPixmap &SwatchGrid::badgePixmap(double contrast, QRgb outline)
{
    const qreal ratio = devicePixelRatioF();
    const int key = Contrast::tenths(contrast) * 2 + (outline == qRgb(255, 255, 255) ? 1 : 0);
    auto found = m_badgePixmaps.find(key);
    if (found != m_badgePixmaps.end() && found->devicePixelRatio() == ratio)
        return *found;
    const QString text = Contrast::verdict(contrast);
    const QSize size = badgeSize(QFontMetrics(font()), text);
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setFont(font());
    painter.setPen(QColor(outline));
    painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
    painter.setPen(QColor(m_seenPreview));
    painter.drawRect(1, 1, size.width() - 3, size.height() - 3);
    painter.drawText(QRect(QPoint(1, 1), size - QSize(2, 2)), Qt::AlignCenter, text);
    painter.end();
    return *m_badgePixmaps.insert(key, pixmap);
}

bool SwatchGrid::isShown(int index) const
{
    return index >= 0 && index < m_layout.count;
}

QString SwatchGrid::caption(int index) const
{
    if (!isShown(index))
        return QString();
    QString text;
    const int entry = entryAt(index);
    if (m_showCode)
        text = m_table->code(entry);
    if (m_showDescr) {
        text += QLatin1Char(' ');
        text += m_table->description(entry);
    }
    return text;
}

QRectF SwatchGrid::place(int index) const
{
    if (index == 0 || !isShown(index))
        return QRectF(m_layout.left, m_layout.top, m_layout.width, m_layout.height);
    return m_layout.cellRect(index);
}

void SwatchGrid::unloadSwatches()
{
    m_count = 1;
    m_layout.count = 0;
    updateScrollBar();
    setFocusedSwatch(-1);
    update();
}

void SwatchGrid::loadSwatches()
{
    const int entries = m_table->count();
    if (entries >= 1)
        m_templateColor = m_table->rgb(0);
    m_count = std::max(entries, 1);
    m_view.reset();
    m_readableFor = -1;
    simulateColors();
}

void SwatchGrid::arrange(int columns, double areaWidth, double areaHeight, bool showCodes, bool showDescriptions, double minCellHeight)
{
    const int entries = m_table->count();
    if (entries == 0)
        return;
    const int shown = m_view ? int(m_view->size()) : std::min(entries, count());
    // The captions' lines are counted again for other captions.
    if (showCodes != m_showCode || showDescriptions != m_showDescr)
        m_readableFor = -1;
    m_showCode = showCodes;
    m_showDescr = showDescriptions;
    // A view that shows nothing keeps the sizes, as an arrangement of nothing has none.
    if (shown > 0) {
        // Kept readable, a cell is as high as its caption's lines at the width it has.
        m_readable = minCellHeight > 0;
        // Kept readable, the swatches run along the rows, so that scrolling down reads in order.
        m_layout.alongRows = m_readable;
        const auto least = [&](double area) {
            return m_readable ? std::max(minCellHeight, readableHeight((area - m_layout.left) / columns)) : minCellHeight;
        };
        m_layout.arrange(shown, columns, areaWidth, areaHeight, least(areaWidth));
        // Cells that reach below the client area leave room for the scroll bar beside them.
        if (m_layout.rows * m_layout.height > areaHeight - m_layout.top + 0.5) {
            const double bar = Twips::fromPixels(m_scrollBar->sizeHint().width());
            m_layout.arrange(shown, columns, areaWidth - bar, areaHeight, least(areaWidth - bar));
        }
    } else {
        m_layout.count = 0;
    }
    updateScrollBar();
    if (m_focused >= m_layout.count || (m_focused < 0 && hasFocus()))
        setFocusedSwatch(0);
    else
        announceFocusedSwatch(false);
    update();
}

QPoint SwatchGrid::origin() const
{
    return QPoint(Twips::toPixels(m_layout.left), Twips::toPixels(m_layout.top) + m_scroll);
}

// The scroll bar shows while the cells reach below the widget; its range is what lies below.
void SwatchGrid::updateScrollBar()
{
    const int content = m_layout.count > 0 ? m_layout.cellPixels(m_layout.lowestIndex()).bottom() + 1 - Twips::toPixels(m_layout.top) : 0;
    const int below = std::max(0, content - height());
    m_scrollBar->setGeometry(width() - m_scrollBar->sizeHint().width(), 0, m_scrollBar->sizeHint().width(), height());
    m_scrollBar->setRange(0, below);
    m_scrollBar->setPageStep(std::max(1, height()));
    m_scrollBar->setSingleStep(std::max(1, Twips::toPixels(m_layout.height)));
    m_scrollBar->setVisible(below > 0);
    m_scroll = m_scrollBar->value();
}

// Scrolls as little as brings a swatch's cell into view.
void SwatchGrid::scrollTo(int index)
{
    if (!isShown(index) || !m_scrollBar->isVisible())
        return;
    const QRect cell = cellRect(index);
    if (cell.top() < 0)
        m_scrollBar->setValue(m_scroll + cell.top());
    else if (cell.bottom() >= height())
        m_scrollBar->setValue(m_scroll + cell.bottom() + 1 - height());
}

void SwatchGrid::wheelEvent(QWheelEvent *event)
{
    if (!m_scrollBar->isVisible()) {
        QWidget::wheelEvent(event);
        return;
    }
    QApplication::sendEvent(m_scrollBar, event);
}

void SwatchGrid::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateScrollBar();
}

int SwatchGrid::swatchAt(QPoint widgetPos) const
{
    return m_layout.indexAtPixel(widgetPos + origin());
}

// Where no cell stands: right of the last column, and past the last cell (below it down the
// columns, right of it along the rows).
QRegion SwatchGrid::uncovered(const QRect &exposed) const
{
    QRegion region(exposed);
    const GridLayout &grid = m_layout;
    if (grid.count == 0)
        return region;
    const QPoint shift = -origin();
    const QRect first = grid.cellPixels(0).translated(shift);
    const QRect last = grid.cellPixels(grid.count - 1).translated(shift);
    if (grid.alongRows) {
        // Every row above the last is full.
        const QRect right = grid.cellPixels(grid.columns - 1).translated(shift);
        region -= QRect(QPoint(first.left(), first.top()), QPoint(right.right(), last.top() - 1));
        region -= QRect(QPoint(first.left(), last.top()), last.bottomRight());
    } else {
        // Every column before the last is full.
        const QRect bottom = grid.cellPixels(grid.lowestIndex()).translated(shift);
        region -= QRect(QPoint(first.left(), first.top()), QPoint(last.left() - 1, bottom.bottom()));
        region -= QRect(QPoint(last.left(), first.top()), last.bottomRight());
    }
    return region;
}

// The cells' colors are written into a picture a band of device pixel rows at a time, and each
// band is drawn at once: with thousands of colors a cell is a pixel or two high, and a fill a cell
// costs many times the pixels it writes. A logical pixel is scale device pixels, so the edges fall
// where fills would put them. A cell runs to the next one's start, so no pixel of a band is left
// unwritten between cells; below the last column's last cell the band is painted over after.
void SwatchGrid::paintBands(QPainter &painter, std::span<const Span> columns, std::span<const Span> rows, int scale)
{
    constexpr int bandBytes = 64 * 1024; // a band stays in the cache while it is drawn
    const int left = columns.front().start;
    const int width = (columns.back().end() - left) * scale;
    const int top = rows.front().start * scale;
    const int bottom = rows.back().end() * scale;
    // Made again only for a wider grid or another scale, not for each narrower update.
    if (m_band.width() < width || m_band.devicePixelRatio() != scale) {
        m_band = QImage(width, std::max(8, bandBytes / int(sizeof(QRgb)) / width), QImage::Format_RGB32);
        m_band.setDevicePixelRatio(scale);
    }
    const int bandHeight = m_band.height();
    const auto endOf = [](std::span<const Span> spans, size_t i) {
        return i + 1 < spans.size() ? spans[i + 1].start : spans[i].end();
    };
    // Every cell's color first, a column after another: the loads of a sorted or filtered view
    // go all over the table, and in a loop of their own they overlap, where one between two
    // fills would wait on memory every time.
    std::vector<QRgb> colors(columns.size() * rows.size());
    for (size_t c = 0; c < columns.size(); ++c) {
        for (size_t r = 0; r < rows.size(); ++r) {
            const int index = m_layout.indexOf(columns[c].number, rows[r].number);
            if (index >= m_layout.count)
                break;
            colors[c * rows.size() + r] = shownColor(index);
        }
    }
    uchar *const pixels = m_band.bits();
    const qsizetype stride = m_band.bytesPerLine();
    size_t firstRow = 0;
    for (int bandTop = top; bandTop < bottom; bandTop += bandHeight) {
        const int bandBottom = std::min(bandTop + bandHeight, bottom);
        while (endOf(rows, firstRow) * scale <= bandTop)
            ++firstRow;
        for (size_t c = 0; c < columns.size(); ++c) {
            const int from = (columns[c].start - left) * scale;
            const int length = (endOf(columns, c) - columns[c].start) * scale;
            for (size_t r = firstRow; r < rows.size() && rows[r].start * scale < bandBottom; ++r) {
                const int index = m_layout.indexOf(columns[c].number, rows[r].number);
                if (index >= m_layout.count)
                    break;
                const QRgb color = colors[c * rows.size() + r];
                const int to = std::min(endOf(rows, r) * scale, bandBottom);
                for (int y = std::max(rows[r].start * scale, bandTop); y < to; ++y)
                    std::fill_n(reinterpret_cast<QRgb *>(pixels + (y - bandTop) * stride) + from, length, color);
            }
        }
        const int height = bandBottom - bandTop;
        painter.drawImage(QRectF(left, qreal(bandTop) / scale, qreal(width) / scale, qreal(height) / scale), m_band,
                          QRectF(0, 0, width, height));
    }
}

void SwatchGrid::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect exposed = event->rect();
    QVarLengthArray<Span, 64> columns;
    QVarLengthArray<Span, 256> rows;
    exposedSpans(exposed, columns, rows);
    paintFills(painter, columns, rows);
    for (const QRect &strip : uncovered(exposed))
        painter.fillRect(strip, palette().brush(backgroundRole()));
    paintCaptions(painter, columns, rows);
    paintFocus(painter, exposed);
}

// The columns and rows that meet the exposed rectangle. A cell's edges across depend on its
// column only, and down on its row only: they are taken from one cell per column and one per
// row rather than rounding four edges for every cell. Rows and columns of no size (more rows
// than pixels) are left out.
void SwatchGrid::exposedSpans(const QRect &exposed, QVarLengthArray<Span, 64> &columns, QVarLengthArray<Span, 256> &rows) const
{
    const GridLayout &grid = m_layout;
    if (grid.count <= 0)
        return;
    const QPoint shift = -origin();
    const QRect exposedGrid = exposed.translated(origin());
    // One cell of slack for rounding.
    const auto span = [](int from, int to, double start, double size, int cells) {
        const int first = int(std::floor((Twips::fromPixels(from) - start) / size)) - 1;
        const int last = int(std::floor((Twips::fromPixels(to + 1) - start) / size)) + 1;
        return std::pair(std::clamp(first, 0, cells - 1), std::clamp(last, 0, cells - 1));
    };
    const auto [firstColumn, lastColumn] = span(exposedGrid.left(), exposedGrid.right(), grid.left, grid.width, grid.columns);
    const auto [firstRow, lastRow] = span(exposedGrid.top(), exposedGrid.bottom(), grid.top, grid.height, grid.rows);
    for (int row = firstRow; row <= lastRow; ++row) {
        const QRect cell = grid.cellPixels(grid.indexOf(firstColumn, row)).translated(shift);
        if (cell.height() > 0 && cell.top() <= exposed.bottom() && cell.bottom() >= exposed.top())
            rows.append(Span{row, cell.top(), cell.height()});
    }
    for (int column = firstColumn; column <= lastColumn; ++column) {
        const QRect cell = grid.cellPixels(grid.indexOf(column, firstRow)).translated(shift);
        if (cell.width() > 0 && cell.left() <= exposed.right() && cell.right() >= exposed.left())
            columns.append(Span{column, cell.left(), cell.width()});
    }
}

// Each shown swatch's cell of the spans, column by column (rows lower than minHeight left out):
// cell(index, rect).
template<typename Cell>
void SwatchGrid::forEachCell(std::span<const Span> columns, std::span<const Span> rows, int minHeight, Cell &&cell) const
{
    for (const Span &column : columns) {
        for (const Span &row : rows) {
            const int index = m_layout.indexOf(column.number, row.number);
            if (index >= m_layout.count)
                break;
            if (row.size >= minHeight)
                cell(index, QRect(column.start, row.start, column.size, row.size));
        }
    }
}

void SwatchGrid::paintFills(QPainter &painter, std::span<const Span> columns, std::span<const Span> rows)
{
    if (rows.empty() || columns.empty())
        return;
    const qreal scale = devicePixelRatio();
    // Bands pay where cells are small: the fill a cell costs about as much as a thousand pixels
    // of a band.
    const qint64 area = qint64(columns.back().end() - columns.front().start) * (rows.back().end() - rows.front().start);
    const bool smallCells = qint64(rows.size()) * qint64(columns.size()) * 1024 > area;
    if (smallCells && scale == std::floor(scale)) {
        paintBands(painter, columns, rows, int(scale));
        return;
    }
    // Each cell filled: few cells, or a fractional scale, where a cell's edges round as every
    // other control's do.
    forEachCell(columns, rows, 0, [&](int index, const QRect &cell) {
        const QRgb back = shownColor(index);
        painter.fillRect(cell, QColor(qRed(back), qGreen(back), qBlue(back)));
    });
}

// Captions and badges, in the cells tall enough for them.
void SwatchGrid::paintCaptions(QPainter &painter, std::span<const Span> columns, std::span<const Span> rows)
{
    const QFontMetrics metrics(font());
    const QFontMetricsF exactMetrics(font());
    const int inkTop = metrics.ascent() - metrics.capHeight();
    const int badgeHeight = metrics.height() + 4 + 2 * badgeGap; // the least a cell needs for one
    const bool captions = m_showCode || m_showDescr;
    const int tallEnough = std::min(captions ? inkTop + 1 : INT_MAX, m_badges ? badgeHeight : INT_MAX);
    forEachCell(columns, rows, tallEnough, [&](int index, const QRect &cell) {
        const QRgb back = shownColor(index);
        const QPixmap *badge = m_badges && cell.height() >= badgeHeight ? &badgePixmap(Contrast::ratio(back, m_seenPreview), Contrast::readableOn(back)) : nullptr;
        const QRect place = badge ? badgeIn(cell, badge->deviceIndependentSize().toSize()) : QRect();
        if (captions && cell.height() > inkTop) {
            painter.setPen(captionColorOn(back));
            const QString text = caption(index);
            // The first column's caption starts clear of what covers the grid's left edge.
            const QRect box = m_layout.columnOf(index) == 0 ? cell.adjusted(m_coveredLeft, 0, 0, 0) : cell;
            // A caption that reaches down to the badge wraps around it.
            if (!place.isEmpty() && captionReaches(exactMetrics, box, text, place.top()))
                drawCaptionAround(painter, metrics, box, text, place);
            else if (m_readable && metrics.boundingRect(box, captionFlags, text).height() > box.height())
                drawCaptionElided(painter, metrics, box, text);
            else
                painter.drawText(box, captionFlags, text);
        }
        if (!place.isEmpty()) {
            painter.fillRect(place, QColor::fromRgb(back));
            painter.drawPixmap(place.topLeft(), *badge);
        }
    });
}

// The outline of the swatch the keyboard is on.
void SwatchGrid::paintFocus(QPainter &painter, const QRect &exposed)
{
    if (!hasFocus() || !isShown(m_focused))
        return;
    const QRect cell = m_layout.cellPixels(m_focused).translated(-origin());
    if (cell.intersects(exposed) && cell.width() > 2 && cell.height() > 2) {
        painter.setPen(QPen(captionColorOn(seenColor(m_focused)), 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(cell.adjusted(1, 1, -2, -2));
    }
}

void SwatchGrid::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    m_pressed = swatchAt(event->position().toPoint());
    m_pressPos = event->position().toPoint();
    event->accept();
}

void SwatchGrid::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const int index = swatchAt(event->position().toPoint());
    const bool same = index >= 0 && index == m_pressed;
    m_pressed = -1;
    event->accept();
    if (same)
        emit clicked(entryAt(index));
}

void SwatchGrid::updateSwatch(int index)
{
    if (isShown(index))
        update(cellRect(index));
}

void SwatchGrid::setFocusedSwatch(int index)
{
    if (index == m_focused)
        return;
    updateSwatch(m_focused);
    m_focused = index;
    scrollTo(m_focused);
    updateSwatch(m_focused);
    announceFocusedSwatch(true);
}

QString SwatchGrid::spokenName(int index) const
{
    if (!isShown(index))
        return QString();
    const int entry = entryAt(index);
    const QString description = m_table->description(entry);
    QString name = description.isEmpty() ? m_table->code(entry) : m_table->code(entry) + QLatin1Char(' ') + description;
    if (m_badges)
        name += QStringLiteral(", contrast ") + badgeText(index);
    return name;
}

QRect SwatchGrid::cellRect(int index) const
{
    return isShown(index) ? m_layout.cellPixels(index).translated(-origin()) : QRect();
}

// Each swatch is a cell of its own to a screen reader (SwatchGridAccessible): the outline's move
// is a focus change of a cell and its selection, while the grid has the focus.
void SwatchGrid::announceFocusedSwatch(bool moved)
{
    if (!isShown(m_focused))
        return;
    if (moved) {
        QAccessibleEvent selection(this, QAccessible::Selection);
        selection.setChild(m_focused);
        QAccessible::updateAccessibility(&selection);
        if (hasFocus()) {
            QAccessibleEvent focus(this, QAccessible::Focus);
            focus.setChild(m_focused);
            QAccessible::updateAccessibility(&focus);
        }
        return;
    }
    for (const QAccessible::Event type : {QAccessible::NameChanged, QAccessible::DescriptionChanged}) {
        QAccessibleEvent changed(this, type);
        changed.setChild(m_focused);
        QAccessible::updateAccessibility(&changed);
    }
}

QPoint SwatchGrid::cellCentre(int index) const
{
    return cellRect(index).center();
}

bool SwatchGrid::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const int index = swatchAt(help->pos());
        if (isShown(index))
            QToolTip::showText(help->globalPos(), details(index), this, cellRect(index));
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void SwatchGrid::contextMenuEvent(QContextMenuEvent *event)
{
    const int index = event->reason() == QContextMenuEvent::Mouse ? swatchAt(event->pos()) : m_focused;
    if (!isShown(index)) {
        event->ignore();
        return;
    }
    event->accept();
    const QPoint at = event->reason() == QContextMenuEvent::Mouse ? event->globalPos() : mapToGlobal(cellCentre(index));
    emit menuRequested(entryAt(index), at);
}

void SwatchGrid::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton) || m_pressed < 0
        || (event->position().toPoint() - m_pressPos).manhattanLength() < QApplication::startDragDistance()) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    // A press that became a drag is no click.
    const int index = m_pressed;
    m_pressed = -1;
    event->accept();
    emit dragRequested(entryAt(index));
}

void SwatchGrid::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    if (!isShown(m_focused) && isShown(0))
        setFocusedSwatch(0);
    else
        announceFocusedSwatch(true);
    updateSwatch(m_focused);
}

void SwatchGrid::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    updateSwatch(m_focused);
}

void SwatchGrid::keyPressEvent(QKeyEvent *event)
{
    const bool shownSwatch = isShown(m_focused);
    if (shownSwatch && (event->key() == Qt::Key_Menu || event->matches(QKeySequence::Copy)
                        || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier))) {
        event->accept();
        if (event->matches(QKeySequence::Copy))
            emit copyRequested(entryAt(m_focused));
        else
            emit menuRequested(entryAt(m_focused), mapToGlobal(cellCentre(m_focused)));
        return;
    }
    if (!shownSwatch || event->modifiers() & ~Qt::KeypadModifier) {
        event->ignore();
        return;
    }
    const int row = m_layout.rowOf(m_focused);
    const int column = m_layout.columnOf(m_focused);
    // A neighbour's index, or -1 off the grid.
    const auto at = [&](int toColumn, int toRow) {
        if (toColumn < 0 || toColumn >= m_layout.columns || toRow < 0 || toRow >= m_layout.rows)
            return -1;
        return m_layout.indexOf(toColumn, toRow);
    };
    int target = -1;
    switch (event->key()) {
    case Qt::Key_Up:
        target = at(column, row - 1);
        break;
    case Qt::Key_Down:
        target = at(column, row + 1);
        break;
    case Qt::Key_Left:
        target = at(column - 1, row);
        break;
    case Qt::Key_Right:
        target = at(column + 1, row);
        break;
    case Qt::Key_Home:
        target = 0;
        break;
    case Qt::Key_End:
        target = m_layout.count - 1;
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        emit clicked(entryAt(m_focused));
        return;
    default:
        event->ignore();
        return;
    }
    // A move off the grid, or to a cell without a swatch, leaves the outline where it is.
    event->accept();
    if (isShown(target))
        setFocusedSwatch(target);
}
