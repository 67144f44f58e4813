// Start-up time of the assistant, from process start to the first page painted, against a bare
// Qt window started the same way. Both programs run from a product folder laid out in a
// temporary directory, alternately, and the medians of their wall times are compared. It runs
// on a private Xvfb with the xcb platform when Xvfb is installed (the goal applies there: a real
// display), and always on the offscreen platform.
//
// usage: bench_startup [RUNS]

#include "median.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

constexpr double kGoal = 1.3;

struct Program
{
    QString label;
    QString path;
    QStringList arguments;
};

// Milliseconds from start to exit of one run; nothing when it failed or hung.
std::optional<double> timeRun(const Program &program, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    process.start(program.path, program.arguments);
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return std::nullopt;
    }
    const double elapsed = timer.nsecsElapsed() / 1e6;
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return elapsed;
}

bool copyExecutable(const QString &from, const QString &to)
{
    return QFile::copy(from, to) &&
           QFile::setPermissions(to, QFile::permissions(to) | QFile::ExeOwner);
}

// Runs every program in turn, runs times after two warm-up rounds; the medians, or nothing when
// a run failed.
std::optional<std::vector<double>> measure(const std::vector<Program> &programs,
                                           const QProcessEnvironment &environment, int runs)
{
    std::vector<std::vector<double>> times(programs.size());
    for (int round = -2; round < runs; ++round) {
        for (size_t i = 0; i < programs.size(); ++i) {
            const auto elapsed = timeRun(programs[i], environment);
            if (!elapsed) {
                std::fprintf(stderr, "%s failed or did not paint\n", qPrintable(programs[i].label));
                return std::nullopt;
            }
            if (round >= 0)
                times[i].push_back(*elapsed);
        }
    }
    std::vector<double> medians;
    for (const auto &t : times)
        medians.push_back(median(t));
    return medians;
}

// A private X server on the first free display from :99 on; stopped with the object.
class PrivateXServer
{
public:
    bool start()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            return false;
        int display = 99;
        while (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(display)) ||
               QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(display)))
            ++display;
        m_server.start(xvfb, {QStringLiteral(":%1").arg(display), QStringLiteral("-screen"),
                              QStringLiteral("0"), QStringLiteral("1024x768x24"),
                              QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        for (int i = 0; i < 100; ++i) {
            if (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(display))) {
                m_display = QStringLiteral(":%1").arg(display);
                return true;
            }
            QThread::msleep(50);
        }
        return false;
    }
    ~PrivateXServer()
    {
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();
            m_server.waitForFinished(5000);
        }
    }
    QString display() const { return m_display; }

private:
    QProcess m_server;
    QString m_display;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 21;
    const QString here = QCoreApplication::applicationDirPath();

    // The product folder with the skin, the programs in its client folder, settings that keep
    // the registry store inside.
    QTemporaryDir root;
    const QString product = root.filePath(QStringLiteral("Kontora"));
    const QString client = product + QStringLiteral("/RizezuduDuzuzer/Client");
    QDir().mkpath(client);
    QFile ini(client + QStringLiteral("/InstAssist.ini"));
    if (!ini.open(QIODevice::WriteOnly) ||
        ini.write("[Paths]\nRegistryStore=../../../registry.reg\n") < 0)
        return 1;
    ini.close();
    const QString assistant = client + QStringLiteral("/assistant_probe");
    const QString bare = client + QStringLiteral("/bare_probe");
    if (!QFile::copy(QStringLiteral(KONTORA_SKIN_FILE),
                     product + QStringLiteral("/Office2010.dll")) ||
        !copyExecutable(here + QStringLiteral("/assistant_probe"), assistant) ||
        !copyExecutable(here + QStringLiteral("/bare_probe"), bare)) {
        std::fprintf(stderr, "cannot lay out the product folder in %s\n", qPrintable(root.path()));
        return 1;
    }
    const QString showForm = QStringLiteral("~zeigeform");
    const std::vector<Program> programs{
        {QStringLiteral("assistant"), assistant, {showForm}},
        {QStringLiteral("bare Qt window"), bare, {showForm}},
        {QStringLiteral("bare window with a label"), bare, {QStringLiteral("--text")}},
    };

    QProcessEnvironment base = QProcessEnvironment::systemEnvironment();
    base.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.path());
    base.insert(QStringLiteral("XDG_CONFIG_HOME"), root.path());
    // A sanitizer build would fail every run on the desktop bus's leak at exit.
    if (!base.contains(QStringLiteral("ASAN_OPTIONS")))
        base.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));

    PrivateXServer server;
    const bool haveX = server.start();
    QStringList platforms;
    if (haveX)
        platforms.append(QStringLiteral("xcb"));
    platforms.append(QStringLiteral("offscreen"));

    bool goalMet = false;
    for (const QString &platform : platforms) {
        QProcessEnvironment environment = base;
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        if (platform == u"xcb")
            environment.insert(QStringLiteral("DISPLAY"), server.display());
        const auto medians = measure(programs, environment, runs);
        if (!medians)
            return 1;
        const double ratio = (*medians)[0] / (*medians)[1];
        std::printf("start-up to first page painted, %s, %d runs each\n", qPrintable(platform),
                    runs);
        for (size_t i = 0; i < programs.size(); ++i)
            std::printf("  %-26s median %7.1f ms\n", qPrintable(programs[i].label), (*medians)[i]);
        std::printf("  ratio to the bare window %.2f, to the window with a label %.2f\n", ratio,
                    (*medians)[0] / (*medians)[2]);
        if (platform == platforms.first())
            goalMet = ratio <= kGoal;
    }
    std::printf("goal: at most %.1f on %s: %s\n", kGoal, qPrintable(platforms.first()),
                goalMet ? "met" : "NOT met");
    return 0;
}
