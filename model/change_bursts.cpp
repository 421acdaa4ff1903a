/*
 * Turns change times into delays without holding a timer; told() ends both waits, so the next
 * change of either kind is timed afresh.
 */
#include "change_bursts.h"

#include <algorithm>

qint64 ChangeBursts::fileChanged(qint64 now)
{
    if (m_fileDue >= 0)
        return -1;
    const qint64 since = m_toldAt >= 0 ? now - m_toldAt : fileBurst;
    const qint64 delay = std::max<qint64>(0, fileBurst - since);
    m_fileDue = now + delay;
    return delay;
}

qint64 ChangeBursts::folderChanged(qint64 now)
{
    m_entries = true;
    if (m_burstStart < 0)
        m_burstStart = now;
    // With the first change at 0 and another at 900, 1000 - 900 gives 100, not 200.
    return std::clamp<qint64>(folderLatest - (now - m_burstStart), 0, folderQuiet);
}

void ChangeBursts::told(qint64 now)
{
    m_toldAt = now;
    m_fileDue = -1;
    m_burstStart = -1;
    m_entries = false;
}
