#pragma once

#include <QPoint>

#include <optional>

// Where the pointer is on an X11 display, in device pixels of the root window: Qt gives a scaled
// screen's pointer in whole logical pixels, which at a fractional scale are not every device pixel.
// None where this is no X11 display.
std::optional<QPoint> x11Pointer();
