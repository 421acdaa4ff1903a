#pragma once

#include "editor_text.h"
#include "file_services.h"

#include <QDialog>
#include <QString>
#include <QTextBlock>

class QAction;
class QCloseEvent;
class QKeyEvent;
class QMenu;
class QPlainTextEdit;
class Services;

// The modal editor of one color list file: it edits the text, gives it a new name, renames or
// deletes the file, and writes the text when it closes with Save and Exit or the close box.
class ListEditor : public QDialog
{
    Q_OBJECT

public:
    // The object names of its controls.
    static constexpr char textEditName[] = "textEdit";
    static constexpr char fileMenuName[] = "fileMenu";
    static constexpr char newActionName[] = "newAction";
    static constexpr char renameActionName[] = "renameAction";
    static constexpr char deleteActionName[] = "deleteAction";
    static constexpr char importActionName[] = "importAction";
    static constexpr char exportActionName[] = "exportAction";
    static constexpr char cancelActionName[] = "cancelAction";
    static constexpr char saveActionName[] = "saveAction";
    static constexpr char infoActionName[] = "infoAction";

    // The editor of the list listName (without extension; "" for a text without a name yet) in
    // the folder of files; its prompts go through services.
    ListEditor(const QString &listName, FileServices &files, Services &services, QWidget *parent = nullptr);

    // Reads the file into the text box, telling the user of a failure; true when the text holds
    // the whole file (or there is no file to read).
    bool load();

    // The list the text now belongs to: renamed, given a new name, or "" once deleted.
    const QString &listName() const { return m_listName; }
    // The file, with extension, that the text belongs to; "" while it has no name.
    const QString &path() const { return m_path; }

    // The name prompt; true when a new name was accepted and made current.
    bool askName();

    void newName();
    void renameFile();
    void deleteFile();
    void importChosenFile();
    void exportText();
    // Inserts the color lines of a palette file at the cursor, as one step to undo; tells the
    // user when the file gives none. True when lines were inserted.
    bool importFile(const QString &path);
    // Inserts color list lines (each ending in a line feed) at the cursor, as whole lines, one
    // step to undo.
    void insertLines(const QString &lines);
    void cancelAndExit();
    void saveAndExit();
    void showInfo();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // The close box saves, as Save and Exit does.
    void closeEvent(QCloseEvent *event) override;

private:
    bool closingStep();
    bool changedByAnotherProgram() const;
    // The closing step of Save and Exit and of the close box; false when the window stays open.
    bool writeAndClose();
    void showCaption();
    void showText(const EditorText::Text &text);
    QByteArray bytes() const;
    QList<EditorText::Break> breaks(QTextBlock first, const QTextBlock &last) const;
    void followChange(int position, int charsRemoved, int charsAdded);
    void keepLoadedBreaks(const QTextBlock &first, const QTextBlock &last, int charsAdded);

    FileServices &m_files;
    Services &m_services;
    QString m_listName;
    QString m_path;
    QString m_oldPath;
    bool m_saveOnClose = true;
    EditorText::Format m_format;   // of the file as read
    bool m_readIncomplete = false; // m_path holds more than the text: never write over it
    // The bytes read (null when the text was not read whole), their number of lines, and how many
    // of those the text box still holds as read from the start and from the end: Save takes those
    // lines from the bytes read.
    QByteArray m_loaded;
    int m_loadedLines = 0;
    int m_keptHead = 0;
    int m_keptTail = 0;
    bool m_ownFile = false;        // the text is its file's: opened on one, and given no New name
    FileStamp m_loadedStamp;       // the file as read, to see whether another program changed it
    QByteArray m_readBytes;

    QPlainTextEdit *textEdit;
    QMenu *fileMenu;
    QAction *newAction;
    QAction *renameAction;
    QAction *deleteAction;
    QAction *importAction;
    QAction *exportAction;
    QAction *cancelAction;
    QAction *saveAction;
    QAction *infoAction;
};
