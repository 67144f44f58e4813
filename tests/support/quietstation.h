#pragma once

// A workstation on which the real program runs without a window, as software distribution starts
// it: a separate process with no display and no Qt platform named, the program in the client
// folder of a product installation in a temporary folder, the real registry store. The test
// target defines KONTORA_INSTASSIST, the path of the program it builds.

#include "basedatainstallation.h"
#include "readfile.h"
#include "testpostgres.h"

#include <QDateTime>
#include <QEventLoop>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <unistd.h>

// Exit codes as the README documents them for administrators.
enum Exit {
    Complete = 0,
    SettingsUnusable = 1,
    BadCommandLine = 2,
    ConfigFileMissing = 3,
    ConfigFileInvalid = 4,
    SqlServerRefused = 5,
    OldDatabaseFormat = 6,
    BaseDataCopyFailed = 7,
    RegistryNotWritten = 8,
    TestEnvironmentRefused = 9,
    AlreadySetUp = 10,
    LogNotWritable = 12,
    SharedDataUnreachable = 13,
};

// A workstation's product installation with the program in its client folder, the product's
// base data in "Konfig", a shared data directory beside it, and a Personal base folder.
class Station : public BaseDataInstallation
{
public:
    Station()
    {
        // A hard link where the file system allows it: many stations need no copies of the
        // program, and the program still finds its product folder through its own path.
        const QByteArray from = QFile::encodeName(QStringLiteral(KONTORA_INSTASSIST));
        if (::link(from.constData(), QFile::encodeName(program()).constData()) != 0)
            QFile::copy(QStringLiteral(KONTORA_INSTASSIST), program());
        settings({});
    }

    QString program() const { return clientFolder() + QStringLiteral("/InstAssist"); }
    QString baseFolder() const { return root() + QStringLiteral("/Eigene Dateien/"); }
    QString personalDir() const { return baseFolder() + QStringLiteral("Kontora18"); }
    QString logFile() const { return root() + QStringLiteral("/Protokoll 1.log"); }

    // InstAssist.ini with the store, the Personal base folder and further lines.
    void settings(const QByteArray &more) const { writeSettings(baseFolder(), more); }
};

inline QString readText(const QString &path)
{
    return QString::fromUtf8(readFile(path));
}

// How a run of the program ended; exit code -1 when it did not end normally.
struct Run
{
    int exitCode = -1;
    QString standardError;
    QDateTime endedAt;
};

// How a run is started besides its words: a command it runs under, environment variables, what
// the child does before it starts the program, and a gate: a named pipe from which a line is read
// before the program starts, so that many can be let go at one moment by one write.
struct Launch
{
    QStringList wrapper;
    QMap<QString, QString> environment;
    std::function<void()> childSetup;
    QString gate;
};

// Starts the program with "~zeigeform /quiet", the station's log and further words. The caller
// owns the process.
inline QProcess *startQuiet(const Station &station, const QStringList &words,
                            const Launch &launch = {})
{
    auto *process = new QProcess;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    if (TestPostgres::available())
        environment.insert(QStringLiteral("PGPORT"), TestPostgres::port());
    for (auto it = launch.environment.begin(); it != launch.environment.end(); ++it)
        environment.insert(it.key(), it.value());
    // The leak check at the program's exit stops all its threads and now and then fails on its
    // own with exit code 1 in a loaded run; the roads' leaks are checked in the tests that run
    // them in process. Every other sanitizer check stays on.
    QString sanitizer = environment.value(QStringLiteral("ASAN_OPTIONS"));
    if (!sanitizer.isEmpty())
        sanitizer += u':';
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       sanitizer + QStringLiteral("detect_leaks=0"));
    process->setProcessEnvironment(environment);
    if (launch.childSetup)
        process->setChildProcessModifier(launch.childSetup);
    QStringList command = launch.wrapper;
    if (!launch.gate.isEmpty())
        command += QStringList{QStringLiteral("sh"), QStringLiteral("-c"),
                               QStringLiteral("read -r line < \"$0\" && exec \"$@\""), launch.gate};
    command +=
        QStringList{station.program(), QStringLiteral("~zeigeform"), QStringLiteral("/quiet"),
                    QStringLiteral("/log=\"") + station.logFile() + u'"'} +
        words;
    process->start(command.first(), command.mid(1));
    return process;
}

// Waits for the end of a run and takes the process; in an event loop, so that stand-in servers
// of this thread serve the run meanwhile.
inline Run finish(QProcess *process)
{
    const std::unique_ptr<QProcess> owned(process);
    Run run;
    QEventLoop loop;
    QObject::connect(process, &QProcess::finished, &loop, [&] {
        run.endedAt = QDateTime::currentDateTime();
        loop.quit();
    });
    QTimer::singleShot(300000, &loop, &QEventLoop::quit);
    if (process->state() != QProcess::NotRunning)
        loop.exec();
    if (process->state() != QProcess::NotRunning || process->exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process->exitCode();
    run.standardError = QString::fromUtf8(process->readAllStandardError());
    return run;
}

inline Run runQuiet(const Station &station, const QStringList &words = {},
                    const Launch &launch = {})
{
    return finish(startQuiet(station, words, launch));
}

// The first line of the log that holds text; empty when none does.
inline QString logLine(const QString &log, const QString &text)
{
    const QStringList lines = log.split(u'\n');
    const auto found = std::find_if(lines.begin(), lines.end(),
                                    [&](const QString &line) { return line.contains(text); });
    return found == lines.end() ? QString() : *found;
}

// The log holds the message with its id as one line, and so does standard error; a question
// with the answer it got, any other message with none.
inline void verifyMessage(const Station &station, const Run &run, const QString &id,
                          const QString &text, const QString &answer = {})
{
    QString tag = QStringLiteral("[") + id + QStringLiteral("] ");
    const QString log = readText(station.logFile());
    const QString line = logLine(log, tag);
    QVERIFY2(!line.isEmpty(), qPrintable(log));
    QVERIFY2(run.standardError.contains(tag), qPrintable(run.standardError));
    if (!text.isEmpty()) {
        QString flat = text;
        flat.replace(u'\r', QStringLiteral(" | "));
        QVERIFY2(line.contains(flat), qPrintable(line));
    }
    if (answer.isEmpty())
        QVERIFY2(!line.contains(QStringLiteral(" -> ")), qPrintable(line));
    else
        QVERIFY2(line.endsWith(QStringLiteral(" -> ") + answer), qPrintable(line));
}
