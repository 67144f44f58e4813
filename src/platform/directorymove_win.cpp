#include "platform/directorymove.h"

#include <QDir>

#include <windows.h>

namespace Platform {

bool moveDirectoryNoReplace(const QString &from, const QString &to)
{
    // Without MOVEFILE_REPLACE_EXISTING the move fails on any existing name.
    const std::wstring source = QDir::toNativeSeparators(from).toStdWString();
    const std::wstring target = QDir::toNativeSeparators(to).toStdWString();
    return MoveFileExW(source.c_str(), target.c_str(), 0) != 0;
}

} // namespace Platform
