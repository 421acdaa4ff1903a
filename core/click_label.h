#pragma once

#include <QLabel>

// A label that reports clicks and double-clicks, and a change of its caption. A label given a
// focus policy also takes Space and Enter as a click, and shows its focus.
class ClickLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ClickLabel(QWidget *parent = nullptr);

    QString caption() const { return text(); }
    // Sets the caption; emits changed() only when the text really differs.
    void setCaption(const QString &caption);

signals:
    void clicked();
    void doubleClicked();
    void changed();

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_pressed = false;
};
