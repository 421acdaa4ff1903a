#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

// Counts the paint events of one widget, so that a measurement can run the event loop until the
// frame it waits for has been painted. The widget may go before the watch.
class FrameWatch : public QObject
{
public:
    explicit FrameWatch(QWidget *watched);
    ~FrameWatch() override;

    // Runs the event loop until the watched widget has painted again; with a condition, until it
    // has painted while the condition holds. Stops the program when no such frame comes.
    void waitForFrame(const std::function<bool()> &condition = {});

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    QPointer<QWidget> m_watched;
    int m_frames = 0;
    bool m_conditionMet = false;
    std::function<bool()> m_condition;
};
