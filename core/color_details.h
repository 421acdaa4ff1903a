#pragma once

#include <QRgb>
#include <QString>
#include <QStringView>

#include <optional>

// What a tooltip and a screen reader tell of a color, one item a line: its description (when it
// has one), its four formats, its CSS names, and its contrast with white, with black and, given
// one, with the preview color.
QString colorDetails(QRgb color, QStringView description, std::optional<QRgb> preview);
