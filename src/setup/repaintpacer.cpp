#include "setup/repaintpacer.h"

#include <QtGlobal>

RepaintPacer::RepaintPacer(double refreshRate)
    : m_frameNs(qint64(1e9 / qMax(refreshRate, 1.0)))
{}

bool RepaintPacer::isDue()
{
    if (!m_clock.isValid()) {
        m_clock.start();
        return true;
    }
    const qint64 now = m_clock.nsecsElapsed();
    if (now - m_lastNs < m_frameNs)
        return false;
    m_lastNs = now;
    return true;
}
