#include "picking_services.h"

#include "picker_overlay.h"
#include "screen_portal.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>

#include <memory>
#include <vector>

namespace {

// Every screen at once, before anything of the picker shows.
QList<ScreenStill> grabbedScreens()
{
    QList<ScreenStill> stills;
    for (QScreen *screen : QGuiApplication::screens()) {
        const QImage image = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
        if (image.isNull() || screen->geometry().width() <= 0)
            continue;
        stills.append({image, screen->geometry(), double(image.width()) / screen->geometry().width()});
    }
    return stills;
}

// The portal's picture of the whole desktop cut into the screens it shows, each at the picture's
// own scale: its width over the desktop's logical width.
QList<ScreenStill> stillsOf(const QImage &picture)
{
    QRect desktop;
    for (QScreen *screen : QGuiApplication::screens())
        desktop |= screen->geometry();
    QList<ScreenStill> stills;
    if (desktop.isEmpty())
        return stills;
    const double scale = double(picture.width()) / desktop.width();
    for (QScreen *screen : QGuiApplication::screens()) {
        const QRect logical = screen->geometry().translated(-desktop.topLeft());
        const QRect device(int(logical.x() * scale), int(logical.y() * scale), int(logical.width() * scale), int(logical.height() * scale));
        stills.append({picture.copy(device).convertToFormat(QImage::Format_RGB32), screen->geometry(), scale});
    }
    return stills;
}

} // namespace

Services::Pick pickOverStills(const QList<ScreenStill> &stills, const std::function<QString(QRgb)> &codeOf)
{
    Services::Pick pick;
    if (stills.isEmpty())
        return pick;
    pick.result = Services::Pick::Cancelled;
    pick.ownSurface = true;
    QEventLoop loop;
    std::vector<std::unique_ptr<PickerOverlay>> overlays;
    for (const ScreenStill &still : stills) {
        auto overlay = std::make_unique<PickerOverlay>(still, codeOf);
        QObject::connect(overlay.get(), &PickerOverlay::picked, &loop, [&](QRgb color) {
            pick.result = Services::Pick::Picked;
            pick.color = color;
            loop.quit();
        });
        QObject::connect(overlay.get(), &PickerOverlay::cancelled, &loop, &QEventLoop::quit);
        overlays.push_back(std::move(overlay));
    }
    // On X11 each covers its screen where it is put; a Wayland compositor places windows itself,
    // and a full-screen one covers its screen.
    const bool wayland = QGuiApplication::platformName() == u"wayland";
    for (qsizetype n = 0; n < qsizetype(overlays.size()); ++n) {
        PickerOverlay &overlay = *overlays[size_t(n)];
        for (QScreen *screen : QGuiApplication::screens()) {
            if (screen->geometry() == stills[n].geometry)
                overlay.setScreen(screen);
        }
        if (wayland)
            overlay.showFullScreen();
        else
            overlay.show();
    }
    // The screen the pointer is on takes the keys.
    PickerOverlay *first = overlays.front().get();
    for (const auto &overlay : overlays) {
        if (overlay->geometry().contains(QCursor::pos()))
            first = overlay.get();
    }
    first->activateWindow();
    first->raise();
    first->setFocus();
    first->grabKeyboard();
    loop.exec();
    first->releaseKeyboard();
    return pick;
}

Services::Pick PickingServices::pickFromScreen(const std::function<QString(QRgb)> &codeOf)
{
    if (QGuiApplication::platformName() == u"wayland") {
        const ScreenPortal::Answer picked = ScreenPortal::pickColor();
        if (picked.result == ScreenPortal::Answer::Done && picked.color)
            return {Pick::Picked, *picked.color, false};
        if (picked.result == ScreenPortal::Answer::Cancelled)
            return {Pick::Cancelled, 0xff000000, false};
        // A desktop whose portal has no loupe of its own (wlroots): its picture, and ours.
        const ScreenPortal::Answer shot = ScreenPortal::screenshot();
        if (shot.result == ScreenPortal::Answer::Cancelled)
            return {Pick::Cancelled, 0xff000000, false};
        if (shot.result != ScreenPortal::Answer::Done)
            return {};
        return pickOverStills(stillsOf(shot.picture), codeOf);
    }
    return pickOverStills(grabbedScreens(), codeOf);
}
