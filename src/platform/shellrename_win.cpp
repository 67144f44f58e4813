#include "platform/shellrename.h"

#include <QDir>

#include <windows.h>

#include <shellapi.h>

namespace Platform {

namespace {

// The shell takes lists of names, each ended by a NUL, the list by a second one.
std::wstring nameList(const QString &path)
{
    std::wstring list = QDir::toNativeSeparators(path).toStdWString();
    list.push_back(L'\0');
    return list;
}

} // namespace

bool shellRename(const QString &from, const QString &to)
{
    const std::wstring source = nameList(from);
    const std::wstring target = nameList(to);
    SHFILEOPSTRUCTW operation{};
    operation.hwnd = GetDesktopWindow();
    operation.wFunc = FO_RENAME;
    operation.pFrom = source.c_str();
    operation.pTo = target.c_str();
    operation.fFlags = FOF_RENAMEONCOLLISION;
    return SHFileOperationW(&operation) == 0;
}

} // namespace Platform
