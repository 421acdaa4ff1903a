/*
 * Builds the controls of the main window, lays them out in twips and keeps their captions and
 * colors in step with the mode. setUpForm runs first: it creates the controls, gives them their
 * start places and then sets the keyboard order, each step using the widgets made before it. After
 * that fitForm stretches the growing parts to the window's size, while showMode and showColumns
 * change captions and fit them again. The start places and fitForm share the same constants, so a
 * change to one of those moves both.
 */
#include "main_form.h"

#include <QCoreApplication>

#include "caption_fit.h"
#include "click_label.h"
#include "code_edit.h"
#include "color_cube.h"
#include "filter_bar.h"
#include "fitting_label.h"
#include "fonts.h"
#include "line_shape.h"
#include "placement.h"
#include "preview_strip.h"
#include "shared_palette_button.h"
#include "swatch_grid.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

// Where the controls sit, in twips. The left column is as wide as its lists; the preview strip
// and the swatch grid start right of it, the grid below the strip; the two lists start below the
// mode labels and grow with the window, as do the strip, the grid and the rules.
struct Place
{
    double left, top, width, height;
};
constexpr double columnWidth = 1095;
constexpr double stripLeft = MainForm::stripLeft;
constexpr double gridTop = 600;
// The lists begin exactly where the mode labels end: 1605 + 255 = 1860. Moving those labels means
// moving this too.
constexpr double listsTop = 1860;
constexpr double ruleX = 1125;
// Lies in the gap between the strip, which ends at 555, and the grid, which starts at 600.
constexpr double ruleY = 570;

constexpr Place helpButtonPlace = {0, 0, 555, 330};
constexpr Place clipCheckPlace = {555, 0, 555, 330};
constexpr Place columnsLabelPlace = {0, 330, columnWidth, 255};
constexpr Place columnsBarPlace = {0, 585, columnWidth, 255};
constexpr Place showCodesPlace = {0, 840, columnWidth, 255};
constexpr Place showDescriptionsPlace = {0, 1095, columnWidth, 255};
constexpr Place countLabelPlace = {0, 1380, 1110, 255};
constexpr Place modeLabelPlace = {0, 1605, 585, 255};
constexpr Place modeActionLabelPlace = {600, 1605, 510, 255};
constexpr Place listsPlace = {0, listsTop, columnWidth, 1230};
constexpr Place previewStripPlace = {stripLeft, 0, 5955, 555};
// On the preview strip.
constexpr Place setButtonPlace = {2220, 0, 555, 330};
// Measured from the strip's corner, not the window's. The box starts where Set ends: 2220 + 555 =
// 2775.
constexpr Place codeEditPlace = {2775, 0, 1110, 330};
constexpr Place tryButtonPlace = {3888, 0, 555, 330};
// The two rule ends hold only until fitForm first runs, which draws the rules to the window's
// edges.
constexpr double verticalRuleEnd = 2100;
constexpr double horizontalRuleEnd = 3720;

void place(QWidget *widget, const Place &at)
{
    Twips::place(widget, at.left, at.top, at.width, at.height);
}

// Each color is written with its alpha byte first, ff for opaque. Some serve several controls:
// editBack colors the Help button, the list names and the Edit label.
constexpr QRgb fileModeBack = 0xff80ff80;
constexpr QRgb editBack = 0xffc0ffc0;
constexpr QRgb autoModeBack = 0xff80ffff;
constexpr QRgb moreBack = 0xffc0ffff;
constexpr QRgb clipBack = 0xffffe0c0;
constexpr QRgb optionBack = 0xffffffc0;
constexpr QRgb counterBack = 0xffffc0c0;
constexpr QRgb stripBack = 0xffeeeeee;
constexpr QRgb tryBack = 0xffffffff;

