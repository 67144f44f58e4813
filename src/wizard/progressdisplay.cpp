#include "wizard/progressdisplay.h"

#include "setup/sharedprogress.h"
#include "wizard/controls/label.h"
#include "wizard/controls/progressbar.h"

#include <QScreen>

#include <cmath>

namespace {

int frameIntervalMs(const QWidget *widget)
{
    const QScreen *screen = widget->screen();
    const double rate = screen && screen->refreshRate() > 0 ? screen->refreshRate() : 60.0;
    return std::max(1, int(std::lround(1000.0 / rate)));
}

} // namespace

ProgressDisplay::ProgressDisplay(ProgressBar *bar, Label *status, const SharedProgress &progress)
    : m_bar(bar)
    , m_status(status)
    , m_progress(progress)
{
    m_frames.setInterval(frameIntervalMs(status));
    m_frames.setTimerType(Qt::PreciseTimer);
    connect(&m_frames, &QTimer::timeout, this, &ProgressDisplay::update);
    m_frames.start();
}

void ProgressDisplay::finish()
{
    m_frames.stop();
    update();
}

void ProgressDisplay::update()
{
    const qint32 maximum = m_progress.maximum();
    if (m_bar->maximum() != maximum)
        m_bar->setMaximum(maximum);
    const qint32 count = m_progress.count();
    if (count < 0 || count == m_shown)
        return;
    m_shown = count;
    m_bar->setValue(count);
    m_status->setCaption(stepCaption(count, maximum));
}
