#pragma once

#include <QFont>
#include <QLabel>

// A label whose text always shows whole: a text longer than its box takes a smaller size of the
// same face (down to 6 points), the usual texts keep the label's own size.
class FittingLabel : public QLabel
{
    Q_OBJECT

public:
    explicit FittingLabel(QWidget *parent = nullptr);

    // The face and size the label's texts take where they fit.
    void setBaseFont(const QFont &font);
    void showText(const QString &text);

private:
    QFont m_baseFont;
};
