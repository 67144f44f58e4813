#include "database/jetbuildcheck.h"

#include "database/adoconnection.h"
#include "database/formatbuild.h"

namespace JetBuildCheck {

namespace {

QString database(const Request &request)
{
    return request.dataDir + QStringLiteral("Daten\\Contact.fdb");
}

} // namespace

Outcome readBuild(const Request &request)
{
    AdoConnection connection({{}, request.driver});
    connection.setProvider(QStringLiteral("Microsoft.Jet.OLEDB.4.0"));
    connection.setProperty(QStringLiteral("Data Source"), database(request));
    connection.setProperty(QStringLiteral("Jet OLEDB:Database Password"), request.password);
    return openAndReadBuild(connection);
}

QString describeAttempt(const Request &request)
{
    return QStringLiteral("Jet-Datenbank prüfen: '") + database(request) +
           QStringLiteral("', ODBC-Treiber '") + request.driver + u'\'';
}

QString describeOutcome(const Outcome &outcome)
{
    if (!outcome.opened)
        return QStringLiteral("Jet-Datenbank: nicht geöffnet, gilt als aktuell: ") +
               describeError(outcome.error);
    return QStringLiteral("Jet-Datenbank: geöffnet; ") +
           describeBuild(outcome.build, outcome.error);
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
