// Times a roll-out as a login script runs it: ten further workstations set up at once by the
// program with "~zeigeform /quiet", each from its own product installation with the same base
// data, against one shared data directory that lacks them - against "cp -r" of the same tree
// once. Prints the ratio of the medians and the bytes each workstation wrote into the shared
// data directory, which in a real roll-out cross the network.
#include "copytree.h"
#include "median.h"
#include "quietworkstation.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTextStream>

#include <memory>
#include <numeric>
#include <vector>

namespace {

// The bytes a workstation's copy wrote, from the last report in its log; -1 when there is none.
qint64 bytesWritten(const QString &logFile)
{
    QFile file(logFile);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    static const QRegularExpression written(QStringLiteral("(\\d+) Bytes geschrieben"));
    qint64 bytes = -1;
    for (auto match = written.globalMatch(QString::fromUtf8(file.readAll())); match.hasNext();)
        bytes = match.next().captured(1).toLongLong();
    return bytes;
}

double mebibytes(qint64 bytes)
{
    return double(bytes) / (1 << 20);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Ten quiet workstations at once against cp -r."));
    // The size of a product's base data.
    const CopyTree copyTree(parser, QStringLiteral("3"),
                            {QStringLiteral("3000"), QStringLiteral("150"), QStringLiteral("60")});
    const QCommandLineOption workstationCount(QStringLiteral("workstations"),
                                              QStringLiteral("Workstations set up at once."),
                                              QStringLiteral("n"), QStringLiteral("10"));
    parser.addOption(workstationCount);
    parser.process(app);
    const int count = qMax(1, parser.value(workstationCount).toInt());

    const auto work = copyTree.workFolder(QStringLiteral("kontora-rolloutbench"), out);
    if (!work)
        return 1;
    const QString shared = work->filePath(QStringLiteral("Netz")) + u'/';
    std::vector<QuietWorkstation> stations;
    for (int i = 0; i < count; ++i) {
        const QString folder = work->filePath(QStringLiteral("ws%1").arg(i));
        stations.emplace_back(folder + QStringLiteral("/Kontora/"), folder);
        if (!stations.back().layOut(shared)) {
            out << "cannot lay out the product installation in " << folder << "\n";
            return 1;
        }
    }
    const QString konfig = stations.front().konfig();
    if (!copyTree.generate(konfig, out))
        return 1;
    // The other installations hold the same files as hard links.
    for (size_t i = 1; i < stations.size(); ++i) {
        if (QProcess::execute(QStringLiteral("cp"),
                              {QStringLiteral("-al"), konfig, stations[i].konfig()}) != 0) {
            out << "cannot link the tree into " << stations[i].konfig() << "\n";
            return 1;
        }
    }
    qint64 treeBytes = 0;
    for (QDirIterator it(konfig, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        treeBytes += QFileInfo(it.next()).size();

    QList<double> rolloutMs;
    QList<double> cpMs;
    QList<double> traffic;
    const auto runRollout = [&] {
        QuietWorkstation::prepareShared(shared);
        for (const QuietWorkstation &station : stations)
            QFile::remove(station.logFile());
        std::vector<std::unique_ptr<QProcess>> processes;
        QElapsedTimer clock;
        clock.start();
        for (const QuietWorkstation &station : stations) {
            processes.push_back(std::make_unique<QProcess>());
            station.start(*processes.back());
        }
        bool ok = true;
        for (const auto &process : processes)
            ok = QuietWorkstation::succeeded(*process) && ok;
        rolloutMs.append(clock.nsecsElapsed() / 1e6);
        clearAway(shared);
        for (const QuietWorkstation &station : stations)
            traffic.append(double(bytesWritten(station.logFile())));
        return ok;
    };
    const auto runCp = [&](int round) {
        return timeCp(konfig, work->filePath(QStringLiteral("cp-%1").arg(round)), cpMs);
    };

    const int roundCount = copyTree.rounds();
    for (int round = 0; round < roundCount; ++round) {
        // Alternating the order keeps a warming cache or a busy neighbour from favouring one side.
        const bool ok = round % 2 ? runCp(round) && runRollout() : runRollout() && runCp(round);
        if (!ok) {
            out << "round " << round + 1 << ": a workstation failed; see the logs below "
                << work->path() << "\n";
            work->setAutoRemove(false);
            return 1;
        }
        out << "round " << round + 1 << ": " << count << " workstations " << Qt::fixed
            << qSetRealNumberPrecision(0) << rolloutMs.last() << " ms, cp -r " << cpMs.last()
            << " ms\n";
        out.flush();
    }

    std::sort(traffic.begin(), traffic.end());
    out << "median: " << count << " workstations " << median(rolloutMs) << " ms, cp -r "
        << median(cpMs) << " ms\n"
        << "ratio " << count << " workstations / cp -r: " << qSetRealNumberPrecision(2)
        << median(rolloutMs) / median(cpMs) << "\n"
        << "written into the shared data directory per workstation: median "
        << qSetRealNumberPrecision(1) << mebibytes(qint64(median(traffic))) << " MiB, least "
        << mebibytes(qint64(traffic.first())) << " MiB, most " << mebibytes(qint64(traffic.last()))
        << " MiB (tree " << mebibytes(treeBytes) << " MiB; all " << count << " together "
        << qSetRealNumberPrecision(2)
        << std::accumulate(traffic.begin(), traffic.end(), 0.0) / roundCount / double(treeBytes)
        << " x the tree per roll-out)\n";
    return 0;
}
