#include "shared_palette_button.h"

#include <QList>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

// The style keys its cached pictures on a palette's identity, and every widget that sets its own
// colors holds a palette of its own; an equal palette seen before, in the same color group
// (active, inactive, disabled), is used in its place. The few button colors of the program fit
// in a short list.
const QPalette &sharedPalette(const QPalette &palette)
{
    static QList<QPalette> seen;
    for (const QPalette &known : std::as_const(seen)) {
        if (known == palette && known.currentColorGroup() == palette.currentColorGroup())
            return known;
    }
    constexpr qsizetype kept = 16;
    if (seen.size() == kept)
        seen.removeFirst();
    seen.append(palette);
    return seen.constLast();
}

} // namespace

void SharedPaletteButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.palette = sharedPalette(option.palette);
    painter.drawControl(QStyle::CE_PushButton, option);
}
