#pragma once

#include <QString>
#include <Qt>

class QAction;
class QDialog;
class QDrag;
class QMenu;
class QPoint;
class QWidget;

// Message boxes, input boxes, the color dialog and the clipboard: every prompt the program shows
// goes through here, so that tests can answer it and read back what was shown.
class Services
{
public:
    // Message box styles and answers.
    // 292: Yes and No, No the default.
    enum Style { OkOnly = 0, Warning = 48, Information = 64, QuestionOkCancel = 289, QuestionYesNo = 292 };
    enum Answer { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

    static inline const QString title = QStringLiteral("Vantrel");

    // A file chosen to write, and the filter it was chosen with.
    struct SaveChoice
    {
        QString path;
        QString filter;
    };

    virtual ~Services() = default;

    // Shows text with the title "Vantrel"; gives Ok or Cancel (Yes or No for style 292). Style 289
    // has Cancel as default, 292 No.
    virtual int msgBox(const QString &text, int style) = 0;
    // Gives the text entered, "" when cancelled.
    virtual QString inputBox(const QString &prompt, const QString &defaultText) = 0;
    // Starts from colorValue, opened in full; gives the choice, colorValue itself when cancelled.
    virtual int colorDialog(int colorValue) = 0;
    virtual void setClipboardText(const QString &text) = 0;
    // Shows one of the program's own modal windows and returns once it has closed.
    virtual int execModal(QDialog &dialog) = 0;
    // Pops a context menu up at a point of the screen; gives the item chosen, nullptr for none.
    virtual QAction *popupMenu(QMenu &menu, const QPoint &globalPos) = 0;
    // Carries a drag to its drop and takes it over; gives what the drop did. The drag outlives
    // this call: a program it was dropped on reads its data after the drop, and Qt deletes the
    // drag once that is done.
    virtual Qt::DropAction execDrag(QDrag *drag) = 0;
    // The file dialog: a file to read, "" when cancelled.
    virtual QString openFileName(const QString &caption, const QString &filter) = 0;
    // The file dialog: a file to write, with the filters offered (";;" apart); it asks before
    // replacing a file. An empty path when cancelled.
    virtual SaveChoice saveFileName(const QString &caption, const QString &suggested, const QString &filters) = 0;

    // The services in use; the Qt ones unless a test installed others.
    static Services &instance();
    // Installs services (not owned); nullptr goes back to the Qt ones.
    static void install(Services *services);
};

// The real dialogs and the system clipboard.
class QtServices : public Services
{
public:
    int msgBox(const QString &text, int style) override;
    QString inputBox(const QString &prompt, const QString &defaultText) override;
    int colorDialog(int colorValue) override;
    void setClipboardText(const QString &text) override;
    int execModal(QDialog &dialog) override;
    QAction *popupMenu(QMenu &menu, const QPoint &globalPos) override;
    Qt::DropAction execDrag(QDrag *drag) override;
    QString openFileName(const QString &caption, const QString &filter) override;
    SaveChoice saveFileName(const QString &caption, const QString &suggested, const QString &filters) override;

private:
    static QWidget *dialogParent();
};
