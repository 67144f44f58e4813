// Times the base-data copy as the wizard runs it - KopiereBasisdaten of the form, with the
// progress page shown - against the system's own copy of the same generated tree in the same run
// ("cp -r", on Windows "xcopy /e /i"), and prints the ratio of the medians. The copy without any
// display is timed as well, to tell the page's share from the copy's.
#include "copytree.h"
#include "median.h"
#include "setup/basedatacopy.h"
#include "setup/copyprogress.h"
#include "setup/copyreport.h"
#include "setup/kopierebasisdaten.h"
#include "startup/global.h"
#include "wizard/frmmdi.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QTextStream>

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

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Base-data copy against ") + kReferenceCopy);
    // Disk timing scatters by tens of milliseconds a round.
    const CopyTree copyTree(parser, QStringLiteral("15"));
    parser.process(app);

    const auto work = copyTree.workFolder(QStringLiteral("kontora-copybench"), out);
    if (!work)
        return 1;
    const QString productDir = work->filePath(QStringLiteral("Programm")) + u'/';
    const QString konfig = productDir + QStringLiteral("Konfig");
    if (!copyTree.generate(konfig, out))
        return 1;

    // The form deletes itself when it closes.
    auto *form = new frmMDI;
    form->show();
    form->showPage(Page::Progress);
    global().productDir = productDir;

    QList<double> formMs;
    QList<double> bareMs;
    QList<double> cpMs;
    const auto runForm = [&](int round) {
        global().dataDir = work->filePath(QStringLiteral("Kopie-%1").arg(round));
        QElapsedTimer clock;
        clock.start();
        // The roads make the data directory before they fill it; cp -r makes it too.
        QDir().mkpath(global().dataDir);
        const bool ok =
            KopiereBasisdaten(*form, global().productDir, global().dataDir, Edition::SmallBusiness);
        formMs.append(clock.nsecsElapsed() / 1e6);
        clearAway(global().dataDir);
        return ok;
    };
    const auto runBare = [&](int round) {
        QString dataDir = work->filePath(QStringLiteral("Kopie-%1").arg(round));
        NoProgress noProgress;
        CopyReport report;
        QElapsedTimer clock;
        clock.start();
        QDir().mkpath(dataDir);
        const BaseDataResult result =
            copyBaseData(productDir, dataDir, Edition::SmallBusiness, noProgress, report);
        bareMs.append(clock.nsecsElapsed() / 1e6);
        clearAway(dataDir);
        return result == BaseDataResult::Ok;
    };
    const auto runCp = [&](int round) {
        return timeCp(konfig, work->filePath(QStringLiteral("cp-%1").arg(round)), cpMs);
    };

    const int roundCount = copyTree.rounds();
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
            << " ms), " << kReferenceCopy << ' ' << cpMs.last() << " ms\n";
        out.flush();
    }
    form->close();

    const double ratio = median(formMs) / median(cpMs);
    out << "median: KopiereBasisdaten " << median(formMs) << " ms (without page " << median(bareMs)
        << " ms), " << kReferenceCopy << ' ' << median(cpMs) << " ms\n"
        << "ratio KopiereBasisdaten / " << kReferenceCopy << ": " << qSetRealNumberPrecision(2)
        << ratio << " (goal: at most 1.05)\n";
    return 0;
}
