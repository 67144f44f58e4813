#include "platform/processliveness.h"

#include <cerrno>
#include <signal.h>

namespace Platform {

bool isProcessRunning(qint64 processId)
{
    if (processId <= 0)
        return false;
    // Signal 0 only checks; a process of another user answers EPERM, which still means it runs.
    return ::kill(pid_t(processId), 0) == 0 || errno == EPERM;
}

} // namespace Platform
