/*
 * Chooses a font for each text, starting from the base font every time so that one long text does
 * not shrink the next. The current width is what it measures against, so the label needs its size
 * before showText.
 */
#include "fitting_label.h"

#include <QFontMetrics>

FittingLabel::FittingLabel(QWidget *parent)
    : QLabel(parent)
    , m_baseFont(font())
{
}

void FittingLabel::setBaseFont(const QFont &font)
{
    m_baseFont = font;
    setFont(font);
}

std::optional<QFont> FittingLabel::fittingFont(const QString &text) const
{
    QFont fitting = m_baseFont;
    const int room = width() - 2;
    while (QFontMetrics(fitting).horizontalAdvance(text) > room) {
        if (fitting.pointSizeF() <= 6)
            return std::nullopt;
        fitting.setPointSizeF(fitting.pointSizeF() - 0.5);
    }
    return fitting;
}

void FittingLabel::showText(const QString &text, const QString &shorter)
{
    std::optional<QFont> fitting = fittingFont(text);
    const bool shortened = !fitting && !shorter.isEmpty();
    if (shortened)
        fitting = fittingFont(shorter);
    QFont smallest = m_baseFont;
    smallest.setPointSizeF(6);
    // A shorter form too wide even at 6 points is still shown, at that size.
    setFont(fitting.value_or(smallest));
    setText(shortened ? shorter : text);
    setToolTip(shortened ? text : QString());
    setAccessibleName(text);
}
