#include "platform/filecopy.h"

#include <QDir>

#include <windows.h>

namespace Platform {

bool copyFile(const QString &source, const QString &target)
{
    // CopyFileEx keeps the times and attributes and uses the fastest path the volume offers.
    const std::wstring from = QDir::toNativeSeparators(source).toStdWString();
    const std::wstring to = QDir::toNativeSeparators(target).toStdWString();
    if (CopyFileExW(from.c_str(), to.c_str(), nullptr, nullptr, nullptr, COPY_FILE_FAIL_IF_EXISTS))
        return true;
    // Whatever a failed copy left behind is incomplete; a file that was there before is not ours.
    const DWORD error = GetLastError();
    if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS)
        DeleteFileW(to.c_str());
    return false;
}

} // namespace Platform
