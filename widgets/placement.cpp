#include "placement.h"

#include "contrast.h"

#include <QAbstractScrollArea>
#include <QWidget>

namespace Twips {

void place(QWidget *widget, double left, double top, double width, double height)
{
    widget->setGeometry(rect(left, top, width, height));
}

} // namespace Twips

namespace {

// The role of the text drawn on a background role.
QPalette::ColorRole textRoleOn(QPalette::ColorRole background)
{
    switch (background) {
    case QPalette::Window:
        return QPalette::WindowText;
    case QPalette::Button:
        return QPalette::ButtonText;
    default:
        return QPalette::Text;
    }
}

// The background role in color, and the text roles on it in black or white: the one paired with
// it, and the one the widget draws its own text with (a check box's label stands on Button but
// is drawn in WindowText).
void setPair(QPalette &palette, QPalette::ColorRole background, QPalette::ColorRole foreground, QRgb color)
{
    const QColor text = QColor::fromRgb(Contrast::readableOn(color));
    palette.setColor(background, QColor::fromRgb(color));
    palette.setColor(textRoleOn(background), text);
    palette.setColor(foreground, text);
}

} // namespace

void setBackColor(QWidget *widget, QRgb color)
{
    QPalette palette = widget->palette();
    // Only the roles the widget fills its own background with: a container's color must not reach
    // the boxes inside it, nor a check box's color the square it is checked in. Each with its
    // text role, so that a dark desktop palette never puts light text on a light back color.
    setPair(palette, widget->backgroundRole(), widget->foregroundRole(), color);
    if (const auto *area = qobject_cast<const QAbstractScrollArea *>(widget))
        setPair(palette, area->viewport()->backgroundRole(), QPalette::Text, color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}
