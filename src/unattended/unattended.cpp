#include "unattended/unattended.h"

#include "platform/dialoghandler.h"
#include "platform/systemservices.h"
#include "setup/furtherworkstation.h"
#include "setup/personalsetup.h"
#include "startup/global.h"
#include "startup/module.h"
#include "unattended/exitcode.h"
#include "unattended/quietcommand.h"
#include "unattended/quietview.h"
#include "unattended/runlog.h"

#include <algorithm>

using Platform::Answer;
using Platform::DialogHandler;
using Platform::Request;

namespace {

// Whether a registry write failed during the run: its message was answered.
bool registryWriteFailed()
{
    const QList<Request> &requests = DialogHandler::instance().requests();
    return std::any_of(requests.begin(), requests.end(), [](const Request &request) {
        return request.id == QStringLiteral("registry.write");
    });
}

ExitCode completion(const QuietView &view)
{
    if (!view.completed())
        return ExitCode::BaseDataCopyFailed;
    return registryWriteFailed() ? ExitCode::RegistryNotWritten : ExitCode::Complete;
}

ExitCode furtherWorkstation(QuietView &view)
{
    FurtherWorkstation road(view, global());
    const ConfigFileStatus status = road.setUp();
    // Both database checks refuse an old format through the view; the SQL Server's check then
    // ends as a refused connection, the Jet check as OldVersion.
    if (view.oldFormat())
        return ExitCode::OldDatabaseFormat;
    switch (status) {
    // Without an old format the Jet check refuses only a database that does not open.
    case ConfigFileStatus::OldVersion:
    case ConfigFileStatus::DataDirUnreachable:
        return ExitCode::SharedDataUnreachable;
    case ConfigFileStatus::ClientComplete:
    case ConfigFileStatus::BaseDataMissing:
        return completion(view);
    case ConfigFileStatus::SqlServerRefused:
        return ExitCode::SqlServerRefused;
    case ConfigFileStatus::Missing:
        return ExitCode::ConfigFileMissing;
    case ConfigFileStatus::Invalid:
    case ConfigFileStatus::InvalidOrDamaged:
    case ConfigFileStatus::Damaged:
    // Only the read-back of a file just written compares.
    case ConfigFileStatus::Ok:
    case ConfigFileStatus::Differs:
        break;
    }
    return ExitCode::ConfigFileInvalid;
}

ExitCode personal(QuietView &view)
{
    const SystemServices services(global().settings.personalBaseFolder);
    PersonalSetup road(view, global(), services);
    road.setUp();
    if (view.ended())
        return ExitCode::TestEnvironmentRefused;
    if (view.copyFailed())
        return ExitCode::BaseDataCopyFailed;
    if (view.failure() == kAlreadySetUp)
        return ExitCode::AlreadySetUp;
    if (!view.failure().isEmpty())
        return ExitCode::DataDirectoryNotMade;
    return completion(view);
}

// The dialog handler answers by itself and writes each message to the log while it lives.
class AutomaticAnswers
{
public:
    AutomaticAnswers(RunLog &log, const QuietCommand &command)
    {
        DialogHandler &dialogs = DialogHandler::instance();
        dialogs.setScripted(true);
        // No and Cancel to anything not foreseen: nothing is started or chosen unasked.
        dialogs.setDefaultAction(DialogHandler::DefaultAction::Reject);
        dialogs.setAutomaticAnswer(QStringLiteral("personal.testumgebung"),
                                   command.testEnvironment ? Answer::Yes : Answer::No);
        dialogs.setRequestLog([&log](const Request &request, const QString &answer) {
            log.writeRequest(request, answer);
        });
    }
    ~AutomaticAnswers() { DialogHandler::instance().reset(); }
    AutomaticAnswers(const AutomaticAnswers &) = delete;
    AutomaticAnswers &operator=(const AutomaticAnswers &) = delete;
};

} // namespace

int runUnattended(const QuietCommand &command, const QString &commandLine,
                  const QString &programFolder)
{
    RunLog log;
    const QString logPath = command.logPath.isEmpty() ? RunLog::defaultPath() : command.logPath;
    if (!log.open(logPath)) {
        log.write(QStringLiteral("Die Protokolldatei '") + logPath +
                  QStringLiteral("' kann nicht geschrieben werden (oder ist keine gewöhnliche "
                                 "Datei). Es wurde nichts geändert."));
        return int(ExitCode::LogNotWritable);
    }
    const AutomaticAnswers answers(log, command);
    log.write(QStringLiteral("InstAssist ") + commandLine);

    ExitCode code = ExitCode::BadCommandLine;
    if (command.mode == QuietCommand::Mode::Quiet) {
        QuietView view(log);
        if (!Module::start(commandLine, programFolder))
            code = ExitCode::SettingsUnusable;
        else
            code = command.personal ? personal(view) : furtherWorkstation(view);
    } else {
        DialogHandler::instance().messageBox(
            QStringLiteral("befehlszeile.hilfe"), quietUsage(command.badWord),
            QStringLiteral("Einrichtungsassistent ohne Fenster"), Platform::MsgStyle::Information);
    }
    // A log with gaps is a failure of its own: the run's outcome stays on standard error.
    if (log.failed()) {
        log.write(QStringLiteral("Ergebnis der Einrichtung: ") + QString::number(int(code)) +
                  QStringLiteral(": ") + exitCodeText(code));
        code = ExitCode::LogNotWritable;
    }
    log.write(QStringLiteral("Ende mit Rückgabewert ") + QString::number(int(code)) +
              QStringLiteral(": ") + exitCodeText(code));
    return int(code);
}
