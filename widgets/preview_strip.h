#pragma once

#include "color_vision.h"

#include <QFrame>
#include <QRgb>

// The strip across the top that shows the previewed color (as seen, while a color-vision
// simulation is shown) and gives its details as its tooltip.
class PreviewStrip : public QFrame
{
    Q_OBJECT

public:
    explicit PreviewStrip(QWidget *parent = nullptr);

    QRgb color() const { return m_color; }
    void showColor(QRgb color, ColorVision::Deficiency seenAs);
    // What the color's six digits leave out ("(50 % opaque)", "(outside sRGB)"): its tooltip and
    // accessible description say it.
    void setNote(const QString &note);

protected:
    bool event(QEvent *event) override;

private:
    QRgb m_color = 0xffc0ffc0;
    QString m_note;
};
