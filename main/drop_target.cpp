/*
 * Watches a window's drag events through an event filter and turns an accepted drop into one
 * signal, for files or for a code.
 */
#include "drop_target.h"

#include "color_drops.h"

#include <QDropEvent>
#include <QWidget>

DropTarget::DropTarget(QWidget *window)
    : QObject(window)
{
    window->setAcceptDrops(true);
    window->installEventFilter(this);
}

bool DropTarget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::DragEnter) {
        auto *enter = static_cast<QDragEnterEvent *>(event);
        // Accepts just what the Drop branch can hand on.
        if (!ColorDrops::files(enter->mimeData()).isEmpty() || ColorDrops::code(enter->mimeData()))
            enter->acceptProposedAction();
        // Handled here even when refused, so the window's own handlers don't see it.
        return true;
    }
    if (event->type() == QEvent::Drop) {
        auto *drop = static_cast<QDropEvent *>(event);
        // Files win when a drop carries both.
        if (const QStringList files = ColorDrops::files(drop->mimeData()); !files.isEmpty()) {
            drop->acceptProposedAction();
            emit filesDropped(files);
        } else if (const std::optional<QString> code = ColorDrops::code(drop->mimeData())) {
            drop->acceptProposedAction();
            emit codeDropped(*code);
        }
        return true;
    }
    return QObject::eventFilter(watched, event);
}
