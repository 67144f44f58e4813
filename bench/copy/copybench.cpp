// Times the base-data copy as the wizard runs it - KopiereBasisdaten of the form, with the
// progress page shown - against "cp -r" of the same generated tree in the same run, and prints
// the ratio of the medians. The copy without any display is timed as well, to tell the page's
// share from the copy's.
#include "median.h"
#include "setup/basedatacopy.h"
#include "setup/copyprogress.h"
#include "setup/kopierebasisdaten.h"
#include "startup/global.h"
#include "treegen.h"
#include "wizard/frmmdi.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <unistd.h>

namespace {

class NoProgress : public CopyProgress
{
public:
    void setMaximum(qint32 maximum) override { m_maximum = maximum; }
    qint32 maximum() const override { return m_maximum; }
    void step(qint32) override {}

private:
    qint32 m_maximum = 0;
};

// Removes a finished copy and lets its writes reach the disk, so the next run starts level.
void clearAway(const QString &path)
{
    QDir(path).removeRecursively();
    ::sync();
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Base-data copy against cp -r."));
    parser.addHelpOption();
    const QCommandLineOption files(QStringLiteral("files"), QStringLiteral("Files in the tree."),
                                   QStringLiteral("n"), QStringLiteral("10000"));
    const QCommandLineOption folders(QStringLiteral("folders"),
                                     QStringLiteral("Folders in the tree."), QStringLiteral("n"),
                                     QStringLiteral("500"));
    const QCommandLineOption megabytes(QStringLiteral("megabytes"),
                                       QStringLiteral("Aimed-at size of the tree in MiB."),
                                       QStringLiteral("n"), QStringLiteral("300"));
    const QCommandLineOption rounds(QStringLiteral("rounds"),
                                    QStringLiteral("Runs of each copy, alternating."),
                                    // Disk timing scatters by tens of milliseconds a round.
                                    QStringLiteral("n"), QStringLiteral("15"));
    const QCommandLineOption place(QStringLiteral("dir"),
                                   QStringLiteral("Folder for the tree and the copies."),
                                   QStringLiteral("path"), QDir::tempPath());
    parser.addOptions({files, folders, megabytes, rounds, place});
    parser.process(app);

    QTemporaryDir work(parser.value(place) + QStringLiteral("/kontora-copybench-XXXXXX"));
    if (!work.isValid()) {
        out << "cannot create a work folder in " << parser.value(place) << "\n";
        return 1;
    }
    const QString productDir = work.filePath(QStringLiteral("Programm")) + u'/';
    const QString konfig = productDir + QStringLiteral("Konfig");
    TreeGen::Options options;
    options.variant = 18;
    options.files = parser.value(files).toInt();
    options.folders = parser.value(folders).toInt();
    options.minSize = 8;
    options.maxSize = 4 << 20;
    options.totalSize = parser.value(megabytes).toLongLong() << 20;
    options.productLayout = false;
    const auto tree = TreeGen::generate(konfig, options);
    if (!tree) {
        out << "cannot generate the tree in " << konfig << "\n";
        return 1;
    }
    out << "tree: " << tree->folders << " folders, " << tree->files << " files, "
        << tree->bytes / (1 << 20) << " MiB in " << konfig << "\n";
    out.flush();

    // The form deletes itself when it closes.
    auto *form = new frmMDI;
    form->show();
    form->ShowPage(Page::Progress);
    form->Edition = Edition::SmallBusiness;
    global().productDir = productDir;

    QList<double> formMs;
    QList<double> bareMs;
    QList<double> cpMs;
    const auto runForm = [&](int round) {
        global().dataDir = work.filePath(QStringLiteral("Kopie-%1").arg(round));
        QElapsedTimer clock;
        clock.start();
        const bool ok =
            KopiereBasisdaten(*form, global().productDir, global().dataDir, form->Edition);
        formMs.append(clock.nsecsElapsed() / 1e6);
        clearAway(global().dataDir);
        return ok;
    };
    const auto runBare = [&](int round) {
        QString dataDir = work.filePath(QStringLiteral("Kopie-%1").arg(round));
        NoProgress noProgress;
        QElapsedTimer clock;
        clock.start();
        const BaseDataResult result =
            copyBaseData(productDir, dataDir, Edition::SmallBusiness, noProgress);
        bareMs.append(clock.nsecsElapsed() / 1e6);
        clearAway(dataDir);
        return result == BaseDataResult::Ok;
    };
    const auto runCp = [&](int round) {
        const QString target = work.filePath(QStringLiteral("cp-%1").arg(round));
        QElapsedTimer clock;
        clock.start();
        const int exitCode =
            QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-r"), konfig, target});
        cpMs.append(clock.nsecsElapsed() / 1e6);
        clearAway(target);
        return exitCode == 0;
    };

    const int roundCount = qMax(1, parser.value(rounds).toInt());
    for (int round = 0; round < roundCount; ++round) {
        // Alternating the order keeps a warming cache or a busy neighbour from favouring one side.
        const bool ok = round % 2 ? runCp(round) && runForm(round) && runBare(round)
                                  : runBare(round) && runForm(round) && runCp(round);
        if (!ok) {
            out << "round " << round + 1 << ": a copy failed\n";
            return 1;
        }
        out << "round " << round + 1 << ": KopiereBasisdaten " << Qt::fixed
            << qSetRealNumberPrecision(0) << formMs.last() << " ms (without page " << bareMs.last()
            << " ms), cp -r " << cpMs.last() << " ms\n";
        out.flush();
    }
    form->close();

    const double ratio = median(formMs) / median(cpMs);
    out << "median: KopiereBasisdaten " << median(formMs) << " ms (without page " << median(bareMs)
        << " ms), cp -r " << median(cpMs) << " ms\n"
        << "ratio KopiereBasisdaten / cp -r: " << qSetRealNumberPrecision(2) << ratio
        << " (goal: at most 1.05)\n";
    return 0;
}
