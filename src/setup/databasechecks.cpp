#include "setup/databasechecks.h"

#include "common/offthread.h"
#include "database/jetbuildcheck.h"
#include "database/sqlconnectioncheck.h"
#include "setup/inputcheck.h"
#include "setup/setupview.h"
#include "startup/global.h"

namespace {

CheckResult concluded(SetupView &view, CheckResult result)
{
    if (result == CheckResult::OldFormat)
        view.refuseOldFormat();
    return result;
}

} // namespace

bool PruefeSQLVerbindung(SetupView &view, Global &state, QString &serverName, const QString &login,
                         const QString &password, const QString &passwordRepeated)
{
    const std::optional<SqlConnectionCheck::Request> request = SqlConnectionCheck::validate(
        serverName, login, password, passwordRepeated, state.settings.sqlServerDriver);
    if (!request)
        return false;
    serverName = request->serverName;

    view.log(SqlConnectionCheck::describeAttempt(*request));
    view.databaseCheckStarted(true);
    // Whatever a driver does, the test ends with its timeout.
    const QDeadlineTimer deadline(SqlConnectionCheck::kTimeout);
    const SqlConnectionCheck::Outcome outcome =
        runOffThreadUntil(deadline + SqlConnectionCheck::kGrace.count(), [r = *request, deadline] {
            return SqlConnectionCheck::open(r, deadline);
        }).value_or(SqlConnectionCheck::timedOut());
    view.databaseCheckFinished(true);
    view.log(SqlConnectionCheck::describeOutcome(outcome));

    if (outcome.opened) {
        state.SQLServerName = request->serverName;
        state.SQLLogin = request->login;
        state.SQLKennwort = request->password;
    }
    return concluded(view, SqlConnectionCheck::finish(outcome)) == CheckResult::Passed;
}

bool checkSqlConnection(SetupView &view, Global &state, SqlFields &fields)
{
    return PruefeSQLVerbindung(view, state, fields.server, fields.login, fields.password,
                               fields.passwordRepeated);
}

bool PruefeDatenbankBuild(SetupView &view, const Global &state, const QString &dataDir)
{
    const JetBuildCheck::Request request{dataDir, state.settings.jetDriver,
                                         state.settings.jetPassword};
    view.log(JetBuildCheck::describeAttempt(request));
    view.databaseCheckStarted(false);
    const JetBuildCheck::Outcome outcome =
        runOffThread([request] { return JetBuildCheck::readBuild(request); });
    view.databaseCheckFinished(false);
    view.log(JetBuildCheck::describeOutcome(outcome));
    return concluded(view, JetBuildCheck::finish(request, outcome)) == CheckResult::Passed;
}
