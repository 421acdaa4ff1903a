/*
 * An event filter counts the widget's paint events while waitForFrame spins the event loop until a
 * new one has met its condition.
 */
#include "frame_watch.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>

FrameWatch::FrameWatch(QWidget *watched)
    : m_watched(watched)
{
    watched->installEventFilter(this);
}

FrameWatch::~FrameWatch()
{
    if (m_watched)
        m_watched->removeEventFilter(this);
}

void FrameWatch::waitForFrame(const std::function<bool()> &condition)
{
    m_condition = condition;
    // Only a paint during this wait may count, so the flag and the frame count both start afresh.
    m_conditionMet = false;
    const int before = m_frames;
    QElapsedTimer patience;
    patience.start();
    while (m_frames == before || !m_conditionMet) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (!m_watched || patience.elapsed() > 60000)
            qFatal("no frame painted");
    }
    m_condition = {};
}

bool FrameWatch::eventFilter(QObject *object, QEvent *event)
{
    if (object == m_watched && event->type() == QEvent::Paint) {
        ++m_frames;
        // The filter runs before the widget handles the event, so the condition is tested just
        // before painting.
        if (!m_condition || m_condition())
            m_conditionMet = true;
    }
    return QObject::eventFilter(object, event);
}
