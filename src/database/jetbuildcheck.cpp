#include "database/jetbuildcheck.h"

#include "database/adoconnection.h"
#include "database/formatbuild.h"
#include "platform/dialoghandler.h"
#include "platform/filesystem.h"

#include <QFileInfo>

namespace JetBuildCheck {

namespace {

QString databasePath(const Request &request)
{
    return request.dataDir + QStringLiteral("Daten\\Contact.fdb");
}

} // namespace

std::optional<quint8> readBuild(const Request &request)
{
    AdoConnection connection({{}, request.driver});
    connection.setProvider(QStringLiteral("Microsoft.Jet.OLEDB.4.0"));
    const QString database = databasePath(request);
    connection.setProperty(QStringLiteral("Data Source"), database);
    connection.setProperty(QStringLiteral("Jet OLEDB:Database Password"), request.password);
    // A database that is there but does not open (another password, damaged, locked, no rights)
    // must not pass as current: the workstation could not work with it.
    if (!connection.open())
        return QFileInfo::exists(Platform::systemPath(database)) ? std::nullopt
                                                                 : std::optional<quint8>(0);
    const quint8 build = readFormatBuild(connection);
    connection.close();
    return build;
}

CheckResult finish(const Request &request, std::optional<quint8> build)
{
    if (!build) {
        Platform::DialogHandler::instance().messageBox(
            QStringLiteral("jet.nichtgeoeffnet"),
            QStringLiteral("Die Kontora-Datenbank im gemeinsamen Datenverzeichnis kann nicht "
                           "geöffnet werden:\r\r  > '") +
                databasePath(request) +
                QStringLiteral("'\r\rBitte überprüfen Sie die Netzwerkverbindung und Ihre "
                               "Zugriffsrechte auf dieses Verzeichnis."),
            QStringLiteral("Fehler beim Öffnen der Datenbank!"), Platform::MsgStyle::Exclamation);
        return CheckResult::Failed;
    }
    if (!isOldFormat(*build))
        return CheckResult::Passed;
    showOldFormatMessage(QStringLiteral("jet.altesformat"),
                         QStringLiteral("Eine Vorgängerversion wurde gefunden!"));
    return CheckResult::OldFormat;
}

} // namespace JetBuildCheck
