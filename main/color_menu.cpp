#include "color_menu.h"

#include <QActionGroup>

ColorMenu::ColorMenu(QRgb color, ColorFormats::Format clipFormat, bool contrastShown, QWidget *parent)
    : QMenu(parent)
{
    QStringList texts;
    for (const ColorFormats::Format format : ColorFormats::allFormats)
        texts << ColorFormats::formatted(color, format);
    texts << ColorFormats::cssNames(color);
    for (const QString &text : std::as_const(texts))
        connect(addAction(QStringLiteral("Copy ") + text), &QAction::triggered, this, [this, text] { emit copyChosen(text); });
    addSeparator();

    QMenu *formats = addMenu(QStringLiteral("Clip copies as"));
    auto *group = new QActionGroup(formats);
    for (const ColorFormats::Format format : ColorFormats::allFormats) {
        QAction *item = formats->addAction(ColorFormats::example(format));
        item->setCheckable(true);
        item->setChecked(format == clipFormat);
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this, format] { emit clipFormatChosen(format); });
    }
    addSeparator();

    QAction *contrast = addAction(QStringLiteral("Contrast with the preview"));
    contrast->setCheckable(true);
    contrast->setChecked(contrastShown);
    connect(contrast, &QAction::toggled, this, &ColorMenu::contrastToggled);
}
