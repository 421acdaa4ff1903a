#pragma once

#include <QFont>
#include <QLabel>

#include <optional>

// A label whose text always shows whole: a text longer than its box takes a smaller size of the
// same face (down to 6 points), the usual texts keep the label's own size; one still too long
// shows its shorter form where it has one, the whole text in its tooltip and accessible name.
class FittingLabel : public QLabel
{
    Q_OBJECT

public:
    explicit FittingLabel(QWidget *parent = nullptr);

    // The face and size the label's texts take where they fit.
    void setBaseFont(const QFont &font);
    void showText(const QString &text, const QString &shorter = QString());

private:
    // The font the text fits in, or none below 6 points.
    std::optional<QFont> fittingFont(const QString &text) const;

    QFont m_baseFont;
};
