#include "color_menu.h"

#include <QActionGroup>

ColorMenu::ColorMenu(QRgb color, ColorFormats::Format clipFormat, bool contrastShown, QWidget *parent)
    : QMenu(parent)
{
    const auto addCopy = [this](QMenu *menu, const QString &text) {
        connect(menu->addAction(QStringLiteral("Copy ") + text), &QAction::triggered, this, [this, text] { emit copyChosen(text); });
    };
    for (const ColorFormats::Format format : ColorFormats::basicFormats)
        addCopy(this, ColorFormats::formatted(color, format));
    for (const QString &name : ColorFormats::cssNames(color))
        addCopy(this, name);
    QMenu *more = addMenu(QStringLiteral("More formats"));
    for (const ColorFormats::Format format : ColorFormats::moreFormats)
        addCopy(more, ColorFormats::formatted(color, format));
    addSeparator();

    QMenu *formats = addMenu(QStringLiteral("Clip copies as"));
    auto *group = new QActionGroup(formats);
    for (const ColorFormats::Format format : ColorFormats::allFormats) {
        if (format == ColorFormats::moreFormats[0])
            formats->addSeparator();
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
