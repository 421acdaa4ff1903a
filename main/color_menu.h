#pragma once

#include "color_formats.h"

#include <QMenu>
#include <QRgb>

// The context menu of a color: its code in each format and under each of its CSS names to copy,
// what Clip copies, and whether the swatches show their contrast with the preview.
class ColorMenu : public QMenu
{
    Q_OBJECT

public:
    ColorMenu(QRgb color, ColorFormats::Format clipFormat, bool contrastShown, QWidget *parent = nullptr);

signals:
    void copyChosen(const QString &text);
    void clipFormatChosen(ColorFormats::Format format);
    void contrastToggled(bool shown);
};
