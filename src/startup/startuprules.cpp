#include "startup/startuprules.h"

namespace {
const QLatin1String kAdminProgram("KontoraAdmin.exe");
} // namespace

bool hasShowFormSwitch(const QString &commandLine)
{
    return commandLine.startsWith(kShowFormSwitch, Qt::CaseInsensitive);
}

bool isStartedFromAdministration(const QString &commandLine)
{
    return commandLine.endsWith(kAdminProgram, Qt::CaseInsensitive);
}

QString productDirectoryFor(const QString &programFolder, QChar separator)
{
    const QString clientFolder =
        separator + QStringLiteral("RizezuduDuzuzer") + separator + QStringLiteral("Client");
    QString folder = programFolder;
    folder.remove(clientFolder, Qt::CaseSensitive);
    return folder + separator;
}
