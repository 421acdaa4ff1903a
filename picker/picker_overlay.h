#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

#include <functional>
#include <optional>

// A still picture of one screen, and how many of its pixels make one of the screen's logical ones.
struct ScreenStill
{
    QImage image;
    QRect geometry; // the screen's, in logical coordinates of the desktop
    double scale = 1;
};

// The picker: a still of a screen over the whole screen, and a loupe beside the pointer (15 × 15
// device pixels magnified, a grid between them, the middle one framed, its code below). Arrows move
// it a device pixel, Shift+arrows ten; a click, Enter or Space picks; a drag picks the average of
// the rectangle, averaged in linear light; Escape or a right click cancels. The overlay's accessible
// name is the code under the loupe.
class PickerOverlay : public QWidget
{
    Q_OBJECT

public:
    PickerOverlay(ScreenStill still, std::function<QString(QRgb)> codeOf, QWidget *parent = nullptr);

    // The device pixel under the loupe, and the color it picks (the average of the rectangle while
    // a drag goes on).
    QPoint devicePixel() const { return m_device; }
    QRgb colorUnderLoupe() const;
    // Puts the loupe on a device pixel of the still (as a pointer move there would).
    void moveTo(QPoint device);

signals:
    void picked(QRgb color);
    void cancelled();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QRect dragRect() const; // in device pixels
    QRect loupeRect() const;
    QPointF logicalOf(QPoint device) const;
    QPoint pixelAt(const QMouseEvent &event) const;

    ScreenStill m_still;
    std::function<QString(QRgb)> m_codeOf;
    QPoint m_device;
    std::optional<QPoint> m_pressedAt;
    bool m_dragging = false;
    bool m_nativePointer; // X11: the pointer's place asked for in device pixels
};
