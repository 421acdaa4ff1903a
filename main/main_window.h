#pragma once

#include "color_formats.h"
#include "color_table.h"
#include "color_vision.h"
#include "list_chooser.h"
#include "step_chooser.h"
#include "main_form.h"
#include "previewed_color.h"
#include "services.h"
#include "settings.h"
#include "swatch_view.h"
#include "swatch_grid.h"
#include "table_view.h"

#include <QFont>
#include <QTimer>
#include <QWidget>

class ClickLabel;
class CodeEdit;
class ColorMenu;
class PreviewStrip;
class FileServices;
class FilterBar;
class HelpWindow;
class LineShape;
class ListEditor;
class QCheckBox;
class QDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QScrollBar;
class SharedPaletteButton;

// The start-up window: the list names, the palette steps, the column controls, the swatch grid
// and the preview. Closing it ends the program.
class MainWindow : public QWidget, public MainForm
{
    Q_OBJECT

public:
    // Which of its two sources the swatches come from.
    enum class Mode { Files, Palettes };

    // The window on the folder of files, its prompts through services.
    MainWindow(FileServices &files, Services &services, QWidget *parent = nullptr);
    ~MainWindow() override;

    // Starts the program in the folder: the help window, the list names and the first list, the
    // preview of the default code. Call it once, before the window is first shown.
    void start();
    // The list start shows first, by name without extension, where the folder has it.
    void setFirstList(const QString &name) { m_lists->setListName(name); }

    void previewTypedCode();
    void refillListNames() { m_lists->refill(); }
    void showList() { m_lists->showList(); }
    void clearSwatches();
    void setSwatchCount();
    void layOutSwatches();
    void showGeneratedPalette();
    void editList();

    const ColorTable &table() const { return m_table; }
    int columns() const { return m_columns; }
    int step() const { return m_steps->step(); }
    // The row of the list names chosen when the list was last edited.
    int listRow() const { return m_lists->listRow(); }
    // The list shown in Files mode, without extension.
    const QString &listName() const { return m_lists->listName(); }
    // The hidden help window, made right after the first frame or when first asked for.
    HelpWindow *helpWindow();
    ListFolder &listFolder() { return m_lists->folder(); }

    // Clip's format, and whether the swatches show their contrast with the preview.
    ColorFormats::Format clipFormat() const { return m_settings.clipFormat(); }
    bool contrastShown() const { return swatchGrid->badgesShown(); }
    // The color-vision simulation the window shows (not kept across starts).
    ColorVision::Deficiency simulation() const { return swatchGrid->simulation(); }
    void setSimulation(ColorVision::Deficiency deficiency);

signals:
    // The window's first frame has been painted: what it does not show is prepared now.
    void firstFramePainted();

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    static QString caption();
    void connectFilter();
    void connectControls();
    void columnsChanged();
    void clipToggled(bool checked);
    void showHelp();
    void mixColor();
    void toggleMode();
    void editOrAskStep();
    void swatchClicked(int index);
    void fitToWindow();
    void showListColors(const ColorListFile &file, bool anotherList);
    void showSwatchMenu(int index, QPoint globalPos);
    void showPreviewMenu(QPoint pos);
    void showColorMenu(ColorMenu &menu, QPoint globalPos, const QString &description = QString());
    // The code box's color among the recent colors.
    void keepRecent();
    void pickFromScreen();
    void addToList();
    // The order and the repeats, with the filter: what the grid shows of the table, and it laid out.
    void applyView();
    void showView();
    void makeScale(bool twelve);
    void editInFolder(ListEditor &editor);
    // Previews the code box's text; written is the value as written of the swatch it came from,
    // description its description.
    void previewCode(QString written, const QString &description = QString());
    QString writtenOf(int index) const;
    // What a swatch's copy and drag carry: as Clip would copy its color.
    QString clipOfSwatch(int index) const;
    void copySwatch(int index);
    void dragSwatch(int index);
    void importDropped(const QStringList &files);
    void showMessage(const QString &text, Services::MessageKind kind);

    FileServices &m_files;
    Services &m_services;
    std::unique_ptr<ListChooser> m_lists;
    ColorTable m_table;
    Settings m_settings;
    QString m_title; // the caption without a simulation's words
    PreviewedColor m_previewed;
    SwatchView::Options m_viewOptions; // the order and the repeats (the filter is the field's)
    TableView m_tableView;
    Mode m_mode = Mode::Files;
    int m_columns = 4;
    bool m_painted = false;
    StepChooser *m_steps = nullptr;
    HelpWindow *m_helpWindow = nullptr;
};
