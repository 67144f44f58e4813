#include "database/jetbuildcheck.h"

#include "database/adoconnection.h"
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

Outcome readBuild(const Request &request)
{
    AdoConnection connection({{}, request.driver});
    connection.setProvider(QStringLiteral("Microsoft.Jet.OLEDB.4.0"));
    const QString database = databasePath(request);
    connection.setProperty(QStringLiteral("Data Source"), database);
    connection.setProperty(QStringLiteral("Jet OLEDB:Database Password"), request.password);
    Outcome outcome{openAndReadBuild(connection)};
    // A database that is there but does not open (another password, damaged, locked, no rights)
    // must not pass as current: the workstation could not work with it.
    if (!outcome.reading.opened)
        outcome.databaseExists = QFileInfo::exists(Platform::systemPath(database));
    return outcome;
}

QString describeAttempt(const Request &request)
{
    return QStringLiteral("Jet-Datenbank prüfen: '") + databasePath(request) +
           QStringLiteral("', ODBC-Treiber '") + request.driver + u'\'';
}

QString describeOutcome(const Outcome &outcome)
{
    const BuildReading &reading = outcome.reading;
    if (!reading.opened)
        return (outcome.databaseExists
                    ? QStringLiteral("Jet-Datenbank: vorhanden, aber nicht geöffnet: ")
                    : QStringLiteral("Jet-Datenbank: nicht vorhanden, gilt als aktuell: ")) +
               describeError(reading.error);
    return QStringLiteral("Jet-Datenbank: geöffnet; ") +
           describeBuild(reading.build, reading.error);
}

CheckResult finish(const Request &request, const Outcome &outcome)
{
    if (!outcome.reading.opened && outcome.databaseExists) {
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
    if (!isOldFormat(outcome.reading.build))
        return CheckResult::Passed;
    showOldFormatMessage(QStringLiteral("jet.altesformat"),
                         QStringLiteral("Eine Vorgängerversion wurde gefunden!"));
    return CheckResult::OldFormat;
}

} // namespace JetBuildCheck
