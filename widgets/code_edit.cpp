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
}
