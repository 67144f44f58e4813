#include "platform/directorymove.h"

#include "platform/filesystem.h"
#include "platform/renamenoreplace_unix.h"

#include <QFile>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {

bool moveDirectoryNoReplace(const QString &from, const QString &to)
{
    const QByteArray fromName = QFile::encodeName(systemPath(from));
    const QByteArray toName = QFile::encodeName(systemPath(to));
    const int error = renameNoReplace(fromName, toName);
    if (error == 0)
        return true;
    if (!lacksNoReplaceRename(error))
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
