#include "setup/filecopyqueue.h"

#include "platform/filecopy.h"
#include "setup/copyreport.h"

namespace {

// More threads than this gain nothing on a local disk and little on a share.
constexpr int copyThreads = 4;
// Copies added but not yet started, per thread.
constexpr int waitingPerThread = 2;

} // namespace

FileCopyQueue::FileCopyQueue(CopyReport &report)
    : m_report(report)
    , m_waiting(copyThreads * waitingPerThread)
{
    m_pool.setMaxThreadCount(copyThreads);
}

FileCopyQueue::~FileCopyQueue()
{
    m_pool.waitForDone();
}

void FileCopyQueue::add(const QString &source, const QString &target, bool targetMayExist)
{
    m_waiting.acquire();
    m_pool.start([this, source, target, targetMayExist] {
        m_waiting.release();
        if (!copyInto(m_report, source, target, targetMayExist))
            ++m_failed;
    });
}

qint32 FileCopyQueue::finish()
{
    m_pool.waitForDone();
    return m_failed.exchange(0);
}

bool copyInto(CopyReport &report, const QString &source, const QString &target, bool targetMayExist)
{
    const Platform::FileCopyResult result = Platform::copyFile(source, target, targetMayExist);
    report.addWritten(result.written);
    switch (result.outcome) {
    case Platform::FileCopyResult::Copied:
        report.addCopied();
        return true;
    case Platform::FileCopyResult::Present:
        report.addPresent();
        return true;
    case Platform::FileCopyResult::Failed:
        break;
    }
    report.addFailure(target, result.reason);
    return false;
}
