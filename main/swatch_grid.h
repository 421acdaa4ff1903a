#pragma once

#include "color_vision.h"
#include "grid_layout.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QRegion>
#include <QRgb>
#include <QVarLengthArray>
#include <QWidget>

#include <optional>
#include <span>

class ColorTable;
class QFontMetricsF;
class QScrollBar;

// How a swatch's caption is drawn in its cell.
inline constexpr int captionFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

// Whether a caption, drawn in its cell with captionFlags, reaches down to the row badgeTop.
bool captionReaches(const QFontMetricsF &metrics, const QRect &cell, const QString &text, int badgeTop);

// The swatches 0, 1, ...: one painted widget that shows the color table's entries as
// labels would (color, caption, place and whether each is shown) and paints only the cells that
// meet the exposed rectangle. It covers the window from swatch 0's place to the bottom right.
// The keyboard moves an outline over the shown swatches; the outlined swatch is not necessarily
// the one last clicked.
class SwatchGrid : public QWidget
{
    Q_OBJECT

public:
    explicit SwatchGrid(const ColorTable *table, QWidget *parent = nullptr);

    // Swatches that exist: swatch 0 always, and one for every entry loaded since the last unload.
    int count() const { return m_count; }
    bool isShown(int index) const;
    QString caption(int index) const;
    // Left, top, width and height in twips.
    QRectF place(int index) const;
    const GridLayout &layout() const { return m_layout; }
    // The outlined swatch, -1 when none is shown.
    int focusedSwatch() const { return m_focused; }
    // A swatch's color; swatch 0 keeps the color it last had while the table is empty.
    QRgb rgb(int index) const;
    // The text of a swatch's tooltip and of its accessible description.
    QString details(int index) const;
    // What a screen reader says of a swatch: its code and description, and its contrast with
    // the preview while the badges show (a swatch too small for its badge included).
    QString spokenName(int index) const;
    // A shown swatch's cell in this widget's pixels, and the shown swatch at a point (-1: none).
    QRect cellRect(int index) const;
    int swatchAt(QPoint widgetPos) const;

    // The color previewed, which tooltips and badges measure against.
    void setPreviewColor(QRgb color);
    // While a color-vision simulation is chosen, the swatches (their captions' black or white
    // with them) and the badges show the colors as seen, worked out once when the colors or the
    // simulation change; codes, tooltips and everything else keep the real colors.
    void setSimulation(ColorVision::Deficiency deficiency);
    ColorVision::Deficiency simulation() const { return m_simulation; }
    // A swatch's color as painted.
    QRgb seenColor(int index) const;
    // While on, each swatch big enough shows a badge of its contrast with the preview color.
    void setBadgesShown(bool shown);
    // How many logical pixels of the grid's left edge a sibling covers (the rule beside it): the
    // first column's captions start past them.
    void setCoveredLeft(int pixels);
    bool badgesShown() const { return m_badges; }
    // The badge a swatch shows, where it stands (in this widget's pixels), and its text; an
    // empty rectangle where the swatch is too small for it.
    QRect badgeRect(int index) const;
    QString badgeText(int index) const;

    // Which entries the swatches show, in order (a filter, a sort); none: every entry in its own
    // order, as loadSwatches leaves it. Swatches are counted in places shown (0 the first shown)
    // everywhere but in the signals, which give the entry.
    void setView(std::optional<QList<int>> entries);
    bool hasView() const { return m_view.has_value(); }
    int entryAt(int index) const;

    // Removes every swatch but the first and hides the first.
    void unloadSwatches();
    // One swatch per entry of the table, hidden.
    void loadSwatches();
    // Sizes, places, captions and shows the swatches for count entries in that many columns inside
    // a client area of areaWidth x areaHeight twips; nothing with an empty table. Given a
    // least cell height (twips), cells that would be lower take it, and where they then reach
    // below the client area the grid scrolls down to them (a scroll bar at its right edge).
    void arrange(int columns, double areaWidth, double areaHeight, bool showCodes, bool showDescriptions, double minCellHeight = 0);
    // The least cell height in which a code's caption reads (twips).
    double readableHeight() const;
    // As high as the shown captions' lines at a cell width (in twips), up to maxReadableLines:
    // what a cell needs while the swatches are kept readable.
    double readableHeight(double cellWidth);
    static constexpr int maxReadableLines = 3;
    // How far the grid is scrolled down, in pixels.
    int scrolled() const { return m_scroll; }

signals:
    // Each gives the entry of the table, not the place shown.
    void clicked(int index);
    // A right click, the Menu key or Shift+F10 on a swatch; globalPos is where the menu goes.
    void menuRequested(int index, QPoint globalPos);
    // Ctrl+C on the outlined swatch.
    void copyRequested(int index);
    // The pointer moved far enough with the button held on a swatch: drag it.
    void dragRequested(int index);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // A column or a row of cells as painted: its number, and its pixels across or down.
    struct Span
    {
        int number;
        int start;
        int size;
        int end() const { return start + size; }
    };

    QPoint origin() const;
    void exposedSpans(const QRect &exposed, QVarLengthArray<Span, 64> &columns, QVarLengthArray<Span, 256> &rows) const;
    template<typename Cell>
    void forEachCell(std::span<const Span> columns, std::span<const Span> rows, int minHeight, Cell &&cell) const;
    void paintFills(QPainter &painter, std::span<const Span> columns, std::span<const Span> rows);
    void paintBands(QPainter &painter, std::span<const Span> columns, std::span<const Span> rows, int scale);
    void paintCaptions(QPainter &painter, std::span<const Span> columns, std::span<const Span> rows);
    void paintFocus(QPainter &painter, const QRect &exposed);
    // The color a shown swatch is painted in: its entry's, as seen while simulating.
    QRgb shownColor(int index) const;
    QRegion uncovered(const QRect &exposed) const;
    void setFocusedSwatch(int index);
    void updateSwatch(int index);
    // Tells a screen reader that the outlined swatch moved to index, or that what it says changed.
    void announceFocusedSwatch(bool moved);
    const QPixmap &badgePixmap(double contrast, QRgb outline);
    QPoint cellCentre(int index) const;

    const ColorTable *m_table;
    int m_count = 1;
    QRgb m_templateColor;    // swatch 0's color while no entry gives it one
    GridLayout m_layout;     // count is the number of swatches shown
    bool m_showCode = true;
    bool m_showDescr = true;
    int m_pressed = -1;
    QPoint m_pressPos;
    int m_focused = -1;
    QRgb m_preview = 0xffc0ffc0;
    bool m_badges = false;
    QHash<int, QPixmap> m_badgePixmaps; // in the preview color, by tenths of the ratio and outline
    ColorVision::Deficiency m_simulation = ColorVision::Deficiency::None;
    QList<QRgb> m_seen;      // the entries' colors as seen, while simulating
    QRgb m_seenPreview = 0xffc0ffc0;
    std::optional<QList<int>> m_view; // the entries shown, in order, while filtered or sorted
    QScrollBar *m_scrollBar = nullptr; // shown while the cells reach below the grid
    int m_scroll = 0;
    QImage m_band; // rows of cells as paintBands writes them before drawing them at once
    int m_coveredLeft = 0;
    bool m_readable = false;        // cells kept as high as their captions, which are elided past that
    int m_readableFor = -1;         // the cell width in pixels the lines below were counted for
    int m_readableLines = 1;
    void updateScrollBar();
    void scrollTo(int index);
    void simulateColors();
};
