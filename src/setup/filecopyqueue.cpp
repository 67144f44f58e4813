#include "setup/filecopyqueue.h"

#include "platform/filecopy.h"
#include "platform/filesystem.h"

#include <QFileInfo>

namespace {

// More threads than this gain nothing on a local disk and little on a share.
constexpr int copyThreads = 4;
// Copies added but not yet started, per thread.
constexpr int waitingPerThread = 2;

// The copy itself refuses an existing target, so the test for one is needed only when it did
// not copy.
bool copyIfMissing(const QString &source, const QString &target)
{
    return Platform::copyFile(source, target) || QFileInfo(Platform::systemPath(target)).isFile();
}

} // namespace

FileCopyQueue::FileCopyQueue()
    : m_waiting(copyThreads * waitingPerThread)
{
    m_pool.setMaxThreadCount(copyThreads);
}

FileCopyQueue::~FileCopyQueue()
{
    m_pool.waitForDone();
}

void FileCopyQueue::add(const QString &source, const QString &target)
{
    m_waiting.acquire();
    m_pool.start([this, source, target] {
        m_waiting.release();
        if (!copyIfMissing(source, target))
            ++m_failed;
    });
}

qint32 FileCopyQueue::finish()
{
    m_pool.waitForDone();
    return m_failed.exchange(0);
}
