#pragma once

#include <QRectF>
#include <QWidget>

// A circle with a solid fill, placed in twips: the largest circle that fits its box, centred.
// Both colors start black.
class CircleShape : public QWidget
{
    Q_OBJECT

public:
    explicit CircleShape(QWidget *parent = nullptr);

    void setPlace(double left, double top, double width, double height);
    // The box it was placed at, in twips.
    const QRectF &place() const { return m_place; }

    QRgb fillColor() const { return m_fillColor; }
    void setFillColor(QRgb color);
    QRgb borderColor() const { return m_borderColor; }
    void setBorderColor(QRgb color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRectF m_place;
    QRgb m_fillColor = 0xff000000;
    QRgb m_borderColor = 0xff000000;
};
