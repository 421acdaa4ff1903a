#pragma once

#include <QLineEdit>

// The code box: a line edit in which Copy with nothing selected asks for its color to be copied
// (as Clip would copy it) instead of copying nothing.
class CodeEdit : public QLineEdit
{
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

signals:
    void copyRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
