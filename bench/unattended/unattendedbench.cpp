// Times a further workstation set up as software distribution does it - the program itself,
// started with "~zeigeform /quiet", KTClient.cfg in its product directory, the shared data
// directory without base data - against "cp -r" of the same generated tree in the same run, and
// prints the ratio of the medians. The program's time includes its start and its end.
#include "copytree.h"
#include "median.h"
#include "quietworkstation.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTextStream>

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
    const QuietWorkstation station(work->filePath(QStringLiteral("Kontora")) + u'/', work->path());
    const QString shared = work->filePath(QStringLiteral("Netz")) + u'/';
    const QString konfig = station.konfig();
    if (!station.layOut(shared)) {
        out << "cannot lay out the product installation in " << station.productDir() << "\n";
        return 1;
    }

    if (!copyTree.generate(konfig, out))
        return 1;

    QList<double> quietMs;
    QList<double> cpMs;
    const auto runQuiet = [&] {
        QuietWorkstation::prepareShared(shared);
        QElapsedTimer clock;
        clock.start();
        QProcess quiet;
        station.start(quiet);
        const bool ok = QuietWorkstation::succeeded(quiet);
        quietMs.append(clock.nsecsElapsed() / 1e6);
        clearAway(shared);
        return ok;
    };
    const auto runCp = [&](int round) {
        return timeCp(konfig, work->filePath(QStringLiteral("cp-%1").arg(round)), cpMs);
    };

    const int roundCount = copyTree.rounds();
    for (int round = 0; round < roundCount; ++round) {
        // Alternating the order keeps a warming cache or a busy neighbour from favouring one side.
        const bool ok = round % 2 ? runCp(round) && runQuiet() : runQuiet() && runCp(round);
        if (!ok) {
            out << "round " << round + 1 << ": a copy failed; see " << station.logFile() << "\n";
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
