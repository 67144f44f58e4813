#include "platform/pathcase.h"

namespace Platform {

QString foldPathCase(const QString &path)
{
    return upperCaseAsWindows(path);
}

} // namespace Platform
