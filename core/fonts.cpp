/*
 * Builds a font on each call from a copy of the platform's fixed font or the application's font,
 * then sets its size.
 */
#include "fonts.h"

#include <QApplication>
#include <QFontDatabase>

namespace Fonts {

QFont fixedsys9()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(9);
    return font;
}

QFont sansSerif(qreal pointSize, bool bold)
{
    QFont font = QApplication::font();
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

} // namespace Fonts
