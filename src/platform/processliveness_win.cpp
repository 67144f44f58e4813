#include "platform/processliveness.h"

#include <windows.h>

namespace Platform {

bool isProcessRunning(qint64 processId)
{
    if (processId <= 0)
        return false;
    const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, DWORD(processId));
    if (!process)
        // A process that exists but may not be opened is running.
        return GetLastError() == ERROR_ACCESS_DENIED;
    const bool running = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    CloseHandle(process);
    return running;
}

} // namespace Platform
