#pragma once

#include <QtGlobal>

class ClickLabel;
class CodeEdit;
class ColorTable;
class FilterBar;
class FittingLabel;
class LineShape;
class PreviewStrip;
class QCheckBox;
class QLabel;
class QListWidget;
class QScrollBar;
class QWidget;
class SharedPaletteButton;
class SwatchGrid;

// The main window's controls as the user sees them: made, named, colored and placed where they
// stand, in the order the keyboard reaches them. The window inherits the form and wires it.
class MainForm
{
public:
    // The object names of its controls.
    static constexpr char clipCheckName[] = "clipCheck";
    static constexpr char stepListName[] = "stepList";
    static constexpr char listNamesName[] = "listNames";
    static constexpr char columnsBarName[] = "columnsBar";
    static constexpr char showCodesName[] = "showCodes";
    static constexpr char showDescriptionsName[] = "showDescriptions";
    static constexpr char helpButtonName[] = "helpButton";
    static constexpr char previewStripName[] = "previewStrip";
    static constexpr char setButtonName[] = "setButton";
    static constexpr char tryButtonName[] = "tryButton";
    static constexpr char codeEditName[] = "codeEdit";
    static constexpr char modeActionLabelName[] = "modeActionLabel";
    static constexpr char modeLabelName[] = "modeLabel";
    static constexpr char verticalRuleName[] = "verticalRule";
    static constexpr char horizontalRuleName[] = "horizontalRule";
    static constexpr char columnsLabelName[] = "columnsLabel";
    static constexpr char countLabelName[] = "countLabel";
    static constexpr char swatchGridName[] = "swatchGrid";
    static constexpr char filterBarName[] = "filterBar";
    static constexpr char filterEditName[] = "filterEdit";

    // In twips: the left edge of the preview strip and the swatch grid, the help window's text
    // width, and the window's first size.
    static constexpr double stripLeft = 1140;
    static constexpr double helpTextWidth = 9900;
    static constexpr double windowWidth = 7770;
    static constexpr double windowHeight = 4875;

protected:
    // Makes the controls on the window; the grid shows the table.
    void setUpForm(QWidget *window, const ColorTable *table);
    // The preview strip, the rules, the lists and the grid reach to the window's edges; the
    // filter bar, while shown, takes its height from the bottom of the grid area.
    void fitForm(const QWidget *window);
    // The two mode labels show the mode: its name and color, and what the label beside it does.
    void showMode(bool files);
    // Every caption in its fixed box shows whole: a longer one takes a smaller size of its face.
    void fitCaptions();
    // "Columns:N" over the scroll bar.
    void showColumns(int columns);

    QCheckBox *clipCheck;
    QListWidget *stepList;
    QListWidget *listNames;
    QScrollBar *columnsBar;
    QCheckBox *showCodes;
    QCheckBox *showDescriptions;
    SharedPaletteButton *helpButton;
    PreviewStrip *previewStrip;
    FilterBar *filterBar;
    SharedPaletteButton *setButton;
    SharedPaletteButton *tryButton;
    CodeEdit *codeEdit;
    ClickLabel *modeActionLabel;
    ClickLabel *modeLabel;
    LineShape *verticalRule;
    LineShape *horizontalRule;
    QLabel *columnsLabel;
    FittingLabel *countLabel;
    SwatchGrid *swatchGrid;

private:
    void createLeftColumn(QWidget *window);
    void createListsStripAndGrid(QWidget *window, const ColorTable *table);
    void placeControls();
    void setUpKeyboard(QWidget *window);
};
