#pragma once

#include "platform/filesystem.h"

#include <QFile>
#include <QString>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>

namespace Platform {

// Renames from to to and never replaces an existing name. File systems without the no-replace
// rename (renameat2 fails with EINVAL or ENOSYS there) leave it to fallback, which gets the
// encoded names and must keep that promise its own way.
template<class Fallback>
bool renameNoReplace(const QString &from, const QString &to, Fallback fallback)
{
    const QByteArray fromName = QFile::encodeName(systemPath(from));
    const QByteArray toName = QFile::encodeName(systemPath(to));
    if (::renameat2(AT_FDCWD, fromName.constData(), AT_FDCWD, toName.constData(),
                    RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    return fallback(fromName.constData(), toName.constData());
}

} // namespace Platform
