#include "picker_overlay.h"

#include "loupe.h"
#include "x11_pointer.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

PickerOverlay::PickerOverlay(ScreenStill still, std::function<QString(QRgb)> codeOf, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::BypassWindowManagerHint)
    , m_still(std::move(still))
    , m_codeOf(std::move(codeOf))
    , m_nativePointer(QGuiApplication::platformName() == u"xcb")
{
    setObjectName(QStringLiteral("picker"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
    setFocusPolicy(Qt::StrongFocus);
    setGeometry(m_still.geometry);
    m_still.image.setDevicePixelRatio(m_still.scale);
    // The pointer's place where it is known and on this screen, else the middle.
    if (const std::optional<QPoint> native = m_nativePointer ? x11Pointer() : std::nullopt;
        native && QRect(m_still.geometry.topLeft(), m_still.image.size()).contains(*native)) {
        moveTo(*native - m_still.geometry.topLeft());
        return;
    }
    // A Wayland client learns where the pointer is only once it enters the client's own surface.
    const QPoint pointer = mapFromGlobal(QCursor::pos());
    const bool known = QGuiApplication::platformName() != u"wayland" && rect().contains(pointer);
    const QPoint start = known ? pointer : rect().center();
    moveTo(Loupe::devicePixel(start, m_still.scale, m_still.image.size()));
}

// The device pixel under the pointer. Qt's X11 events give whole logical pixels, which at a
// fractional scale miss device pixels: there the pointer's own place in device pixels (a screen
// keeps its top left corner there) is asked for, and taken where it is the event's (a pointer
// that moved on since, as during a quick drag, is not).
QPoint PickerOverlay::pixelAt(const QMouseEvent &event) const
{
    const QPoint fromEvent = Loupe::devicePixel(event.position(), m_still.scale, m_still.image.size());
    if (const std::optional<QPoint> native = m_nativePointer ? x11Pointer() : std::nullopt) {
        const QPointF device = QPointF(*native - m_still.geometry.topLeft());
        const QPointF logical = device / m_still.scale;
        if (std::abs(logical.x() - event.position().x()) < 1 && std::abs(logical.y() - event.position().y()) < 1)
            return Loupe::devicePixel(Loupe::logicalCentre(device.toPoint(), m_still.scale), m_still.scale, m_still.image.size());
    }
    return fromEvent;
}

QPointF PickerOverlay::logicalOf(QPoint device) const
{
    return Loupe::logicalCentre(device, m_still.scale);
}

QRect PickerOverlay::dragRect() const
{
    return m_pressedAt ? Loupe::spanning(*m_pressedAt, m_device) : QRect(m_device, QSize(1, 1));
}

QRgb PickerOverlay::colorUnderLoupe() const
{
    if (m_dragging)
        return Loupe::averageLinear(m_still.image, dragRect());
    return m_still.image.rect().contains(m_device) ? m_still.image.pixel(m_device) : qRgb(0, 0, 0);
}

namespace {

const QColor gridColor(32, 32, 32);

} // namespace

QRect PickerOverlay::loupeRect() const
{
    return Loupe::placed(logicalOf(m_device).toPoint(), rect());
}

void PickerOverlay::moveTo(QPoint device)
{
    // Only the loupe's old and new places are painted again (and the rectangle of a drag).
    const QRect before = loupeRect();
    const QRect pixels = m_still.image.rect();
    m_device = QPoint(std::clamp(device.x(), 0, std::max(0, pixels.right())), std::clamp(device.y(), 0, std::max(0, pixels.bottom())));
    const QString code = m_codeOf(colorUnderLoupe());
    if (accessibleName() != code) {
        setAccessibleName(code);
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    if (m_dragging)
        update();
    else
        update(QRegion(before) + loupeRect());
}

void PickerOverlay::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // The still where it was exposed, pixel for pixel.
    for (const QRect &exposed : event->region()) {
        const QRectF source(QPointF(exposed.topLeft()) * m_still.scale, QSizeF(exposed.size()) * m_still.scale);
        painter.drawImage(QRectF(exposed), m_still.image, source);
    }
    if (m_dragging) {
        const QRect device = dragRect();
        const QRectF logical(logicalOf(device.topLeft()) - QPointF(0.5, 0.5) / m_still.scale,
                             QSizeF(device.width(), device.height()) / m_still.scale);
        painter.setPen(QPen(Qt::white, 1, Qt::DashLine));
        painter.drawRect(logical);
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(logical);
    }

    // The loupe: the pixels around the one under it, each a square, a grid between them.
    const QRect loupe = loupeRect();
    const int half = Loupe::pixelsAcross / 2;
    const QRect around(m_device - QPoint(half, half), QSize(Loupe::pixelsAcross, Loupe::pixelsAcross));
    const QRect picture(loupe.topLeft(), QSize(Loupe::pictureSide, Loupe::pictureSide));
    painter.fillRect(loupe, gridColor);
    for (int row = 0; row < Loupe::pixelsAcross; ++row) {
        for (int column = 0; column < Loupe::pixelsAcross; ++column) {
            const QPoint pixel = around.topLeft() + QPoint(column, row);
            if (!m_still.image.rect().contains(pixel))
                continue;
            painter.fillRect(picture.x() + 1 + column * Loupe::magnified, picture.y() + 1 + row * Loupe::magnified, Loupe::magnified - 1,
                             Loupe::magnified - 1, QColor::fromRgb(m_still.image.pixel(pixel)));
        }
    }
    // The middle one framed, black inside white, so that it shows on any color.
    const QRect middle(picture.x() + half * Loupe::magnified, picture.y() + half * Loupe::magnified, Loupe::magnified, Loupe::magnified);
    painter.setPen(Qt::white);
    painter.drawRect(middle.adjusted(-1, -1, 0, 0));
    painter.setPen(Qt::black);
    painter.drawRect(middle.adjusted(0, 0, -1, -1));
    // Its code below, and a sample of its color.
    const QRect text(loupe.left(), picture.bottom() + 1, loupe.width(), Loupe::codeHeight);
    const QRgb color = colorUnderLoupe();
    painter.fillRect(QRect(text.left() + 3, text.top() + 3, Loupe::codeHeight - 6, Loupe::codeHeight - 6), QColor::fromRgb(color));
    painter.setPen(Qt::white);
    painter.drawText(text.adjusted(Loupe::codeHeight, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, m_codeOf(color));
}

void PickerOverlay::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint device = pixelAt(*event);
    if (m_pressedAt && device != *m_pressedAt)
        m_dragging = true;
    moveTo(device);
}

void PickerOverlay::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        emit cancelled();
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    m_device = pixelAt(*event);
    m_pressedAt = m_device;
    m_dragging = false;
}

void PickerOverlay::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_pressedAt)
        return;
    moveTo(pixelAt(*event));
    m_dragging = m_dragging || m_device != *m_pressedAt;
    const QRgb color = colorUnderLoupe();
    m_pressedAt.reset();
    m_dragging = false;
    emit picked(color);
}

void PickerOverlay::keyPressEvent(QKeyEvent *event)
{
    const int step = event->modifiers() & Qt::ShiftModifier ? 10 : 1;
    switch (event->key()) {
    case Qt::Key_Left:
        moveTo(m_device - QPoint(step, 0));
        break;
    case Qt::Key_Right:
        moveTo(m_device + QPoint(step, 0));
        break;
    case Qt::Key_Up:
        moveTo(m_device - QPoint(0, step));
        break;
    case Qt::Key_Down:
        moveTo(m_device + QPoint(0, step));
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        emit picked(colorUnderLoupe());
        break;
    case Qt::Key_Escape:
        emit cancelled();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}
