#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>

// The rules of the screen picker: which device pixel a pointer is over, where the loupe goes,
// and the average color of a rectangle of pixels.
namespace Loupe {

// Pixels across the loupe (odd: the picked one in the middle), and the size of each there.
inline constexpr int pixelsAcross = 15;
inline constexpr int magnified = 9;
// The loupe's picture of those pixels, their grid included, and the code below it.
inline constexpr int pictureSide = pixelsAcross * magnified + 1;
inline constexpr int codeHeight = 22;
inline constexpr int gap = 24; // between the pointer and the loupe

// The device pixel of a still, scale device pixels to a logical one, that a point in logical
// coordinates of the still's screen falls on; clamped to the still.
QPoint devicePixel(QPointF logical, double scale, QSize still);
// The logical point at the middle of a device pixel: where the pointer goes when the keys move it.
QPointF logicalCentre(QPoint device, double scale);

// The loupe's place (its picture and its code) beside a pointer, below and right of it where there
// is room, else on the other side: always whole on the screen.
QRect placed(QPoint pointer, QRect screen);

// The pixels from one to another, both in, whichever way apart.
QRect spanning(QPoint a, QPoint b);
// The average of the pixels of a rectangle, in linear light (sRGB decoded, averaged, encoded
// again), clamped to the image.
QRgb averageLinear(const QImage &image, QRect rect);

} // namespace Loupe
