#include "platform/shellrename.h"

#include "platform/renamenoreplace_unix.h"

namespace Platform {

bool shellRename(const QString &from, const QString &to)
{
    return renameFileNoReplace(QFile::encodeName(systemPath(from)).constData(),
                               QFile::encodeName(systemPath(to)).constData());
}

} // namespace Platform
