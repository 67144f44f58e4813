#include "setup/datenbankpruefung.h"

#include "common/offthread.h"
#include "database/jetbuildcheck.h"
#include "database/sqlconnectioncheck.h"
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

    view.databaseCheckStarted(true);
    const SqlConnectionCheck::Outcome outcome =
        runOffThread([r = *request] { return SqlConnectionCheck::open(r); });
    view.databaseCheckFinished(true);

    if (outcome.opened) {
        state.SQLServerName = request->serverName;
        state.SQLLogin = request->login;
        state.SQLKennwort = request->password;
    }
    return concluded(view, SqlConnectionCheck::finish(outcome)) == CheckResult::Passed;
}

bool PruefeDatenbankBuild(SetupView &view, const Global &state, const QString &dataDir)
{
    const JetBuildCheck::Request request{dataDir, state.settings.jetDriver,
                                         state.settings.jetPassword};
    view.databaseCheckStarted(false);
    const std::optional<quint8> build =
        runOffThread([request] { return JetBuildCheck::readBuild(request); });
    view.databaseCheckFinished(false);
    return concluded(view, JetBuildCheck::finish(request, build)) == CheckResult::Passed;
}
