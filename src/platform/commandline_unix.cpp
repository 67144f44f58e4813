#include "platform/commandline.h"

#include <QStringList>

namespace Platform {

QString commandLine(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments.join(QLatin1Char(' '));
}

} // namespace Platform
