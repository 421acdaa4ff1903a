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

void FittingLabel::showText(const QString &text)
{
    QFont fitting = m_baseFont;
    const int room = width() - 2;
    while (fitting.pointSizeF() > 6 && QFontMetrics(fitting).horizontalAdvance(text) > room)
        fitting.setPointSizeF(fitting.pointSizeF() - 0.5);
    setFont(fitting);
    setText(text);
}
