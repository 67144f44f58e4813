#include "platform/shellrename.h"

#include "platform/filesystem.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace Platform {

bool shellRename(const QString &from, const QString &to)
{
    const QByteArray fromName = QFile::encodeName(systemPath(from));
    const QByteArray toName = QFile::encodeName(systemPath(to));
    if (::renameat2(AT_FDCWD, fromName.constData(), AT_FDCWD, toName.constData(),
                    RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // File systems without the no-replace rename: a hard link fails on an existing name too.
    if (::link(fromName.constData(), toName.constData()) != 0)
        return false;
    ::unlink(fromName.constData());
    return true;
}

} // namespace Platform
