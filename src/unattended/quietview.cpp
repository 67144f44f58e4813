#include "unattended/quietview.h"

#include "setup/basedatacopy.h"
#include "setup/copyprogress.h"
#include "setup/copyreport.h"
#include "setup/sharedprogress.h"
#include "unattended/runlog.h"

QuietView::QuietView(RunLog &log)
    : m_log(log)
{
    m_progressTimer.setInterval(1000);
    QObject::connect(&m_progressTimer, &QTimer::timeout, [this] { writeProgress(); });
}

void QuietView::showPage(Page) {}

void QuietView::showFailure(const QString &message, const QString &status, bool)
{
    m_failure = message;
    m_log.write(QStringLiteral("Fehler! ") + message + QStringLiteral(" | ") + status);
}

void QuietView::showCopyFailure(const QString &status)
{
    m_copyFailed = true;
    m_log.write(baseDataFailurePanelText() + QStringLiteral(" | ") + status);
}

void QuietView::copyStarted(const SharedProgress &progress)
{
    m_log.write(QStringLiteral("Die Basisdaten werden kopiert."));
    m_progress = &progress;
    m_shownCount = -1;
    m_progressTimer.start();
}

void QuietView::copyFinished(const CopyReport &report)
{
    m_progressTimer.stop();
    m_progress = nullptr;
    for (const QString &line : report.lines())
        m_log.write(line);
}

void QuietView::writeProgress()
{
    const qint32 count = m_progress ? m_progress->count() : -1;
    if (count < 0 || count == m_shownCount)
        return;
    m_shownCount = count;
    m_log.write(stepCaption(count, m_progress->maximum()));
}

void QuietView::showConfigFilePage() {}

ConfigFileData QuietView::configPageInput()
{
    return {};
}

void QuietView::databaseCheckStarted(bool) {}

void QuietView::databaseCheckFinished(bool) {}

void QuietView::log(const QString &text)
{
    m_log.write(text);
}

void QuietView::refuseOldFormat()
{
    m_oldFormat = true;
}

void QuietView::showCompletion()
{
    m_completed = true;
}

void QuietView::showCloseInsteadOfStart() {}

void QuietView::hideWindow() {}

void QuietView::endAssistant()
{
    m_ended = true;
}
