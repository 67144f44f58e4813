#pragma once

#include <QtGlobal>

namespace Platform {

// Whether a process with this id runs on this host now. An id that is in use again by another
// process counts as running, so the answer errs on the side of keeping what the process owned.
bool isProcessRunning(qint64 processId);

} // namespace Platform
