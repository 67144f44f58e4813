#include "platform/directorylisting.h"

#include <QDir>

#include <windows.h>

namespace Platform {

std::optional<QList<DirectoryEntry>> listDirectory(const QString &directory)
{
    QString pattern = QDir::toNativeSeparators(directory);
    if (!pattern.endsWith(QLatin1Char('\\')))
        pattern += QLatin1Char('\\');
    pattern += QLatin1Char('*');
    WIN32_FIND_DATAW found;
    const HANDLE search =
        FindFirstFileExW(reinterpret_cast<const wchar_t *>(pattern.utf16()), FindExInfoBasic,
                         &found, FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (search == INVALID_HANDLE_VALUE)
        return std::nullopt;
    QList<DirectoryEntry> entries;
    do {
        const QString name = QString::fromWCharArray(found.cFileName);
        const DWORD attributes = found.dwFileAttributes;
        if (name == QLatin1String(".") || name == QLatin1String(".."))
            continue;
        if (attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM))
            continue;
        const bool isDirectory = attributes & FILE_ATTRIBUTE_DIRECTORY;
        // Junctions and directory links lead out of the tree.
        if (isDirectory && (attributes & FILE_ATTRIBUTE_REPARSE_POINT))
            continue;
        entries.append({name, isDirectory});
    } while (FindNextFileW(search, &found));
    const bool complete = GetLastError() == ERROR_NO_MORE_FILES;
    FindClose(search);
    if (!complete)
        return std::nullopt;
    return entries;
}

} // namespace Platform
