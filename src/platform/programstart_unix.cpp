#include "platform/programstart.h"

#include <QProcess>

namespace Platform {

bool startDetachedProgram(const QString &program, const QString &workingFolder, ShowState)
{
    // X11 and Wayland have no portable way to ask a new program to start minimised.
    return QProcess::startDetached(program, {}, workingFolder);
}

} // namespace Platform
