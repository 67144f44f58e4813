#pragma once

// What the tests need to know of the file system they run on, where Windows and Linux differ.

#include <QDir>
#include <QString>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

// Whether names that differ only in letter case name the same file.
inline constexpr bool kNamesIgnoreCase =
#ifdef Q_OS_WIN
    true;
#else
    false;
#endif

// Makes the file hidden as the system knows it: Linux by its leading ".", which the name must
// have already; Windows by the attribute.
inline bool hideFile(const QString &path)
{
#ifdef Q_OS_WIN
    const QString native = QDir::toNativeSeparators(path);
    return SetFileAttributesW(reinterpret_cast<const wchar_t *>(native.utf16()),
                              FILE_ATTRIBUTE_HIDDEN) != 0;
#else
    return path.section(u'/', -1).startsWith(u'.');
#endif
}

// Whether the process runs in Wine, whose file search takes the pattern as written, without the
// rewriting that Windows does before it matches.
inline bool runsInWine()
{
#ifdef Q_OS_WIN
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
#else
    return false;
#endif
}
