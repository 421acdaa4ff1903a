#pragma once

#include <QImage>
#include <QRgb>
#include <QString>

#include <optional>

// The desktop portal's Screenshot interface (org.freedesktop.portal.Screenshot) on the session
// bus: a request made, then its Response awaited.
namespace ScreenPortal {

struct Answer
{
    enum Result { Done, Cancelled, Failed };
    Result result = Failed;
    std::optional<QRgb> color; // PickColor's, in sRGB
    QImage picture;            // Screenshot's
};

// PickColor: the desktop's own loupe; its color.
Answer pickColor();
// Screenshot, not interactive: the picture of the screens, read from the file the portal wrote;
// the file is removed where it lies in a temporary folder (as the portal's own backends write it),
// never where the desktop saves it among the user's pictures.
Answer screenshot();

} // namespace ScreenPortal