// Returns the widget in its own type, so that a control can be created, named and stored in its
// member in one expression.
template<typename Widget>
Widget *named(Widget *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QCheckBox *checkBoxRightOfText(const QString &caption, QWidget *parent, const char *name)
{
    auto *box = named(new QCheckBox(caption, parent), name);
    // The reversed layout direction is what puts the box on the right of its text.
    box->setLayoutDirection(Qt::RightToLeft);
    // The left column is narrow: a slightly condensed face keeps "Description" whole.
    QFont font = box->font();
    font.setStretch(QFont::SemiCondensed);
    box->setFont(font);
    return box;
}

} // namespace

void MainForm::setUpForm(QWidget *window, const ColorTable *table)
{
    createLeftColumn(window);
    createListsStripAndGrid(window, table);
    placeControls();
    setUpKeyboard(window);
}

void MainForm::createLeftColumn(QWidget *window)
{
    helpButton = named(new SharedPaletteButton(QCoreApplication::translate("MainForm", "&Help"), window), helpButtonName);
    setBackColor(helpButton, editBack);

    clipCheck = checkBoxRightOfText(QCoreApplication::translate("MainForm", "Clip"), window, clipCheckName);
    setBackColor(clipCheck, clipBack);

    columnsLabel = named(new QLabel(QCoreApplication::translate("MainForm", "Columns:"), window), columnsLabelName);
    setBackColor(columnsLabel, optionBack);
    columnsLabel->setFont(Fonts::sansSerif(9.75));

    columnsBar = named(new QScrollBar(Qt::Horizontal, window), columnsBarName);
    // Without tracking, dragging the thumb changes the value only on release; sliderMoved still
    // tells of the positions in between.
    columnsBar->setTracking(false);
    columnsBar->setRange(1, 32);
    columnsBar->setSingleStep(1);
    // A click beside the thumb moves by four, from 4 columns to 8 for example, and stops at the
    // ends of the range.
    columnsBar->setPageStep(4);

    showCodes = checkBoxRightOfText(QCoreApplication::translate("MainForm", "Code"), window, showCodesName);
    setBackColor(showCodes, optionBack);
    showCodes->setChecked(true);

    showDescriptions = checkBoxRightOfText(QCoreApplication::translate("MainForm", "Description"), window, showDescriptionsName);
    setBackColor(showDescriptions, optionBack);
    showDescriptions->setChecked(true);

    countLabel = named(new FittingLabel(window), countLabelName);
    countLabel->setAlignment(Qt::AlignCenter);
    setBackColor(countLabel, counterBack);
    // "Colors: 32768" is wider than the box at this size: the same slightly condensed face.
    QFont counterFont = Fonts::sansSerif(9.75);
    counterFont.setStretch(QFont::SemiCondensed);
    countLabel->setBaseFont(counterFont);

    modeLabel = named(new ClickLabel(window), modeLabelName);
    modeLabel->setAlignment(Qt::AlignCenter);
    modeLabel->setFont(Fonts::sansSerif(9.75, true));

    modeActionLabel = named(new ClickLabel(window), modeActionLabelName);
    modeActionLabel->setAlignment(Qt::AlignCenter);
    modeActionLabel->setFont(Fonts::sansSerif(9.75));
    // Can be called this early because showMode touches only the two labels made just above, not
    // the lists, which don't exist yet.
    showMode(true);
}

