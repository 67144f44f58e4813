// Times a further workstation set up as software distribution does it - the program itself,
// started with "~zeigeform /quiet", KTClient.cfg in its product directory, the shared data
// directory without base data - against "cp -r" of the same generated tree in the same run, and
// prints the ratio of the medians. The program's time includes its start and its end.
#include "config/fuelltext.h"
#include "config/konfiginhalt.h"
#include "copytree.h"
#include "median.h"
#include "startup/settings.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTextStream>

namespace {

bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Quiet further workstation against cp -r."));
    const CopyTree copyTree(parser, QStringLiteral("9"));
    parser.process(app);

    const auto work = copyTree.workFolder(QStringLiteral("kontora-unattendedbench"), out);
    if (!work)
        return 1;
    // The product installation: the program in its client folder, the tree as its base data.
    const QString productDir = work->filePath(QStringLiteral("Kontora")) + u'/';
    const QString konfig = productDir + QStringLiteral("Konfig");
    const QString client = productDir + QStringLiteral("RizezuduDuzuzer/Client");
    const QString program = client + QStringLiteral("/InstAssist");
    const QString shared = work->filePath(QStringLiteral("Netz")) + u'/';
    const QString logFile = work->filePath(QStringLiteral("InstAssist.log"));
    QDir().mkpath(client);
    const std::optional<QByteArray> config = KonfigInhalt(
        {Edition::SmallBusiness, shared, {}, {}, {}}, Settings::defaults().fileKey, systemZufall);
    if (!QFile::copy(QStringLiteral(KONTORA_INSTASSIST), program) || !config ||
        !writeFile(productDir + QStringLiteral("KTClient.cfg"), *config) ||
        !writeFile(client + QStringLiteral("/InstAssist.ini"),
                   "[Paths]\nRegistryStore=" +
                       work->filePath(QStringLiteral("registry.reg")).toUtf8() + '\n')) {
        out << "cannot lay out the product installation in " << productDir << "\n";
        return 1;
    }

    if (!copyTree.generate(konfig, out))
        return 1;

    QList<double> quietMs;
    QList<double> cpMs;
    const auto runQuiet = [&] {
        QDir().mkpath(shared);
        QElapsedTimer clock;
        clock.start();
        // Its log is in the log file; standard error would only repeat it here.
        QProcess quiet;
        quiet.setStandardOutputFile(QProcess::nullDevice());
        quiet.setStandardErrorFile(QProcess::nullDevice());
        quiet.start(program, {QStringLiteral("~zeigeform"), QStringLiteral("/quiet"),
                              QStringLiteral("/log=") + logFile});
        const bool done = quiet.waitForFinished(-1) && quiet.exitStatus() == QProcess::NormalExit;
        const int exitCode = done ? quiet.exitCode() : -1;
        quietMs.append(clock.nsecsElapsed() / 1e6);
        clearAway(shared);
        return exitCode == 0;
    };
    const auto runCp = [&](int round) {
        return timeCp(konfig, work->filePath(QStringLiteral("cp-%1").arg(round)), cpMs);
    };

    const int roundCount = copyTree.rounds();
    for (int round = 0; round < roundCount; ++round) {
        // Alternating the order keeps a warming cache or a busy neighbour from favouring one side.
        const bool ok = round % 2 ? runCp(round) && runQuiet() : runQuiet() && runCp(round);
        if (!ok) {
            out << "round " << round + 1 << ": a copy failed; see " << logFile << "\n";
            return 1;
        }
        out << "round " << round + 1 << ": InstAssist /quiet " << Qt::fixed
            << qSetRealNumberPrecision(0) << quietMs.last() << " ms, cp -r " << cpMs.last()
            << " ms\n";
        out.flush();
    }

    const double ratio = median(quietMs) / median(cpMs);
    out << "median: InstAssist /quiet " << median(quietMs) << " ms, cp -r " << median(cpMs)
        << " ms\n"
        << "ratio InstAssist /quiet / cp -r: " << qSetRealNumberPrecision(2) << ratio
        << " (goal: at most 1.05)\n";
    return 0;
}
