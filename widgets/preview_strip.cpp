/*
 * Keeps the true color but paints the simulated one, so the tooltip, built from the kept color at
 * each request, describes the color itself rather than what the strip shows.
 */
#include "preview_strip.h"

#include "color_details.h"
#include "placement.h"

#include <QHelpEvent>
#include <QToolTip>

PreviewStrip::PreviewStrip(QWidget *parent)
    : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
}

void PreviewStrip::showColor(QRgb color, ColorVision::Deficiency seenAs)
{
    m_color = color;
    setBackColor(this, ColorVision::simulate(color, seenAs));
}

void PreviewStrip::setNote(const QString &note)
{
    m_note = note;
    setAccessibleDescription(note);
}

// The tooltip is made when it is asked for.
bool PreviewStrip::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const QString details = colorDetails(m_color, {}, std::nullopt);
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), m_note.isEmpty() ? details : m_note + u'\n' + details, this);
        // True ends the tooltip request here; other events go on to QFrame.
        return true;
    }
    return QFrame::event(event);
}
