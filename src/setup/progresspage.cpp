#include "setup/progresspage.h"

#include "wizard/controls/label.h"
#include "wizard/controls/progressbar.h"

#include <QScreen>

namespace {

double refreshRateOf(const QWidget *widget)
{
    const QScreen *screen = widget->screen();
    return screen ? screen->refreshRate() : 60.0;
}

} // namespace

ProgressPage::ProgressPage(ProgressBar *bar, Label *status)
    : m_bar(bar)
    , m_status(status)
    , m_pacer(refreshRateOf(status))
    , m_barUpdates(bar->updatesEnabled())
{
    // A progress bar repaints itself at once whenever its fill grows by a pixel: hundreds of
    // times in a long copy.
    m_bar->setUpdatesEnabled(false);
}

ProgressPage::~ProgressPage()
{
    // A copy that stopped between two frames leaves the bar at the count it reached.
    if (m_count >= 0)
        m_bar->setValue(m_count);
    m_bar->setUpdatesEnabled(m_barUpdates);
}

void ProgressPage::setMaximum(qint32 maximum)
{
    m_bar->setMaximum(maximum);
}

qint32 ProgressPage::maximum() const
{
    return m_bar->maximum();
}

void ProgressPage::step(qint32 count)
{
    m_count = count;
    const qint32 maximum = m_bar->maximum();
    m_status->setCaption(stepCaption(count, maximum));
    if (m_pacer.isDue() || count == maximum)
        repaint();
}

void ProgressPage::repaint()
{
    m_bar->setValue(m_count);
    m_bar->setUpdatesEnabled(true);
    m_bar->repaint();
    m_bar->setUpdatesEnabled(false);
    m_status->repaint();
}
