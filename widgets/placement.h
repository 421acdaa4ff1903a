#pragma once

#include "twips.h"

#include <QRgb>

class QWidget;

namespace Twips {

// Places a widget at a rectangle given in twips.
void place(QWidget *widget, double left, double top, double width, double height);

} // namespace Twips

// Makes the widget paint its background (for a list, the area its items stand on) in the color,
// and its text in black or white, whichever reads better on it; the widgets inside it
// keep their own colors.
void setBackColor(QWidget *widget, QRgb color);
