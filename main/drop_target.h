#pragma once

#include <QObject>
#include <QStringList>

class QWidget;

// A window that takes drops: local files (palettes, pictures) or a color or a code, each handed
// on; any other drop is refused.
class DropTarget : public QObject
{
    Q_OBJECT

public:
    explicit DropTarget(QWidget *window);

signals:
    void filesDropped(const QStringList &files);
    void codeDropped(const QString &code);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
