#pragma once

#include <QMessageBox>
#include <QRgb>
#include <QString>
#include <Qt>

#include <functional>

class QAction;
class QDialog;
class QDrag;
class QMenu;
class QPoint;
class QWidget;

// Message boxes, input boxes, the color dialog and the clipboard: every prompt the program shows
// goes through here, so that tests can answer it and read back what was shown. The windows are
// handed the services they use.
class Services
{
public:
    // The kinds of message box: an icon and the buttons.
    enum MessageKind {
        Plain,            // no icon; OK
        Warning,          // OK
        Information,      // OK
        OkCancelQuestion, // OK and Cancel, Cancel the default
        YesNoQuestion,    // Yes and No, No the default
    };

    static inline const QString title = QStringLiteral("Vantrel");

    // A file chosen to write, and the filter it was chosen with.
    struct SaveChoice
    {
        QString path;
        QString filter;
    };

    virtual ~Services() = default;

    // Shows text with the title "Vantrel"; gives the button pressed (Cancel or No where the box
    // is closed without one).
    virtual QMessageBox::StandardButton message(const QString &text, MessageKind kind) = 0;
    // Gives the text entered, "" when cancelled.
    virtual QString inputBox(const QString &prompt, const QString &defaultText) = 0;
    // Starts from color; gives the choice, color itself when cancelled.
    virtual QRgb colorDialog(QRgb color) = 0;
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

    // A color picked from anywhere on the screen, codeOf giving the code the picker shows; a
    // desktop without a way to pick says so (the program's own picker is in picker/, whose
    // services give it).
    struct Pick
    {
        enum Result { Picked, Cancelled, Unavailable };
        Result result = Unavailable;
        QRgb color = 0xff000000;
        bool ownSurface = false; // the program's own overlay was shown (a portal's loupe is not)
    };
    virtual Pick pickFromScreen(const std::function<QString(QRgb)> &codeOf);
    // What the program says where the desktop offers no way to pick.
    static QString noPickingText();
};

// The real dialogs and the system clipboard.
class QtServices : public Services
{
public:
    QMessageBox::StandardButton message(const QString &text, MessageKind kind) override;
    QString inputBox(const QString &prompt, const QString &defaultText) override;
    QRgb colorDialog(QRgb color) override;
    void setClipboardText(const QString &text) override;
    int execModal(QDialog &dialog) override;
    QAction *popupMenu(QMenu &menu, const QPoint &globalPos) override;
    Qt::DropAction execDrag(QDrag *drag) override;
    QString openFileName(const QString &caption, const QString &filter) override;
    SaveChoice saveFileName(const QString &caption, const QString &suggested, const QString &filters) override;

private:
    static QWidget *dialogParent();
};
