#include "platform/directorymove.h"

#include "platform/filesystem.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>

namespace Platform {

bool moveDirectoryNoReplace(const QString &from, const QString &to)
{
    const QByteArray fromName = QFile::encodeName(systemPath(from));
    const QByteArray toName = QFile::encodeName(systemPath(to));
    if (::renameat2(AT_FDCWD, fromName.constData(), AT_FDCWD, toName.constData(),
                    RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // File systems without the no-replace rename: whoever makes the empty directory owns the
    // name, and a rename may replace an empty directory.
    if (::mkdir(toName.constData(), 0700) != 0)
        return false;
    if (std::rename(fromName.constData(), toName.constData()) == 0)
        return true;
    ::rmdir(toName.constData());
    return false;
}

} // namespace Platform
