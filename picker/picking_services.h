#pragma once

#include "services.h"

// The real prompts, and picking from the screen: on X11 every screen is grabbed at once and the
// overlay shown over the stills; on Wayland the desktop portal's PickColor first (the desktop's
// own loupe), then its Screenshot with the overlay over the picture it takes.
class PickingServices : public QtServices
{
public:
    Pick pickFromScreen(const std::function<QString(QRgb)> &codeOf) override;
};

// The overlay over stills of the screens, one a screen: the pick made on any of them.
Services::Pick pickOverStills(const QList<struct ScreenStill> &stills, const std::function<QString(QRgb)> &codeOf);
