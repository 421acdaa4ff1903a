#pragma once

#include "color_list.h"
#include "color_table.h"

#include <QSet>
#include <QWidget>

#include <memory>

class ClickLabel;
class KwHelp;
class LineShape;
class ListBox;
class QCheckBox;
class QFrame;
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
    explicit frmMain(QWidget *parent = nullptr);
    ~frmMain() override;

    void TryColor();
    void GetFileList();
    void GetFileAndReDo();
    void LabelsUnload();
    void LabelsLoad();
    void ReDo();
    void Generate();
    void FileEdit();

    const ColorTable &table() const { return m_table; }
    int columns() const { return nCols; }
    int step() const { return nStep; }
    int fileIndex() const { return nFileIndex; }
    KwHelp *helpWindow() const { return m_help.get(); }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void setUpKeyboard();
    void Form_Load();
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

    ColorTable m_table;
    FileListBox filA;
    int nCols = 4;
    int nFileIndex = 0;
    int nStep = 0;
    QSet<QString> m_failedOpens; // files that failed to open in the current chain of events
    int m_openDepth = 0;
    std::unique_ptr<KwHelp> m_help;

    QCheckBox *chkClip;
    ListBox *lstG;
    ListBox *lstF;
    QScrollBar *hsbA;
    QCheckBox *chkCode;
    QCheckBox *chkDescr;
    ColorButton *cmdHelp;
    QFrame *fraShow;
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
