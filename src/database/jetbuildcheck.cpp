#include "database/jetbuildcheck.h"

#include "database/adoconnection.h"
#include "database/formatbuild.h"

namespace JetBuildCheck {

quint8 readBuild(const Request &request)
{
    AdoConnection connection({{}, request.driver});
    connection.setProvider(QStringLiteral("Microsoft.Jet.OLEDB.4.0"));
    const QString database = request.dataDir + QStringLiteral("Daten\\Contact.fdb");
    connection.setProperty(QStringLiteral("Data Source"), database);
    connection.setProperty(QStringLiteral("Jet OLEDB:Database Password"), request.password);
    connection.open();
    const quint8 build = readFormatBuild(connection);
    connection.close();
    return build;
}

CheckResult finish(quint8 build)
{
    if (!isOldFormat(build))
        return CheckResult::Passed;
    showOldFormatMessage(QStringLiteral("jet.altesformat"),
                         QStringLiteral("Eine Vorgängerversion wurde gefunden!"));
    return CheckResult::OldFormat;
}

} // namespace JetBuildCheck
