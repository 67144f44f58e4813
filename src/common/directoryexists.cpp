#include "common/directoryexists.h"

#include "platform/filesystem.h"

#include <QFileInfo>

bool directoryExists(const QString &path)
{
    if (path.isEmpty())
        return false;
    // Only the directory's own name decides whether it is hidden: the Personal base folder
    // itself may lie below a hidden folder such as ~/.local/share.
    const QFileInfo info(Platform::systemPath(path));
    return info.isDir() && !info.isHidden();
}
