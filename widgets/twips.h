#pragma once

#include <QRect>
#include <QRgb>

class QWidget;

// The window layer's unit: geometry in twips, 15 twips to a logical pixel.
namespace Twips {

inline constexpr int perPixel = 15;

int toPixels(double twips);
double fromPixels(int pixels);

// A rectangle given in twips, in logical pixels; edges are rounded, so adjacent boxes tile.
QRect rect(double left, double top, double width, double height);

// Places a widget at a rectangle given in twips.
void place(QWidget *widget, double left, double top, double width, double height);

} // namespace Twips

// Makes the widget paint its background (for a list, the area its items stand on) in the color,
// and its text in black or white, whichever reads better on it; the widgets inside it
// keep their own colors.
void setBackColor(QWidget *widget, QRgb color);
