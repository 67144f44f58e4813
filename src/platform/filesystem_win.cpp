#include "platform/filesystem.h"

#include <QDir>

#include <system_error>

#include <windows.h>

namespace Platform {

namespace {

const wchar_t *wide(const QString &text)
{
    return reinterpret_cast<const wchar_t *>(text.utf16());
}

} // namespace

QString systemPath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

bool isForeignPath(const QString &)
{
    return false;
}

QString findFirstNormalFile(const QString &pattern)
{
    // No "insert a disk" box for an empty drive: the search simply finds nothing.
    DWORD previousMode = 0;
    SetThreadErrorMode(SEM_FAILCRITICALERRORS, &previousMode);
    WIN32_FIND_DATAW entry{};
    const HANDLE search = FindFirstFileW(wide(pattern), &entry);
    QString name;
    if (search != INVALID_HANDLE_VALUE) {
        constexpr DWORD excluded =
            FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
        do {
            if ((entry.dwFileAttributes & excluded) == 0) {
                name = QString::fromWCharArray(entry.cFileName);
                break;
            }
        } while (FindNextFileW(search, &entry));
        FindClose(search);
    }
    SetThreadErrorMode(previousMode, nullptr);
    return name;
}

bool createDirectory(const QString &path)
{
    return CreateDirectoryW(wide(path), nullptr) != 0;
}

QString lastSystemError()
{
    return QString::fromStdString(std::system_category().message(int(GetLastError())));
}

bool isInaccessibleDirectory(const QString &path)
{
    const DWORD attributes = GetFileAttributesW(wide(path));
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY))
        return false;
    // A directory search inside it fails exactly when it cannot be entered.
    WIN32_FIND_DATAW entry{};
    const QString pattern =
        path + (path.endsWith(u'\\') ? QString() : QStringLiteral("\\")) + QLatin1Char('*');
    const HANDLE search = FindFirstFileW(wide(pattern), &entry);
    if (search == INVALID_HANDLE_VALUE)
        return GetLastError() != ERROR_FILE_NOT_FOUND;
    FindClose(search);
    return false;
}

} // namespace Platform
