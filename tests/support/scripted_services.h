#pragma once

#include "services.h"

#include <QColor>
#include <QPoint>
#include <QList>
#include <QPointer>
#include <QQueue>
#include <QStringList>

#include <functional>

// For tests: records every prompt and answers it from queues filled beforehand.
// The clipboard is the real one. An unanswered prompt is answered as a user pressing Esc would:
// OK for a plain message, Cancel or No for a question, "" for an input box, no change for the color dialog;
// a modal window of the program's own is closed by its close box.
class ScriptedServices : public QtServices
{
public:
    enum Kind { Message, Input, Color, OpenFile, SaveFile, ScreenPick };

    struct Prompt
    {
        Kind kind;
        QString title;
        QString text;        // message text or input prompt
        MessageKind messageKind = Plain;
        QString defaultText; // input box default; the file dialogs' filters
        QRgb color = 0;      // color dialog start
    };


    QQueue<QMessageBox::StandardButton> answers; // for message boxes
    QQueue<QString> inputs;    // for input boxes
    QQueue<QRgb> colors;       // for the color dialog (a chosen color)
    QQueue<QString> openFiles; // for the file dialog that opens
    QQueue<SaveChoice> saveFiles; // for the file dialog that saves
    // For picks from the screen: each answered in order (none left: the desktop offers none), and
    // the code the picker would show of its color.
    QQueue<Pick> picks;
    QStringList pickCodes;
    QList<Prompt> prompts;     // every prompt shown, in order
    // What the user does in each modal window the program opens, in order: the action gets the
    // window shown and usually closes it; a window still open afterwards is closed by its close box.
    QQueue<std::function<void(QDialog &)>> modalActions;
    int modalsShown = 0;

    // Each context menu shown: its items in order ("-" a separator, "Title/Item" an item of a
    // submenu), the checked ones, the disabled ones, and where it popped up.
    struct Menu
    {
        QStringList items;
        QStringList checked;
        QStringList disabled;
        QPoint position;
    };
    // The item to choose in each menu, by its text ("Title/Item" in a submenu); "" or none left
    // closes the menu without a choice.
    QQueue<QString> menuChoices;
    QList<Menu> menus;

    // Each drag carried: its color and text, and the drag itself until Qt would delete it. The
    // drop copies.
    struct Drag
    {
        QColor color;
        QString text;
        QPointer<QDrag> drag;
    };
    QList<Drag> drags;

    // The texts of the message boxes shown, in order.
    QStringList messages() const;

    QMessageBox::StandardButton message(const QString &text, MessageKind kind) override;
    QString inputBox(const QString &prompt, const QString &defaultText) override;
    QRgb colorDialog(QRgb color) override;
    int execModal(QDialog &dialog) override;
    QAction *popupMenu(QMenu &menu, const QPoint &globalPos) override;
    Qt::DropAction execDrag(QDrag *drag) override;
    QString openFileName(const QString &caption, const QString &filter) override;
    SaveChoice saveFileName(const QString &caption, const QString &suggested, const QString &filters) override;
    Pick pickFromScreen(const std::function<QString(QRgb)> &codeOf) override;
};
