/*
 * Stands in for the user in window tests: the prompt calls record what they were asked in lists a
 * test reads afterwards, and take their reply from the front of a queue the test filled
 * beforehand. Replies are matched to calls by order alone, so they must be queued in the order the
 * program will ask. An empty queue gives the reply of a user who backs out, without waiting. Menus
 * and modal windows are the real objects, worked on directly instead of through a blocking loop.
 */
#include "scripted_services.h"

#include <QAction>
#include <QDialog>
#include <QDrag>
#include <QMenu>
#include <QMimeData>

QStringList ScriptedServices::messages() const
{
    QStringList texts;
    for (const Prompt &prompt : prompts) {
        if (prompt.kind == Message)
            texts << prompt.text;
    }
    return texts;
}

QMessageBox::StandardButton ScriptedServices::message(const QString &text, MessageKind kind)
{
    prompts.append({Message, title, text, kind, {}, 0});
    if (!answers.isEmpty())
        return answers.dequeue();
    if (kind == YesNoQuestion)
        return QMessageBox::No;
    return kind == OkCancelQuestion ? QMessageBox::Cancel : QMessageBox::Ok;
}

QString ScriptedServices::inputBox(const QString &prompt, const QString &defaultText)
{
    prompts.append({Input, title, prompt, Plain, defaultText, 0});
    return inputs.isEmpty() ? QString() : inputs.dequeue();
}

Services::Pick ScriptedServices::pickFromScreen(const std::function<QString(QRgb)> &codeOf)
{
    prompts.append({ScreenPick, title, {}, Plain, {}, 0});
    if (picks.isEmpty())
        return {};
    // Codes are added only for queued picks, so pickCodes can be shorter than the list of
    // ScreenPick prompts.
    const Pick pick = picks.dequeue();
    pickCodes << codeOf(pick.color);
    return pick;
}

QRgb ScriptedServices::colorDialog(QRgb color)
{
    prompts.append({Color, title, {}, Plain, {}, color});
    return colors.isEmpty() ? color : colors.dequeue();
}

namespace {

// Lists a menu's items as ScriptedServices::Menu shows them, and finds the one named choice.
QAction *walk(const QMenu &menu, const QString &prefix, const QString &choice, ScriptedServices::Menu &shown)
{
    // Paths grow with the recursion: "By lightness" inside "View" is compared as "View/By
    // lightness". A submenu's own title is listed but can't be chosen, nor can a disabled item; of
    // equal paths the last wins.
    QAction *chosen = nullptr;
    for (QAction *action : menu.actions()) {
        if (action->isSeparator()) {
            shown.items << prefix + QStringLiteral("-");
            continue;
        }
        const QString text = prefix + action->text();
        shown.items << text;
        if (action->isChecked())
            shown.checked << text;
        if (!action->isEnabled())
            shown.disabled << text;
        if (action->menu()) {
            if (QAction *inner = walk(*action->menu(), text + u'/', choice, shown))
                chosen = inner;
        } else if (text == choice && action->isEnabled()) {
            chosen = action;
        }
    }
    return chosen;
}

} // namespace

QAction *ScriptedServices::popupMenu(QMenu &menu, const QPoint &globalPos)
{
    Menu shown;
    shown.position = globalPos;
    const QString choice = menuChoices.isEmpty() ? QString() : menuChoices.dequeue();
    QAction *chosen = walk(menu, QString(), choice, shown);
    // Recorded before the trigger, so the check marks are those the user saw, not those the choice
    // leaves behind.
    menus.append(shown);
    if (chosen)
        chosen->trigger();
    return chosen;
}

Qt::DropAction ScriptedServices::execDrag(QDrag *drag)
{
    const QMimeData *data = drag->mimeData();
    drags.append({data && data->hasColor() ? qvariant_cast<QColor>(data->colorData()) : QColor(),
                  data ? data->text() : QString(), drag});
    // As Qt does after a drop: deleted later, once the event loop runs again.
    drag->deleteLater();
    return Qt::CopyAction;
}

QString ScriptedServices::openFileName(const QString &caption, const QString &filter)
{
    prompts.append({OpenFile, title, caption, Plain, filter, 0});
    return openFiles.isEmpty() ? QString() : openFiles.dequeue();
}

Services::SaveChoice ScriptedServices::saveFileName(const QString &caption, const QString &suggested,
                                                    const QString &filters)
{
    // Caption and suggested name share the text field, as "caption|suggested".
    prompts.append({SaveFile, title, caption + u'|' + suggested, Plain, filters, 0});
    return saveFiles.isEmpty() ? SaveChoice() : saveFiles.dequeue();
}

int ScriptedServices::execModal(QDialog &dialog)
{
    ++modalsShown;
    dialog.setModal(true);
    dialog.show();
    // The action leaves the queue before it runs, so a modal window it opens in turn takes the
    // next one.
    if (!modalActions.isEmpty())
        modalActions.dequeue()(dialog);
    if (dialog.isVisible())
        dialog.close();
    return dialog.result();
}
