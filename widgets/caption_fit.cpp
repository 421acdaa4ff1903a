#include "caption_fit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <cmath>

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

// How much wider the caption is than its room in a font (0 or less where it fits); a line's
// height is always the text's ink height or more.
int excess(QWidget *control, const QString &text, const QFont &font)
{
    const QFontMetrics metrics(font);
    const QRect space = room(control, font);
    if (metrics.height() > space.height() && metrics.tightBoundingRect(text).height() > space.height())
        return 1;
    return metrics.horizontalAdvance(text) - space.width();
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
    const qreal ownSize = font.pointSizeF();
    const int ownExcess = excess(control, text, font);
    if (ownExcess > 0 && ownSize > smallestSize) {
        // A text's width follows its size closely: the first size tried is the one that width
        // asks for, on the half point, and each size below it is tried until one fits. Every size
        // tried is a face the font engine makes.
        const qreal width = ownExcess + room(control, font).width();
        qreal size = std::floor(2 * ownSize * (width - ownExcess) / width) / 2;
        for (size = std::clamp(size, smallestSize, ownSize - 0.5);; size = std::max(smallestSize, size - 0.5)) {
            font.setPointSizeF(size);
            if (size <= smallestSize || excess(control, text, font) <= 0)
                break;
        }
    }
    if (font != control->font())
        control->setFont(font);
}

} // namespace CaptionFit
