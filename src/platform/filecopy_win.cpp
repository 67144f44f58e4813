#include "platform/filecopy.h"

#include "platform/ownedname.h"

#include <QDir>

#include <system_error>

#include <windows.h>

namespace Platform {

namespace {

struct Target
{
    bool created = false;
    qint64 size = 0;
};

// CopyFileEx calls this first when it has created the target and is about to fill it. With
// COPY_FILE_FAIL_IF_EXISTS a target it created did not exist before, so it is ours to remove.
DWORD CALLBACK noteTargetCreated(LARGE_INTEGER totalSize, LARGE_INTEGER, LARGE_INTEGER,
                                 LARGE_INTEGER, DWORD, DWORD reason, HANDLE, HANDLE, LPVOID data)
{
    if (reason == CALLBACK_STREAM_SWITCH) {
        auto *target = static_cast<Target *>(data);
        target->created = true;
        target->size = totalSize.QuadPart;
    }
    return PROGRESS_CONTINUE;
}

FileCopyResult failed(DWORD error)
{
    return {FileCopyResult::Failed,
            QString::fromStdString(std::system_category().message(int(error)))};
}

// What is there under the target's name: a file counts as copied, anything else is in the way.
FileCopyResult present(const std::wstring &target, DWORD error)
{
    const DWORD attributes = GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY))
        return {FileCopyResult::Present, {}};
    return failed(error);
}

} // namespace

FileCopyResult copyFile(const QString &source, const QString &target, bool targetMayExist)
{
    // CopyFileEx keeps the times and attributes and uses the fastest path the volume offers.
    const std::wstring from = QDir::toNativeSeparators(source).toStdWString();
    const std::wstring to = QDir::toNativeSeparators(target).toStdWString();
    if (targetMayExist && GetFileAttributesW(to.c_str()) != INVALID_FILE_ATTRIBUTES)
        return present(to, ERROR_FILE_EXISTS);

    // A run that finds a killed run's leftover may remove our file in the moment before its
    // move, when a host name is shared; the copy is then made once more.
    DWORD error = ERROR_FILE_NOT_FOUND;
    qint64 written = 0;
    for (int attempt = 0; attempt < 3 && error == ERROR_FILE_NOT_FOUND; ++attempt) {
        const std::wstring temporary =
            QDir::toNativeSeparators(ownedNameBeside(target, kCopyStem)).toStdWString();
        Target made;
        if (!CopyFileExW(from.c_str(), temporary.c_str(), noteTargetCreated, &made, nullptr,
                         COPY_FILE_FAIL_IF_EXISTS)) {
            error = GetLastError();
            if (made.created)
                DeleteFileW(temporary.c_str());
            break;
        }
        written += made.size;
        // Without MOVEFILE_REPLACE_EXISTING the move fails on an existing name.
        if (MoveFileExW(temporary.c_str(), to.c_str(), 0))
            return {FileCopyResult::Copied, {}, written};
        error = GetLastError();
        DeleteFileW(temporary.c_str());
        if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS) {
            FileCopyResult result = present(to, error);
            result.written = written;
            return result;
        }
    }
    FileCopyResult result = failed(error);
    result.written = written;
    return result;
}

} // namespace Platform
