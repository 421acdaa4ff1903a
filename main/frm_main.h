#pragma once

#include "color_list.h"
#include "color_table.h"
#include "color_vision.h"
#include "file_services.h"
#include "folder_watch.h"
#include "settings.h"
#include "swatch_view.h"

#include <QFont>
#include <QSet>
#include <QWidget>

class ClickLabel;
class KwHelp;
class LineShape;
class ListBox;
class QDialog;
class QCheckBox;
class QFrame;
class frmEdit;
class QLabel;
class QLineEdit;
class ColorButton;
class QScrollBar;
class SwatchGrid;

// The start-up window: file list, palette steps, column controls, the swatch grid and the preview.
// Closing it ends the program.
class frmMain : public QWidget
{
    Q_OBJECT

public:
    // Which of its two sources the swatches come from.
    enum class Mode { Files, Palettes };

    explicit frmMain(QWidget *parent = nullptr);
    ~frmMain() override;

    // Starts the program in the current folder: the help window, the file list and the first
    // list, the preview of the default code. Call it once, before the window is first shown.
    void Form_Load();
    // The list Form_Load shows first, by name without extension, where the folder has it.
    void setFirstList(const QString &name) { sFile = name; }

    void TryColor();
    void GetFileList();
    void GetFileAndReDo();
    void selectShownList();
    void LabelsUnload();
    void LabelsLoad();
    void ReDo();
    void Generate();
    void FileEdit();

    const ColorTable &table() const { return m_table; }
    int columns() const { return nCols; }
    int step() const { return nStep; }
    int fileIndex() const { return nFileIndex; }
    // The list shown in Files mode, without extension.
    const QString &file() const { return sFile; }
    KwHelp *helpWindow() const { return m_help; }

    // Clip's format, and whether the swatches show their contrast with the preview.
    ColorFormats::Format clipFormat() const { return m_settings.clipFormat(); }
    bool contrastShown() const;
    // The color-vision simulation the window shows (not kept across starts).
    ColorVision::Deficiency simulation() const;
    void setSimulation(ColorVision::Deficiency deficiency);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // The preview strip's tooltip, made when it is asked for.
    bool eventFilter(QObject *watched, QEvent *event) override;
    // A color or a code dropped on the window is previewed as by Try; palette files dropped on
    // it come into the editor as a new text.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void setUpKeyboard();
    void showMode();
    void Form_Resize();
    void hsbA_Change();
    void hsbA_Scroll(int value);
    void chkClip_Click(bool checked);
    void cmdHelp_Click();
    void cmdSet_Click();
    void lstF_Click();
    void lstG_Click();
    void lblFG_Click();
    void lblFGEdit_Click();
    void lblA_Click(int Index);
    void showCounter(const QString &text);
    void showColorMenu(QRgb color, QPoint globalPos, bool forPreview);
    void showPreviewColor();
    // The filter bar, the order and the repeats: what the grid shows of the table.
    int filterBarHeight() const;
    void placeFilterBar();
    void showFilter();
    void hideFilter();
    void filterChanged(const QString &text);
    void setOrder(SwatchView::Order order);
    void setRepeatsHidden(bool hidden);
    void applyView();
    void makeScale(bool twelve);
    void editNewText(frmEdit &edit);
    void copySwatch(int index);
    void dragSwatch(int index);
    void importDropped(const QStringList &files);
    // Shows one of the program's modal windows; the folder is not followed while it is open.
    void runModal(QDialog &dialog);
    void showMessage(const QString &text, int style);
    // What another program did to the folder or the shown list, shown as a click would show it.
    // entries: the folder's entries may have changed, not only the shown list's content.
    void followFolder(bool entries);
    void followLater();
    // What Clip puts on the clipboard for a text of the code box: a color code in Clip's format,
    // anything else as it stands, lower-cased.
    QString clipText(const QString &text) const;
    void addFileName(const QString &name);
    QString fileName(int row) const;

    ColorTable m_table;
    Settings m_settings;
    QRgb m_preview = 0xc0ffc0;
    QString m_title; // the caption without a simulation's words
    QFont m_counterFont;
    SwatchView::Options m_viewOptions; // the order and the repeats (the filter is the field's)
    QStringList m_foldedDescriptions;  // the table's descriptions as the filter compares them
    FileListBox filA;
    QString sFile;
    Mode m_mode = Mode::Files;
    int nCols = 4;
    int nFileIndex = 0;
    int nStep = 0;
    int m_stepRow = -1; // the step list's row chosen before a step typed with More
    QString m_shownList; // the list whose colors the grid shows
    QSet<QString> m_failedOpens; // files that failed to open in the current chain of events
    int m_openDepth = 0;
    QSet<QString> m_toldCut; // lists already said to have more colors than can be shown
    FolderWatch m_watch;
    FileStamp m_shownStamp;        // the shown list as it was read
    int m_modalsOpen = 0;
    bool m_followPending = false;  // a change came while a modal window was open
    bool m_followEntries = false;  // and the folder's entries changed meanwhile
    bool m_readPending = false;    // a list chosen by a key waits to be read
    bool m_following = false;      // reading again what changed: a failure told before stays quiet
    QSet<QString> m_toldFailures;  // lists whose reading failed, and was told
    KwHelp *m_help;

    QCheckBox *chkClip;
    ListBox *lstG;
    ListBox *lstF;
    QScrollBar *hsbA;
    QCheckBox *chkCode;
    QCheckBox *chkDescr;
    ColorButton *cmdHelp;
    QFrame *fraShow;
    QFrame *filterBar;
    QLineEdit *filterEdit;
    ColorButton *cmdSet;
    ColorButton *cmdTry;
    QLineEdit *txtA;
    ClickLabel *lblFGEdit;
    ClickLabel *lblFG;
    LineShape *linV;
    LineShape *linH;
    QLabel *lblCol;
    QLabel *lblNN;
    SwatchGrid *lblA;
};
