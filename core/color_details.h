#pragma once

#include <QRgb>
#include <QString>
#include <QStringView>

#include <optional>

// What a tooltip and a screen reader tell of a color, one item a line: its description (when it
// has one), its formats, its CSS names (or "near NAME", the nearest), and its contrast with
// white, with black and, given one, with the preview color, each that fails AA with the nearest
// color of its hue that passes.
QString colorDetails(QRgb color, QStringView description, std::optional<QRgb> preview);
