#pragma once

#include <QObject>

class QListWidget;

// A list box as the program uses a QListWidget: one row selected or none, and the clicks that
// its selection does not tell.
namespace ListBox {

// The selected row, -1 for none.
int selectedRow(const QListWidget *list);
// Selects a row (none for -1) without telling its signals: whoever selects it reads it itself.
void selectRow(QListWidget *list, int row);

// Watches a list's left clicks on its rows: a press on the row already selected (which
// changes no selection), and a double-click, which the list itself is then not given.
class Clicks : public QObject
{
    Q_OBJECT

public:
    Clicks(QListWidget *list, bool takeDoubleClicks);

signals:
    void selectedPressed();
    void doubleClicked(int row);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QListWidget *m_list;
    QObject *m_viewport; // compared, never called: it is watched while the list is destroyed too
    bool m_takeDoubleClicks;
};

} // namespace ListBox
