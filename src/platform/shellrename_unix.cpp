#include "platform/shellrename.h"

#include "platform/renamenoreplace_unix.h"

#include <unistd.h>

namespace Platform {

bool shellRename(const QString &from, const QString &to)
{
    // Without the no-replace rename: a hard link fails on an existing name too.
    return renameNoReplace(from, to, [](const char *fromName, const char *toName) {
        if (::link(fromName, toName) != 0)
            return false;
        ::unlink(fromName);
        return true;
    });
}

} // namespace Platform
