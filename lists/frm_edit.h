#pragma once

#include "editor_text.h"

#include <QDialog>
#include <QString>

class QAction;
class QKeyEvent;
class QMenu;
class QPlainTextEdit;

// The modal editor of one color list file: opened on Module1::sFile, it edits the text, gives it
// a new name, renames or deletes the file, and writes the text when it closes with saving.
// Every way of closing (the menu, the close box, done(), reject()) runs the closing step once.
class frmEdit : public QDialog
{
    Q_OBJECT

public:
    explicit frmEdit(QWidget *parent = nullptr);

    // The name prompt; true when a new name was accepted and made current.
    bool GetFileName();

    void mnuFileNew_Click();
    void mnuFileRename_Click();
    void mnuFileDelete_Click();
    void mnuFileCancel_Click();
    void mnuFileSave_Click();
    void mnuInfo_Click();

    // The file, with extension, that the text belongs to; "" while it has no name.
    const QString &path() const { return sPath; }

    // Closes only when the closing step lets it: a text that could not be written stays open.
    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    enum class NameAnswer { Accepted, Cancelled, Refused };

    void Form_Load();
    void Form_Unload(bool &Cancel);
    NameAnswer askFileName();
    void showCaption();
    void showText(const EditorText::Text &text);
    EditorText::Text text() const;
    void keepLoadedBreaks(int position, int charsRemoved, int charsAdded);

    QString sPath;
    QString sOldPath;
    bool bSave = true;
    TextCodec::Encoding m_encoding = TextCodec::Encoding::Utf8; // of the file as read
    bool m_readIncomplete = false; // sPath holds more than the text: never write over it
    QByteArray m_loaded;           // the bytes read, while the text box holds them unchanged
    bool m_unloaded = false;

    QPlainTextEdit *txtEdit;
    QMenu *mnuFile;
    QAction *mnuFileNew;
    QAction *mnuFileRename;
    QAction *mnuFileDelete;
    QAction *mnuFileCancel;
    QAction *mnuFileSave;
    QAction *mnuInfo;
};
