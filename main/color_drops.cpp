/*
 * Reads local file paths or a color out of mime data, and packs a color into such data.
 */
#include "color_drops.h"

#include "color_code.h"
#include "color_formats.h"

#include <QColor>
#include <QMimeData>
#include <QUrl>

namespace ColorDrops {

QStringList files(const QMimeData *data)
{
    QStringList files;
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile())
            files << url.toLocalFile();
    }
    return files;
}

std::optional<QString> code(const QMimeData *data)
{
    // A color object wins over text; rgb() drops its alpha.
    if (data->hasColor())
        return ColorCode::fromRgb(qvariant_cast<QColor>(data->colorData()).rgb());
    if (!data->hasText())
        return std::nullopt;
    const QString text = data->text();
    // Lower case serves the test alone: the text goes back as it came, a code or another notation.
    if (ColorCode::isColorCode(text.toLower()) || ColorFormats::parsePasted(text))
        return text;
    return std::nullopt;
}

QMimeData *carrying(QRgb color, const QString &copied)
{
    // The caller owns this object.
    auto *carried = new QMimeData;
    carried->setColorData(QColor(color));
    carried->setText(copied);
    return carried;
}

} // namespace ColorDrops
