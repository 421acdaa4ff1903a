/*
 * Asks the X server where the pointer is on the root window of the display's first screen, over
 * the connection Qt already holds. Another platform, or no reply, gives no point.
 */
#include "x11_pointer.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>

std::optional<QPoint> x11Pointer()
{
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return std::nullopt;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return std::nullopt;
    xcb_query_pointer_reply_t *reply = xcb_query_pointer_reply(connection, xcb_query_pointer(connection, screen->root), nullptr);
    if (!reply)
        return std::nullopt;
    const QPoint pointer(reply->root_x, reply->root_y);
    // xcb leaves the reply, allocated with malloc, to its caller.
    std::free(reply);
    return pointer;
}
