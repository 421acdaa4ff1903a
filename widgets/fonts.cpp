#include "fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>

namespace Fonts {

// Liberation Sans and Liberation Mono (a dependency) are metric-compatible with the faces the
// windows were laid out for, so every caption fits its control; without them, the system's.
QFont fixedsys9()
{
    QFont font(QStringLiteral("Liberation Mono"));
    font.setStyleHint(QFont::Monospace);
    if (!QFontInfo(font).exactMatch())
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(9);
    return font;
}

QFont sansSerif(qreal pointSize, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    if (!QFontInfo(font).exactMatch())
        font = QApplication::font();
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

} // namespace Fonts
