#pragma once

#include <QByteArray>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>

namespace Platform {

// The rename that never replaces an existing name. Returns 0 when done, else the error; EINVAL
// or ENOSYS say that the file system has no such rename and the caller must find another way.
inline int renameNoReplace(const QByteArray &from, const QByteArray &to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    return errno;
}

inline bool lacksNoReplaceRename(int error)
{
    return error == EINVAL || error == ENOSYS;
}

} // namespace Platform
