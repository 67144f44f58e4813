#include "setup/sharedprogress.h"

// Relaxed order is enough: each value stands on its own, and the display only needs to see it
// eventually; the end of the copy's thread publishes the final values.
void SharedProgress::setMaximum(qint32 maximum)
{
    m_maximum.store(maximum, std::memory_order_relaxed);
}

qint32 SharedProgress::maximum() const
{
    return m_maximum.load(std::memory_order_relaxed);
}

void SharedProgress::step(qint32 count)
{
    m_count.store(count, std::memory_order_relaxed);
}

qint32 SharedProgress::count() const
{
    return m_count.load(std::memory_order_relaxed);
}
