#pragma once

#include "editor_text.h"
#include "file_services.h"

#include <QDialog>
#include <QString>

class QAction;
class QCloseEvent;
class QKeyEvent;
class QMenu;
class QPlainTextEdit;

// The modal editor of one color list file: it edits the text, gives it a new name, renames or
// deletes the file, and writes the text when it closes with Save and Exit or the close box.
class frmEdit : public QDialog
{
    Q_OBJECT

public:
    // The editor of the list sFile (without extension; "" for a text without a name yet).
    explicit frmEdit(const QString &sFile, QWidget *parent = nullptr);

    // Reads the file into the text box, telling the user of a failure; true when the text holds
    // the whole file (or there is no file to read).
    bool Form_Load();

    // The list the text now belongs to: renamed, given a new name, or "" once deleted.
    const QString &file() const { return sFile; }

    // The name prompt; true when a new name was accepted and made current.
    bool GetFileName();

    void mnuFileNew_Click();
    void mnuFileRename_Click();
    void mnuFileDelete_Click();
    void mnuFileImport_Click();
    void mnuFileExport_Click();
    // Inserts the color lines of a palette file at the cursor, as one step to undo; tells the
    // user when the file gives none. True when lines were inserted.
    bool importFile(const QString &path);
    // Inserts color list lines (each ending in a line feed) at the cursor, as whole lines, one
    // step to undo.
    void insertLines(const QString &lines);
    void mnuFileCancel_Click();
    void mnuFileSave_Click();
    void mnuInfo_Click();

    // The file, with extension, that the text belongs to; "" while it has no name.
    const QString &path() const { return sPath; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // The close box saves, as Save and Exit does.
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Unload(bool &Cancel);
    bool changedByAnotherProgram() const;
    // The closing step of Save and Exit and of the close box; false when the window stays open.
    bool saveAndClose();
    void showCaption();
    void showText(const EditorText::Text &text);
    QByteArray bytes() const;
    void keepLoadedBreaks(int position, int charsRemoved, int charsAdded);

    QString sFile;
    QString sPath;
    QString sOldPath;
    bool bSave = true;
    EditorText::Format m_format; // of the file as read
    bool m_readIncomplete = false; // sPath holds more than the text: never write over it
    QByteArray m_loaded;           // the bytes read, while the text box holds them unchanged
    bool m_ownFile = false;        // the text is its file's: opened on one, and given no New name
    FileStamp m_loadedStamp;       // the file as read, to see whether another program changed it
    QByteArray m_readBytes;

    QPlainTextEdit *txtEdit;
    QMenu *mnuFile;
    QAction *mnuFileNew;
    QAction *mnuFileRename;
    QAction *mnuFileDelete;
    QAction *mnuFileImport;
    QAction *mnuFileExport;
    QAction *mnuFileCancel;
    QAction *mnuFileSave;
    QAction *mnuInfo;
};
