#pragma once

#include <QString>
#include <QStringView>

namespace Platform {

// The file layer under the module's path helpers. Paths arrive in the module's Windows form;
// on other systems "\" separates like "/".

// The path as the system's file calls take it, written with the system's own separator: "\"
// becomes "/" where "\" is no separator; on Windows "/", which Qt and its dialogs hand out,
// becomes "\", so that code splitting a path at "\" sees every level.
QString systemPath(const QString &path);

// Whether the path begins with a drive, a letter and ":" ("C:\Daten", "c:Daten"). A ":" further
// on is part of a name where the system allows it.
inline bool startsWithDrive(QStringView path)
{
    return path.size() >= 2 && path[1] == u':' && path[0].unicode() < 0x80 && path[0].isLetter();
}

// A path written for Windows that names nothing on this system: a drive path ("C:\Daten",
// "C:Daten") or a network path ("\\server\share") where the system has neither. Never on
// Windows.
bool isForeignPath(const QString &path);

// The name of the first entry that a directory search for pattern finds among normal files:
// no directories, nothing hidden (on Windows: nothing with the system attribute either).
// "*" and "?" in the last component are wildcards. Empty when nothing matches or the search
// fails.
QString findFirstNormalFile(const QString &pattern);

// Creates one directory whose parent must exist; false when it was not created (for instance
// because it exists already).
bool createDirectory(const QString &path);

// The system's text for the error of the last file call of this thread that failed.
QString lastSystemError();

// Whether path names an existing directory that cannot be entered and written to; false for a
// missing path, which the caller may create.
bool isInaccessibleDirectory(const QString &path);

} // namespace Platform
