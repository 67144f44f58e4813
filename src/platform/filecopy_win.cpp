#include "platform/filecopy.h"

#include <QDir>

#include <windows.h>

namespace Platform {

namespace {

// CopyFileEx calls this first when it has created the target and is about to fill it. With
// COPY_FILE_FAIL_IF_EXISTS a target it created did not exist before, so it is ours to remove.
DWORD CALLBACK noteTargetCreated(LARGE_INTEGER, LARGE_INTEGER, LARGE_INTEGER, LARGE_INTEGER, DWORD,
                                 DWORD reason, HANDLE, HANDLE, LPVOID created)
{
    if (reason == CALLBACK_STREAM_SWITCH)
        *static_cast<bool *>(created) = true;
    return PROGRESS_CONTINUE;
}

} // namespace

bool copyFile(const QString &source, const QString &target)
{
    // CopyFileEx keeps the times and attributes and uses the fastest path the volume offers.
    const std::wstring from = QDir::toNativeSeparators(source).toStdWString();
    const std::wstring to = QDir::toNativeSeparators(target).toStdWString();
    bool created = false;
    if (CopyFileExW(from.c_str(), to.c_str(), noteTargetCreated, &created, nullptr,
                    COPY_FILE_FAIL_IF_EXISTS))
        return true;
    // Only a target this call created is incomplete; whatever was there before (also when the
    // source could not be opened) belongs to someone else.
    if (created)
        DeleteFileW(to.c_str());
    return false;
}

} // namespace Platform
