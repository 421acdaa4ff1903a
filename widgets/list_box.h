#pragma once

#include <QListWidget>

// A list whose Click runs when its selection changes, by the program or the user, and when the
// user clicks the item that is already selected; DblClick follows the Click of a double-click.
// Clearing the list raises no Click.
class ListBox : public QListWidget
{
    Q_OBJECT

public:
    explicit ListBox(QWidget *parent = nullptr);

    // The selected row, -1 when none.
    int ListIndex() const;
    // Selects a row; a change of selection raises Click.
    void setListIndex(int row);
    // The selected item's text, "" when none.
    QString Text() const;
    void Clear();
    // Whether the Click now running comes from a key pressed in the list (an arrow, Page Down...).
    bool clickedByKey() const { return m_keyPressing; }

signals:
    void Click();
    void DblClick();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool m_clearing = false;
    bool m_keyPressing = false;
};
