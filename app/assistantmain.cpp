#include "app/assistantmain.h"

#include "app/skin.h"
#include "common/offthread.h"
#include "platform/commandline.h"
#include "platform/desktoppresenter.h"
#include "platform/dialogfont.h"
#include "platform/dialoghandler.h"
#include "startup/global.h"
#include "startup/module.h"
#include "startup/startuprules.h"
#include "unattended/quietcommand.h"
#include "unattended/runlog.h"
#include "unattended/unattended.h"
#include "wizard/frmmdi.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <cstdlib>

namespace {

QString programFolder()
{
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
}

// The program's end. A database check given up on may still wait in a driver; the exit must
// neither wait for it nor tear down under it what it uses, so the process then ends at once.
int leave(int code)
{
    if (workLeftBehind()) {
        std::fflush(nullptr);
        std::_Exit(code);
    }
    return code;
}

// The log of a run with the window, as the quiet mode writes it but not to standard error: a
// file that cannot be written leaves the window to run without one, its lines going to standard
// error instead. Every message to the person goes into it with its answer.
std::unique_ptr<RunLog> startLog(const QString &commandLine)
{
    auto log = std::make_unique<RunLog>(false);
    const QString named = parseQuietCommand(commandLine).logPath;
    const QString path = named.isEmpty() ? RunLog::defaultPath() : named;
    if (!log->open(path))
        log->write(QStringLiteral("Die Protokolldatei '") + path +
                   QStringLiteral("' kann nicht geschrieben werden (oder ist keine gewöhnliche "
                                  "Datei)."));
    log->write(QStringLiteral("InstAssist ") + commandLine);
    Platform::DialogHandler::instance().setRequestLog(
        [log = log.get()](const Platform::Request &request, const QString &answer) {
            log->writeRequest(request, answer);
        });
    return log;
}

} // namespace

frmMDI *showAssistant(const QString &commandLine, const QString &programFolder)
{
    std::unique_ptr<RunLog> log = startLog(commandLine);
    if (!Module::start(commandLine, programFolder)) {
        log->write(QStringLiteral("Ende: Ein Wert der Einstellungsdatei ist nicht verwendbar."));
        Platform::DialogHandler::instance().setRequestLog(nullptr);
        return nullptr;
    }
    loadSkin(global().productDir + QStringLiteral("Office2010.dll"),
             QStringLiteral("Office2010Blue.ini"));
    // Application-wide, so that every control and every dialog of the assistant has the font the
    // fixed geometry was made for; platform themes give some control classes fonts of their own,
    // which a font set on the form alone would not override.
    QApplication::setFont(Platform::dialogFont());

    auto *form = new frmMDI;
    form->setLog(std::move(log));
    form->show();
    return form;
}

int Main(int argc, char **argv)
{
    Module module;

    const QString commandLine = Platform::commandLine(argc, argv);
    if (!hasShowFormSwitch(commandLine))
        return 0;

    // The command line is the assistant's own: Qt gets only the program name, so that an option
    // of Qt's after the switch ("-platform", "-style") can neither change nor end it.
    int qtArgc = 1;
    const QuietCommand quiet = parseQuietCommand(commandLine);
    if (quiet.mode != QuietCommand::Mode::Form) {
        // No window, so nothing that needs a display: a service account or a machine without a
        // desktop session runs it as well.
        QCoreApplication app(qtArgc, argv);
        return leave(runUnattended(quiet, commandLine, programFolder()));
    }
    QApplication app(qtArgc, argv);
    auto presenter = std::make_unique<Platform::DesktopPresenter>();
    Platform::DesktopPresenter &desktop = *presenter;
    module.setPresenter(std::move(presenter));

    frmMDI *form = showAssistant(commandLine, programFolder());
    if (!form)
        return 1;
    desktop.setParentWindow(form);
    return leave(app.exec());
}
