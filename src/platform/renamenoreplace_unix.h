#pragma once

#include "platform/filesystem.h"

#include <QFile>
#include <QString>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace Platform {

// Renames fromName to toName (both encoded for the system) and never replaces an existing name.
// File systems without the no-replace rename (renameat2 fails with EINVAL or ENOSYS there) leave
// it to fallback, which gets the same names and must keep that promise its own way. On failure
// errno tells why, EEXIST for a name that is taken.
template<class Fallback>
bool renameNoReplace(const char *fromName, const char *toName, Fallback fallback)
{
    if (::renameat2(AT_FDCWD, fromName, AT_FDCWD, toName, RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    return fallback(fromName, toName);
}

template<class Fallback>
bool renameNoReplace(const QString &from, const QString &to, Fallback fallback)
{
    const QByteArray fromName = QFile::encodeName(systemPath(from));
    const QByteArray toName = QFile::encodeName(systemPath(to));
    return renameNoReplace(fromName.constData(), toName.constData(), fallback);
}

// The same for a file: without the no-replace rename a hard link fails on an existing name too.
inline bool renameFileNoReplace(const char *fromName, const char *toName)
{
    return renameNoReplace(fromName, toName, [](const char *from, const char *to) {
        if (::link(from, to) != 0)
            return false;
        ::unlink(from);
        return true;
    });
}

} // namespace Platform
