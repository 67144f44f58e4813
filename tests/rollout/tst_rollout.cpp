// A roll-out as a login script runs it: workstations set up without a window, at the same time,
// against one shared data directory of the Small-Business edition whose base data are missing.
// The base data are a generated tree of a few thousand small files and a few large ones; the
// copies are real processes of the program, stopped and killed with signals.

#include "platform/filecopy.h"
#include "quietstation.h"
#include "renamehold.h"
#include "sharedjetdatabase.h"
#include "treegen.h"
#include "treesnapshot.h"

#include <QDirIterator>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <vector>

namespace {

// The folder of the large files, below "Konfig" and the data directory.
const QString kLarge = QStringLiteral("Gross");

// Stations with the same generated base data, each with its own product installation and
// KTClient.cfg, all pointing at the first station's shared data directory.
class Rollout
{
public:
    Rollout(int stationCount, int largeFiles, qint64 largeSize)
    {
        for (int i = 0; i < stationCount; ++i)
            m_stations.push_back(std::make_unique<Station>());
        const QString konfig = station(0).konfig();
        QVERIFY(QDir(konfig).removeRecursively());
        TreeGen::Options options;
        options.folders = 80;
        options.files = 2500;
        options.minSize = 16;
        options.maxSize = 4096;
        QVERIFY(TreeGen::generate(konfig, options));
        QByteArray large(largeSize, Qt::Uninitialized);
        for (int n = 0; n < largeFiles; ++n) {
            for (qsizetype i = 0; i < large.size(); ++i)
                large[i] = char(i * (n + 3) + i / 65521);
            Station::write(konfig + u'/' + kLarge + QStringLiteral("/Teil %1.fdb").arg(n), large);
        }
        // The other installations get the same files as hard links.
        for (int i = 1; i < stationCount; ++i) {
            QVERIFY(QDir(station(i).konfig()).removeRecursively());
            QCOMPARE(QProcess::execute(QStringLiteral("cp"),
                                       {QStringLiteral("-al"), konfig, station(i).konfig()}),
                     0);
        }

        // The first workstation made the data directory and its database; a copy of its base
        // data got as far as the folder of the large files.
        QVERIFY(writeJet(shared(), 206));
        QVERIFY(QDir().mkpath(shared() + kLarge));
        for (const auto &each : m_stations)
            QVERIFY(writeConfigFile(each->configFile(),
                                    {Edition::SmallBusiness, shared(), {}, {}, {}}));

        // The complete data directory: the base data with the existing database in place of the
        // templates.
        m_expected = treeSnapshot(konfig, false);
        m_expected.remove(QStringLiteral("Daten/NewCont.fdb"));
        m_expected.remove(QStringLiteral("Daten/NewLog.fdb"));
        m_expected.insert(QStringLiteral("Daten/Contact.fdb"),
                          readFile(shared() + QStringLiteral("Daten/Contact.fdb")));
    }

    Station &station(int i) const { return *m_stations.at(size_t(i)); }
    int size() const { return int(m_stations.size()); }
    QString shared() const { return station(0).sharedDir(); }

    // Every file of the complete data directory is there under its name, whole.
    QStringList missing() const
    {
        const QMap<QString, QByteArray> there = treeSnapshot(shared(), false);
        QStringList missing;
        for (auto entry = m_expected.cbegin(); entry != m_expected.cend(); ++entry) {
            if (there.value(entry.key()) != entry.value())
                missing.append(entry.key());
        }
        return missing;
    }
    // The data directory is exactly the complete one: no file under a temporary name either.
    void verifyExact() const { QCOMPARE(treeSnapshot(shared(), true), m_expected); }

private:
    std::vector<std::unique_ptr<Station>> m_stations;
    QMap<QString, QByteArray> m_expected;
};

// Files under a temporary name of the copy below root.
QStringList temporaryFiles(const QString &root)
{
    QStringList found;
    QDirIterator it(root, {u'.' + Platform::kCopyStem + QStringLiteral("~*")},
                    QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        found.append(it.next());
    return found;
}

// Kills the processes that are still running when a test ends, stopped ones included, and
// deletes those that nobody else took.
class Reaper
{
public:
    void add(QProcess *process) { m_processes.push_back(process); }
    ~Reaper()
    {
        for (const QPointer<QProcess> &process : m_processes) {
            if (process && process->state() != QProcess::NotRunning) {
                ::kill(pid_t(process->processId()), SIGKILL);
                process->waitForFinished();
            }
            delete process.data();
        }
    }

private:
    std::vector<QPointer<QProcess>> m_processes;
};

} // namespace

class tst_Rollout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stoppedCopyIsNoSuccess();
    void killedCopyIsRepaired();
    void tenWorkstationsAtOnce();
};

