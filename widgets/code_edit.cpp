#include "code_edit.h"

#include <QKeyEvent>

void CodeEdit::keyPressEvent(QKeyEvent *event)
{
    if (!hasSelectedText() && event->matches(QKeySequence::Copy)) {
        emit copyRequested();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
    // A pasted value longer than the box shows its start (the function's name), not its tail.
    if (event->matches(QKeySequence::Paste) && fontMetrics().horizontalAdvance(text()) > contentsRect().width())
        setCursorPosition(0);
}