void MainForm::createListsStripAndGrid(QWidget *window, const ColorTable *table)
{
    stepList = named(new QListWidget(window), stepListName);
    stepList->setSelectionMode(QAbstractItemView::SingleSelection);
    setBackColor(stepList, moreBack);
    for (const int step : ColorCube::steps()) {
        auto *item = new QListWidgetItem(QString::number(step), stepList);
        // The step is kept as a number beside its text, so it can be read back without parsing the
        // caption.
        item->setData(Qt::UserRole, step);
    }
    // Both lists are given the same place, so only one should be visible at a time. The names are
    // the ones shown at first; showMode changes the labels and doesn't swap the lists.
    stepList->hide();

    listNames = named(new QListWidget(window), listNamesName);
    listNames->setSelectionMode(QAbstractItemView::SingleSelection);
    // A name longer than the column keeps its start and its end; its tooltip gives it whole.
    listNames->setTextElideMode(Qt::ElideMiddle);
    listNames->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setBackColor(listNames, editBack);

    previewStrip = named(new PreviewStrip(window), previewStripName);
    setBackColor(previewStrip, stripBack);

    // Set, the code box and Try are children of the strip, not of the window: they move with it,
    // and their places count from its corner.
    setButton = named(new SharedPaletteButton(QCoreApplication::translate("MainForm", "Set"), previewStrip), setButtonName);
    // The palette is read once, here, and the result passed on as a plain color.
    setBackColor(setButton, window->palette().color(QPalette::HighlightedText).rgb());
    setButton->setFont(Fonts::fixedsys9());

    codeEdit = named(new CodeEdit(previewStrip), codeEditName);
    codeEdit->setFont(Fonts::fixedsys9());

    tryButton = named(new SharedPaletteButton(QCoreApplication::translate("MainForm", "Try"), previewStrip), tryButtonName);
    setBackColor(tryButton, tryBack);
    tryButton->setFont(Fonts::fixedsys9());

    verticalRule = named(new LineShape(window), verticalRuleName);
    verticalRule->setBorderWidth(2);
    horizontalRule = named(new LineShape(window), horizontalRuleName);
    horizontalRule->setBorderWidth(2);

    swatchGrid = named(new SwatchGrid(table, window), swatchGridName);
    // Puts the grid beneath its siblings. The vertical rule was created earlier and would
    // otherwise lie under the grid's left edge, which it reaches into.
    swatchGrid->lower();

    // The filter: a slim bar across the bottom of the grid area, hidden until asked for.
    filterBar = named(new FilterBar(window), filterBarName);
    named(filterBar->field(), filterEditName);
}

void MainForm::placeControls()
{
    place(helpButton, helpButtonPlace);
    place(clipCheck, clipCheckPlace);
    place(columnsLabel, columnsLabelPlace);
    place(columnsBar, columnsBarPlace);
    place(showCodes, showCodesPlace);
    place(showDescriptions, showDescriptionsPlace);
    place(countLabel, countLabelPlace);
    place(modeLabel, modeLabelPlace);
    place(modeActionLabel, modeActionLabelPlace);
    place(stepList, listsPlace);
    place(listNames, listsPlace);
    place(previewStrip, previewStripPlace);
    place(setButton, setButtonPlace);
    place(codeEdit, codeEditPlace);
    place(tryButton, tryButtonPlace);
    verticalRule->setEnds(ruleX, 0, ruleX, verticalRuleEnd);
    // The rule is painted on whole pixels around its own (LineShape), and reaches into the grid.
    const double ruleRight = Twips::toPixels(ruleX) + 0.5 + verticalRule->borderWidth() / 2.0;
    // Tells the grid how many pixels at its left edge the rule hides. Rounding up counts a pixel
    // that is covered in part, and the lower bound of 0 serves a rule that ends left of the grid.
    // At 15 twips to the pixel, ruleX is 75 and a rule 2 wide ends at 75 + 0.5 + 1 = 76.5.
    swatchGrid->setCoveredLeft(std::max(0, int(std::ceil(ruleRight - Twips::toPixels(stripLeft)))));
    horizontalRule->setEnds(ruleX, ruleY, horizontalRuleEnd, ruleY);
    // Comes last, when the controls have their sizes. The mode labels were already fitted once by
    // showMode, but before they were placed.
    fitCaptions();
}

void MainForm::showColumns(int columns)
{
    columnsLabel->setText(QCoreApplication::translate("MainWindow", "Columns:%1").arg(columns));
    // The text grows and shrinks with the number, from one digit to two, so it is fitted after
    // each change.
    CaptionFit::fit(columnsLabel);
}

void MainForm::fitCaptions()
{
    // The list's type is spelled out because the pointers are of different classes, from which the
    // loop could not deduce one. countLabel is left out, being a FittingLabel with a base font of
    // its own.
    for (QWidget *control : std::initializer_list<QWidget *>{helpButton, clipCheck, columnsLabel, showCodes, showDescriptions,
                                                             modeLabel, modeActionLabel, setButton, tryButton})
        CaptionFit::fit(control);
}

