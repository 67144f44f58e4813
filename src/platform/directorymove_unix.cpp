#include "platform/directorymove.h"

#include "platform/renamenoreplace_unix.h"

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {

bool moveDirectoryNoReplace(const QString &from, const QString &to)
{
    // Without the no-replace rename: whoever makes the empty directory owns the name, and a
    // rename may replace an empty directory.
    return renameNoReplace(from, to, [](const char *fromName, const char *toName) {
        if (::mkdir(toName, 0700) != 0)
            return false;
        if (std::rename(fromName, toName) == 0)
            return true;
        ::rmdir(toName);
        return false;
    });
}

} // namespace Platform
