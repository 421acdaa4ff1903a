#pragma once

#include <QFrame>

class QLineEdit;

// The filter: a slim bar with its field, hidden until asked for. Typing filters; Escape, or the
// field emptied (Backspace, its clear button), closes it.
class FilterBar : public QFrame
{
    Q_OBJECT

public:
    explicit FilterBar(QWidget *parent = nullptr);

    QLineEdit *field() const { return m_field; }
    // What the swatches are filtered by: the field's text while the bar shows, else nothing.
    QString filter() const;
    // As high as its field needs while shown; 0 while hidden.
    int shownHeight() const;
    // Across the bottom of its window, from left to the window's right edge, above its siblings.
    void placeAtBottom(int left);

    // Shows the bar (with the focus in its field, its text selected).
    void open();
    // Hides the bar and empties its field without telling filterChanged.
    void dismiss();

signals:
    void opened();
    // hadFocus: the field had the focus when the bar closed.
    void dismissed(bool hadFocus);
    // The text typed; never empty, since an emptied field closes the bar.
    void filterChanged(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *m_field;
};
