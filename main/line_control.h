#pragma once

#include <QWidget>

// A horizontal or vertical line between two points given in twips, penWidth pixels wide,
// centred on the points.
class LineControl : public QWidget
{
    Q_OBJECT

public:
    explicit LineControl(int penWidth, QWidget *parent = nullptr);

    void setEnds(double x1, double y1, double x2, double y2);
    double x2() const { return m_x2; }
    double y2() const { return m_y2; }
    void setX2(double x2) { setEnds(m_x1, m_y1, x2, m_y2); }
    void setY2(double y2) { setEnds(m_x1, m_y1, m_x2, y2); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_penWidth;
    double m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;
};
