#pragma once

#include <QWidget>

// A straight line between two points given in twips, borderWidth pixels wide with round ends,
// centred on the points; a level or upright line is drawn in whole pixels with square ends. It
// starts black.
class LineShape : public QWidget
{
    Q_OBJECT

public:
    explicit LineShape(QWidget *parent = nullptr);

    void setEnds(double x1, double y1, double x2, double y2);
    double x1() const { return m_x1; }
    double y1() const { return m_y1; }
    double x2() const { return m_x2; }
    double y2() const { return m_y2; }

    int borderWidth() const { return m_borderWidth; }
    void setBorderWidth(int pixels);
    QRgb color() const { return m_color; }
    void setColor(QRgb color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void placeAroundEnds();
    QPointF localPoint(double x, double y) const;

    double m_x1 = 0;
    double m_y1 = 0;
    double m_x2 = 0;
    double m_y2 = 0;
    int m_borderWidth = 1;
    QRgb m_color = 0xff000000;
};
