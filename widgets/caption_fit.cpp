#include "caption_fit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

namespace {

constexpr char ownFontProperty[] = "vantrelCaptionFont";
constexpr qreal smallestSize = 6;

QRect room(QWidget *control, const QFont &font)
{
    QStyleOptionButton option;
    option.initFrom(control);
    option.fontMetrics = QFontMetrics(font);
    if (auto *box = qobject_cast<QCheckBox *>(control)) {
        option.text = box->text();
        return box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
    }
    if (auto *button = qobject_cast<QPushButton *>(control)) {
        option.text = button->text();
        return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    }
    return control->contentsRect();
}

QString caption(const QWidget *control)
{
    QString text;
    if (auto *button = qobject_cast<const QAbstractButton *>(control))
        text = button->text();
    else if (auto *label = qobject_cast<const QLabel *>(control))
        text = label->text();
    // A mnemonic's ampersand is not drawn.
    return text.remove(u'&');
}

bool fits(QWidget *control, const QString &text, const QFont &font)
{
    const QFontMetrics metrics(font);
    const QRect space = room(control, font);
    return metrics.horizontalAdvance(text) <= space.width() && metrics.tightBoundingRect(text).height() <= space.height();
}

} // namespace

namespace CaptionFit {

void fit(QWidget *control)
{
    QVariant own = control->property(ownFontProperty);
    if (!own.isValid()) {
        own = control->font();
        control->setProperty(ownFontProperty, own);
    }
    QFont font = own.value<QFont>();
    const QString text = caption(control);
    while (!fits(control, text, font) && font.pointSizeF() > smallestSize)
        font.setPointSizeF(std::max(smallestSize, font.pointSizeF() - 0.5));
    if (font != control->font())
        control->setFont(font);
}

} // namespace CaptionFit
