#pragma once

#include <QAbstractButton>

// A label that acts as a button: it shows its caption on its back color like a plain label and
// reports clicks (the mouse, and Space or Enter when it has the focus), and a change of its
// caption. It takes no focus unless given a focus policy.
class ClickLabel : public QAbstractButton
{
    Q_OBJECT

public:
    explicit ClickLabel(QWidget *parent = nullptr);

    QString caption() const { return text(); }
    // Sets the caption; emits changed() only when the text really differs.
    void setCaption(const QString &caption);

    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);

signals:
    void changed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // The second press of a double-click is not a second click.
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
};
