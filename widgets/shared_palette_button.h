#pragma once

#include <QPushButton>

// A push button in graphical style: it shows its back color (setBackColor). Buttons of equal
// colors paint with one shared palette, so that the style's cached picture of one button serves
// every other of that color and size, in this window and in those opened later.
class SharedPaletteButton : public QPushButton
{
    Q_OBJECT

public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent *event) override;
};
