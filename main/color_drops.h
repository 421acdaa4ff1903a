#pragma once

#include <QRgb>
#include <QString>
#include <QStringList>

#include <optional>

class QMimeData;

// What a drag carries in and out of the main window.
namespace ColorDrops {

// The local files a drop carries.
QStringList files(const QMimeData *data);
// The code a drop carries: its color's, or a text the code box takes.
std::optional<QString> code(const QMimeData *data);
// What a swatch carries: its color, and its code as Clip would copy it.
QMimeData *carrying(QRgb color, const QString &copied);

} // namespace ColorDrops
