#include "database/sqlconnectioncheck.h"

#include "database/formatbuild.h"
#include "platform/dialoghandler.h"

#include <algorithm>

namespace SqlConnectionCheck {

namespace {

void warn(const QString &id, const QString &text, const QString &title, int style)
{
    Platform::DialogHandler::instance().messageBox(id, text, title, style);
}

} // namespace

std::optional<Request> validate(const QString &serverName, const QString &login,
                                const QString &password, const QString &passwordRepeated,
                                const QString &driver)
{
    using Platform::MsgStyle::Exclamation;
    if (std::all_of(serverName.begin(), serverName.end(), [](QChar c) { return c == u' '; })) {
        warn(QStringLiteral("sql.keinserver"),
             QStringLiteral("Bitte tragen Sie den Namen des SQL Server und ggf. dessen Instanz "
                            "ein.\r\rDer Name des SQL Server ist der PC-Name des Rechners, auf "
                            "dem der SQL Server installiert wurde."),
             QStringLiteral("Kein SQL Server eingetragen!"), Exclamation);
        return std::nullopt;
    }
    if (passwordRepeated != password) {
        warn(QStringLiteral("sql.kennwort"),
             QStringLiteral("Die Inhalte der beiden Kennwortfelder müssen identisch sein.\r\r"
                            "Bitte wiederholen Sie Ihre Einganbe."),
             QStringLiteral("Die Kennwörter unterscheiden sich!"), Exclamation);
        return std::nullopt;
    }
    return Request{serverName.toUpper(), login, password, driver};
}

void configure(AdoConnection &connection, const Request &request)
{
    connection.setConnectionTimeout(5);
    connection.setProvider(QStringLiteral("SQLOLEDB.1"));
    connection.setProperty(QStringLiteral("Data Source"), request.serverName);
    connection.setProperty(QStringLiteral("Initial Catalog"), QStringLiteral("Kontora"));
    if (!request.login.isEmpty() || !request.password.isEmpty()) {
        connection.setProperty(QStringLiteral("User ID"), request.login);
        connection.setProperty(QStringLiteral("Password"), request.password);
    } else {
        connection.setProperty(QStringLiteral("Integrated Security"), QStringLiteral("SSPI"));
    }
}

Outcome open(const Request &request, QDeadlineTimer deadline)
{
    AdoConnection connection({request.driver, {}});
    configure(connection, request);
    connection.setDeadline(deadline);
    return openAndReadBuild(connection);
}

Outcome timedOut()
{
    Outcome outcome;
    outcome.error = {AdoError::kFailed,
                     QStringLiteral("Zeitüberschreitung: Die Verbindung kam nicht innerhalb von "
                                    "%1 Sekunden zustande.")
                         .arg(kTimeout.count()),
                     {},
                     0};
    return outcome;
}

QString describeAttempt(const Request &request)
{
    const QString login = request.login.isEmpty() && request.password.isEmpty()
                              ? QStringLiteral("Windows-Anmeldung")
                              : QStringLiteral("Anmeldung '") + request.login + u'\'';
    return QStringLiteral("SQL Server prüfen: Server '") + request.serverName +
           QStringLiteral("', Datenbank 'Kontora', ") + login + QStringLiteral(", ODBC-Treiber '") +
           request.driver + u'\'';
}

QString describeOutcome(const Outcome &outcome)
{
    if (!outcome.opened)
        return QStringLiteral("SQL Server: keine Verbindung: ") + describeError(outcome.error);
    return QStringLiteral("SQL Server: verbunden; ") + describeBuild(outcome.build, outcome.error);
}

CheckResult finish(const Outcome &outcome)
{
    if (outcome.opened) {
        if (!isOldFormat(outcome.build))
            return CheckResult::Passed;
        showOldFormatMessage(QStringLiteral("sql.altesformat"),
                             QStringLiteral("Bitte aktualisieren Sie die Datenbank!"));
        return CheckResult::OldFormat;
    }
    const int style = Platform::MsgStyle::Exclamation | Platform::MsgStyle::SetForeground;
    const QString number = QString::number(outcome.error.number);
    if (outcome.error.number == AdoError::kFailed) {
        warn(QStringLiteral("sql.nichtgefunden"),
             outcome.error.description +
                 QStringLiteral("\r\rStellen Sie bitte sicher, dass Sie die Serverinstallation "
                                "bereits erfolgreich durchgeführt hatten. Starten Sie hierzu\r"
                                "das Microsoft SQL Server Management Studio und prüfen, ob die "
                                "Datenbank 'Kontora' existiert."),
             number + QStringLiteral(": Die Kontora-Datenbank wurde nicht gefunden!"), style);
    } else {
        warn(QStringLiteral("sql.keineverbindung"),
             outcome.error.description +
                 QStringLiteral("\r\rBitte prüfen Sie Ihre Verbindungsdaten."),
             number + QStringLiteral(": Es konnte keine Verbindung hergestellt werden!"), style);
    }
    return CheckResult::Failed;
}

} // namespace SqlConnectionCheck
