#include "platform/shellrename.h"

#include "platform/filesystem.h"
#include "platform/renamenoreplace_unix.h"

#include <QFile>

#include <unistd.h>

namespace Platform {

bool shellRename(const QString &from, const QString &to)
{
    const QByteArray fromName = QFile::encodeName(systemPath(from));
    const QByteArray toName = QFile::encodeName(systemPath(to));
    const int error = renameNoReplace(fromName, toName);
    if (error == 0)
        return true;
    if (!lacksNoReplaceRename(error))
        return false;
    // File systems without the no-replace rename: a hard link fails on an existing name too.
    if (::link(fromName.constData(), toName.constData()) != 0)
        return false;
    ::unlink(fromName.constData());
    return true;
}

} // namespace Platform