// A copy stopped half-way has not marked the data directory as complete, and a workstation that
// starts meanwhile completes the tree itself before it reports success. The stopped copy, let go
// again, finds its files made and ends as complete too.
void tst_Rollout::stoppedCopyIsNoSuccess()
{
    Rollout rollout(2, 3, 24 << 20);
    RenameHold hold;
    Reaper reaper;
    Launch launch;
    launch.childSetup = hold.childSetup();
    QProcess *first = startQuiet(rollout.station(0), {}, launch);
    reaper.add(first);
    QVERIFY(first->waitForStarted());
    if (!hold.attach())
        QSKIP("The kernel does not let a test hold the program's renames (seccomp user "
              "notification).");
    const QString large = rollout.shared() + kLarge;
    QVERIFY(hold.stopWhen(*first, [&] { return !temporaryFiles(large).isEmpty(); }));
    QVERIFY(!QFileInfo::exists(rollout.shared() + kMarker));
    QVERIFY(!rollout.missing().isEmpty());

    const Run second = runQuiet(rollout.station(1));
    QVERIFY2(second.exitCode == Complete, qPrintable(second.standardError));
    QCOMPARE(rollout.missing(), QStringList());
    QCOMPARE(rollout.station(1).storedDataDir(), QVariant(rollout.shared()));
    // The stopped copy's unfinished file is its own and stays while it lives.
    QVERIFY(!temporaryFiles(large).isEmpty());

    hold.resume(*first);
    const Run firstRun = finish(first);
    QVERIFY2(firstRun.exitCode == Complete, qPrintable(firstRun.standardError));
    rollout.verifyExact();
}

// A copy that dies while it writes a large file (here at a file-size limit, whose signal ends
// it) leaves that file only under its temporary name; the next workstation removes what the
// dead one left, copies what is missing and leaves the tree exactly as complete as a copy that
// ran through.
void tst_Rollout::killedCopyIsRepaired()
{
    Rollout rollout(2, 3, 24 << 20);
    Reaper reaper;
    Launch launch;
    launch.childSetup = [] {
        ::signal(SIGXFSZ, SIG_DFL);
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        rlimit fileSize{};
        ::getrlimit(RLIMIT_FSIZE, &fileSize);
        fileSize.rlim_cur = 1 << 20;
        ::setrlimit(RLIMIT_FSIZE, &fileSize);
    };
    QProcess *first = startQuiet(rollout.station(0), {}, launch);
    reaper.add(first);
    QCOMPARE(finish(first).exitCode, -1);
    QVERIFY(!temporaryFiles(rollout.shared() + kLarge).isEmpty());
    QVERIFY(!QFileInfo::exists(rollout.shared() + kMarker));

    const Run next = runQuiet(rollout.station(1));
    QVERIFY2(next.exitCode == Complete, qPrintable(next.standardError));
    QCOMPARE(temporaryFiles(rollout.shared()), QStringList());
    rollout.verifyExact();
    QVERIFY2(readText(rollout.station(1).logFile()).contains(QStringLiteral("Reste abgebrochener")),
             qPrintable(readText(rollout.station(1).logFile())));
    QCOMPARE(rollout.station(0).storedDataDir(), QVariant());
    QCOMPARE(rollout.station(1).storedDataDir(), QVariant(rollout.shared()));
}

// Ten workstations let go at one moment: whichever ends with success ends when the tree is
// complete (the others are held still while that is checked), none fails because of another, and
// the tree is exactly the complete one at the end.
void tst_Rollout::tenWorkstationsAtOnce()
{
    Rollout rollout(10, 2, 4 << 20);
    // Each workstation waits for a line from the gate; held open here, one write lets all go.
    const QString gate = rollout.station(0).root() + QStringLiteral("/Startsignal");
    QCOMPARE(::mkfifo(QFile::encodeName(gate).constData(), 0600), 0);
    QFile gateWriter(gate);
    QVERIFY(gateWriter.open(QIODevice::ReadWrite | QIODevice::Unbuffered));
    Reaper reaper;
    std::vector<QProcess *> processes;
    for (int i = 0; i < rollout.size(); ++i) {
        Launch launch;
        launch.gate = gate;
        processes.push_back(startQuiet(rollout.station(i), {}, launch));
        reaper.add(processes.back());
    }
    for (QProcess *process : processes)
        QVERIFY(process->waitForStarted());

    QEventLoop loop;
    int running = rollout.size();
    QStringList problems;
    for (int i = 0; i < rollout.size(); ++i) {
        QProcess *process = processes[size_t(i)];
        QObject::connect(process, &QProcess::finished, &loop, [&, i, process](int exitCode) {
            if (exitCode != Complete) {
                problems.append(QStringLiteral("workstation %1 ended with %2: %3")
                                    .arg(i)
                                    .arg(exitCode)
                                    .arg(QString::fromUtf8(process->readAllStandardError())));
            } else {
                std::vector<QProcess *> held;
                for (QProcess *other : processes) {
                    if (other->state() != QProcess::NotRunning) {
                        stopProcess(*other);
                        held.push_back(other);
                    }
                }
                const QStringList missing = rollout.missing();
                if (!missing.isEmpty())
                    problems.append(QStringLiteral("workstation %1 ended with 0 while %2 were "
                                                   "missing, first %3")
                                        .arg(i)
                                        .arg(missing.size())
                                        .arg(missing.first()));
                for (QProcess *other : held)
                    resumeProcess(*other);
            }
            if (--running == 0)
                loop.quit();
        });
    }
    QCOMPARE(gateWriter.write(QByteArray(rollout.size(), '\n')), qint64(rollout.size()));
    QTimer::singleShot(500000, &loop, &QEventLoop::quit);
    loop.exec();

    QCOMPARE(running, 0);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    rollout.verifyExact();
    for (int i = 0; i < rollout.size(); ++i)
        QCOMPARE(rollout.station(i).storedDataDir(), QVariant(rollout.shared()));
}

QTEST_GUILESS_MAIN(tst_Rollout)
#include "tst_rollout.moc"