void MainForm::setUpKeyboard(QWidget *window)
{
    stepList->setAccessibleName(QCoreApplication::translate("MainForm", "Increments"));
    listNames->setAccessibleName(QCoreApplication::translate("MainForm", "Color lists"));
    columnsBar->setAccessibleName(QCoreApplication::translate("MainForm", "Columns"));
    // Named without the "&" that marks the shortcut in the button's caption.
    helpButton->setAccessibleName(QCoreApplication::translate("MainForm", "Help"));
    previewStrip->setAccessibleName(QCoreApplication::translate("MainForm", "Preview"));
    codeEdit->setAccessibleName(QCoreApplication::translate("MainForm", "Color code"));
    // The two labels act as buttons, so the keyboard reaches them too.
    modeLabel->setFocusPolicy(Qt::TabFocus);
    // Tab reaches the labels, but a click on one doesn't move the focus to it.
    modeActionLabel->setFocusPolicy(Qt::TabFocus);
    // A scroll bar takes no focus by default; this lets both Tab and a click give it.
    columnsBar->setFocusPolicy(Qt::StrongFocus);

    // Down the left column, then the swatches, then along the preview strip.
    const QList<QWidget *> order = {helpButton, clipCheck, columnsBar, showCodes, showDescriptions, modeLabel, modeActionLabel,
                                    listNames,    stepList,    swatchGrid, setButton,  codeEdit,     tryButton};
    // Each call links one neighbour to the next, so the calls must run from the front: 13 controls
    // take 12 links. Tab passes over a hidden widget, which is why both lists can stand in the
    // chain.
    for (qsizetype i = 1; i < order.size(); ++i)
        window->setTabOrder(order.at(i - 1), order.at(i));
}

// Only the strip, the rules, the lists, the grid and the filter bar follow the window; the other
// controls keep the places from placeControls. As the bar's height is taken off the grid, this has
// to run again when that height changes, not only on a resize.
void MainForm::fitForm(const QWidget *window)
{
    const double W = Twips::fromPixels(window->width());
    const double H = Twips::fromPixels(window->height());
    // In a window too narrow to show any of the strip, the strip keeps its last size rather than
    // getting a negative width.
    if (W - stripLeft > 0)
        Twips::place(previewStrip, stripLeft, 0, W - stripLeft, previewStripPlace.height);
    verticalRule->setEnds(ruleX, 0, ruleX, H);
    horizontalRule->setEnds(ruleX, ruleY, W, ruleY);
    // The lists fill what is left below the mode labels: a height of 6000 gives them 6000 - 1860 =
    // 4140. At 1860 or less they stay as they were.
    if (H - listsTop > 0) {
        Twips::place(listNames, 0, listsTop, columnWidth, H - listsTop);
        Twips::place(stepList, 0, listsTop, columnWidth, H - listsTop);
    }
    const double bar = Twips::fromPixels(filterBar->shownHeight());
    // Unlike the strip and the lists, the grid shrinks to nothing when there is no room. With a
    // height of 6000 and a bar of 300 it gets 6000 - 600 - 300 = 5100.
    Twips::place(swatchGrid, stripLeft, gridTop, std::max(0.0, W - stripLeft), std::max(0.0, H - gridTop - bar));
    // The bar takes its left edge in pixels, hence the conversion; it lines up with the grid's.
    filterBar->placeAtBottom(Twips::toPixels(stripLeft));
}

void MainForm::showMode(bool files)
{
    modeLabel->setCaption(files ? QCoreApplication::translate("MainForm", "File") : QCoreApplication::translate("MainForm", "Auto"));
    setBackColor(modeLabel, files ? fileModeBack : autoModeBack);
    modeActionLabel->setCaption(files ? QCoreApplication::translate("MainForm", "Edit") : QCoreApplication::translate("MainForm", "More"));
    setBackColor(modeActionLabel, files ? editBack : moreBack);
    // The new captions differ in length from the old ones, so both labels are fitted again.
    CaptionFit::fit(modeLabel);
    CaptionFit::fit(modeActionLabel);
}
