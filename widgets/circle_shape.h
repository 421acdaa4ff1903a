#pragma once

#include <QWidget>

// A circle with a solid fill, placed in twips: the largest circle that fits its box, centred.
// Colors are color values; both start black.
class CircleShape : public QWidget
{
    Q_OBJECT

public:
    explicit CircleShape(QWidget *parent = nullptr);

    void setPlace(double left, double top, double width, double height);
    double Left() const { return m_left; }
    double Top() const { return m_top; }
    double Width() const { return m_width; }

    int FillColor() const { return m_fillColor; }
    void setFillColor(int colorValue);
    int BorderColor() const { return m_borderColor; }
    void setBorderColor(int colorValue);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_left = 0;
    double m_top = 0;
    double m_width = 0;
    int m_fillColor = 0;
    int m_borderColor = 0;
};
