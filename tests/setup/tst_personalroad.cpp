// The Personal edition's road without the window: real folders, the real registry store, and a
// recording view in the form's place.

#include "filesystemfaults.h"
#include "personalinstallation.h"
#include "platform/systemservices.h"
#include "recordingview.h"
#include "setup/basedatacopy.h"
#include "setup/personalsetup.h"
#include "testmodule.h"

#include <QTest>
#include <QTimer>

#include <memory>
#include <optional>
#include <sys/stat.h>

using Platform::Answer;
using Platform::Request;

namespace {

// The status texts a copy failure shows: kNoDataText when Konfig cannot serve as a source,
// kIncompleteText when single entries fail.
const QString kNoDataText =
    QStringLiteral("Es existieren keine Daten oder Ihnen fehlen die Zugriffsrechte.");
const QString kIncompleteText = QStringLiteral("Beim Kopiervorgang sind Fehler aufgetreten.");
// Panel headings: the copy's own failure versus the road's refusal to write the data directory.
const QString kCopyFailedPanel = QStringLiteral("Ein Fehler ist aufgetreten!");
const QString kNoWriteRightsPanel =
    QStringLiteral("Ihnen fehlen Schreibrechte zum Datenverzeichnis!");

// The view calls of a run that copies and completes without interruption.
const QStringList kCompleted{QStringLiteral("showPage 1"), QStringLiteral("copyStarted"),
                             QStringLiteral("copyFinished"), QStringLiteral("showCompletion")};

// Runs the road as the click on its link does.
void runRoad(RecordingView &view)
{
    // Reads personalBaseFolder from global() at call time, so a test that moves the base folder
    // must do so before calling; the road lives only for the one setUp.
    const SystemServices services(global().settings.personalBaseFolder);
    PersonalSetup road(view, global(), services);
    road.setUp();
}

// The person in front of the screen, answering message boxes one after the other; it also notes
// what the road had told the view when each box came up.
class Person : public Platform::Presenter
{
public:
    // Takes the answers in the order the boxes come up; the view is held by reference and must
    // outlive the Person.
    Person(QList<int> answers, const RecordingView &view)
        : m_answers(std::move(answers))
        , m_view(view)
    {}

    // One box as the person saw it: the request together with the view's calls at that moment.
    struct Seen
    {
        Request request;
        QStringList viewCalls;
    };
    QList<Seen> seen;

    // Records the box before answering; once the scripted answers run out every further box gets
    // Ok, which is how the refusal box at the end of a refused row gets its answer.
    Answer messageBox(const Request &request) override
    {
        seen.append({request, m_view.calls});
        return m_answers.isEmpty() ? Answer::Ok : Answer(m_answers.takeFirst());
    }
    // All other dialogs are declined, returning empty names and false.
    QString saveFileName(const Request &) override { return {}; }
    QString chooseFolder(const Request &) override { return {}; }
    bool openDocument(const Request &) override { return false; }
    bool startProgram(const Request &) override { return false; }

private:
    QList<int> m_answers;
    const RecordingView &m_view;
};

// The test-environment question as the person reads it.
QString testEnvironmentQuestion(const QString &earlierDirectory)
{
    // The directory sits between CR pairs; the rest is fixed text that earlierVersions compares in
    // full.
    return QStringLiteral("Eine Vorgängerversion von Kontora wurde gefunden:\r\r  > '") +
           earlierDirectory +
           QStringLiteral(
               "'\r\rMit diesem Assistenten wird nun eine Testumgebung des neuen Kontora 18 "
               "eingerichtet. Anschließend können Sie alle neuen Funktionen ausführlich testen. "
               "Bei Erwerb des Updates auf Version 18 erhalten Sie einen Migrationsassistenten, "
               "der Ihre bestehenden Daten automatisch zur neuen Version konvertiert.\r\r"
               "Alle Produktivdaten Ihrer bestehenden Vorversion bleiben somit erhalten und "
               "werden bei Erwerb des Updates vollständig übernommen.\r\r"
               "Möchten Sie jetzt mit der Einrichtung Ihrer TESTUMGEBUNG beginnen?");
}

// Calls whileCopying on every turn of the event loop while the road's copy runs.
class CopyWatch
{
public:
    // A zero-interval timer fires on every pass of the event loop; ticks counts only the passes
    // while view.copying() is true, so ticks > 0 proves whileCopying ran during a copy. The lambda
    // captures the view and this, so the view must outlive the watch.
    CopyWatch(const RecordingView &view, std::function<void()> whileCopying)
    {
        QObject::connect(&m_timer, &QTimer::timeout,
                         [&view, whileCopying = std::move(whileCopying), this] {
                             if (!view.copying())
                                 return;
                             ++ticks;
                             whileCopying();
                         });
        m_timer.start(0);
    }

    int ticks = 0;

private:
    QTimer m_timer;
};

// The one fault each faults row prepares before the module starts.
enum class Fault {
    MissingKonfig,
    EmptyKonfig,
    KonfigIsAFile,
    UnreadableKonfig,
    UnreadableFile,
    DanglingLink,
    Pipe,
    TargetRunsOutOfSpace,
    DataDirBelowAFile,
    BaseFolderNotWritable,
};

} // namespace

Q_DECLARE_METATYPE(Fault)

class tst_PersonalRoad : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void setsUp();
    void countsFoldersAndFilesAsSteps();
    void secondRunStopsAtTheExistingSetup();
    void earlierVersions_data();
    void earlierVersions();
    void faults_data();
    void faults();
    void completionWithoutRegistryStore();
    void failedCopyLeavesNoDataDirectory();
    void loserOfTwoRunsFindsTheOtherOnesDirectory();
    void dataDirectoryInsideKonfigIsRefused();
};

void tst_PersonalRoad::setsUp()
{
    TestModule module;
    PersonalInstallation installation;
    installation.fillKonfig();
    // Taken before the run, from the installation's Konfig as filled.
    const QMap<QString, QByteArray> expected = installation.expectedCopy();
    QVERIFY(module.start(installation.programFolder()));
    RecordingView view;

    runRoad(view);

    QCOMPARE(view.calls, kCompleted);
    // Folders and files alike are steps, and every one was reached.
    QCOMPARE(view.copyMaximum, qint32(expected.size()));
    QCOMPARE(view.copySteps, view.copyMaximum);
    QVERIFY(module.requests().isEmpty());
    // The data directory: the visible tree byte for byte, the templates put in place.
    const QString dataDir = installation.dataDir() + u'/';
    QCOMPARE(global().dataDir, dataDir);
    QCOMPARE(treeSnapshot(dataDir, true), expected);
    QCOMPARE(installation.storedDataDir(), QVariant(dataDir));
    // The base folder holds only the one data directory it made.
    QCOMPARE(installation.baseFolderEntries(), QStringList{QStringLiteral("Kontora18")});
}

void tst_PersonalRoad::countsFoldersAndFilesAsSteps()
{
    TestModule module;
    PersonalInstallation installation;
    // Four top-level files plus three in each of A and B make ten files; with folders A and B that
    // is 12 steps.
    for (const char *name : {"Eins.ini", "Zwei.ini", "Drei.ini", "Vier.ini", "A/1.txt", "A/2.txt",
                             "A/3.txt", "B/1.txt", "B/2.txt", "B/3.txt"})
        installation.file(QString::fromUtf8(name), name);
    QVERIFY(module.start(installation.programFolder()));
    RecordingView view;

    runRoad(view);

    QCOMPARE(view.copyMaximum, 12);
    QCOMPARE(view.copySteps, 12);
    QCOMPARE(view.calls, kCompleted);
}

void tst_PersonalRoad::secondRunStopsAtTheExistingSetup()
{
    TestModule module;
    PersonalInstallation installation;
    installation.fillKonfig();
    // A data directory from an earlier set-up, holding work that the second run must leave in
    // place.
    QVERIFY(QDir().mkpath(installation.dataDir()));
    // Work done in the data directory must survive.
    PersonalInstallation::write(installation.dataDir() + QStringLiteral("/Daten/Contact.fdb"),
                                "contacts");
    const QMap<QString, QByteArray> before = treeSnapshot(installation.dataDir(), true);
    QVERIFY(module.start(installation.programFolder()));
    RecordingView view;

    runRoad(view);

    QCOMPARE(view.calls,
             QStringList({QStringLiteral("showPage 1"), QStringLiteral("showFailure")}));
    QCOMPARE(
        view.failure,
        RecordingView::Failure(
            {QStringLiteral("Abbruch: Kontora wurde bereits eingerichtet!"),
             QStringLiteral("Siehe: '") + installation.dataDir() + QStringLiteral("/'"), true}));
    // Written again, this time as the road found it: without a final separator.
    QCOMPARE(installation.storedDataDir(), QVariant(installation.dataDir()));
    QCOMPARE(treeSnapshot(installation.dataDir(), true), before);
    QVERIFY(module.requests().isEmpty());
}

void tst_PersonalRoad::earlierVersions_data()
{
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QStringList>("asked"); // the earlier directories, in the order asked
    QTest::addColumn<bool>("refused");

    // Answers travel as ints because the column type is QList<int>; Person turns them back into
    // Answer.
    const int yes = int(Answer::Yes);
    const int no = int(Answer::No);
    const QStringList none;
    const QStringList both{QStringLiteral("Kontora17"), QStringLiteral("Kontora14")};
    // The first question, about 17, is answered yes and the one about 14 no, so both are asked and
    // the run ends refused.
    QTest::newRow("17 and 14, yes then no") << both << none << QList<int>{yes, no} << both << true;
    // A no to the first question ends the run, so 14 is never asked about.
    QTest::newRow("17 and 14, no at once")
        << both << none << QList<int>{no} << QStringList{both.first()} << true;
    QTest::newRow("17 and 14, yes twice") << both << none << QList<int>{yes, yes} << both << false;
    // A folder named plainly Kontora counts as an earlier version too.
    QTest::newRow("11 has no number")
        << QStringList{QStringLiteral("Kontora")} << none << QList<int>{no}
        << QStringList{QStringLiteral("Kontora")} << true;
    // None of these four folder names raises a question, so no box appears and the set-up
    // completes.
    QTest::newRow("older and newer are not looked for")
        << QStringList{QStringLiteral("Kontora10"), QStringLiteral("Kontora1"),
                       QStringLiteral("Kontora19"), QStringLiteral("Kontora 17")}
        << none << QList<int>{} << none << false;
    // Only folders are asked about: a file with a matching name raises no question.
    QTest::newRow("a file is no earlier version")
        << none << QStringList{QStringLiteral("Kontora17")} << QList<int>{} << none << false;
}

void tst_PersonalRoad::earlierVersions()
{
    QFETCH(QStringList, folders);
    QFETCH(QStringList, files);
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, asked);
    QFETCH(bool, refused);
    TestModule module;
    PersonalInstallation installation;
    installation.fillKonfig();
    for (const QString &folder : std::as_const(folders))
        QVERIFY(QDir().mkpath(installation.baseFolder() + folder));
    for (const QString &file : std::as_const(files))
        PersonalInstallation::write(installation.baseFolder() + file, "not a folder");
    QVERIFY(module.start(installation.programFolder()));
    RecordingView view;
    // The handler takes ownership of the Person, so the reference kept in seen stays valid as long
    // as the module lives.
    auto person = std::make_unique<Person>(answers, view);
    const Person &seen = *person;
    // Turning scripting off lets the message boxes reach the Person, whose seen list the row
    // checks afterwards.
    module.handler().setScripted(false);
    module.handler().setPresenter(std::move(person));

    runRoad(view);

    const qsizetype questions = asked.size();
    // For "17 and 14, yes then no" this is two questions plus one refusal box, three boxes in all;
    // a completed run has no refusal box.
    QCOMPARE(seen.seen.size(), questions + (refused ? 1 : 0));
    for (qsizetype i = 0; i < questions; ++i) {
        const Request &question = seen.seen.at(i).request;
        QCOMPARE(question.id, QStringLiteral("personal.testumgebung"));
        QCOMPARE(question.text, testEnvironmentQuestion(installation.baseFolder() + asked.at(i)));
        QCOMPARE(question.title, QStringLiteral("Möchten Sie eine Testumgebung einrichten?"));
        QCOMPARE(question.style, 65572);
        // Asked over the first page, before anything is set up.
        QVERIFY(seen.seen.at(i).viewCalls.isEmpty());
    }
    if (!refused) {
        QCOMPARE(view.calls, kCompleted);
        QCOMPARE(treeSnapshot(installation.dataDir(), true), installation.expectedCopy());
        return;
    }
    // The window goes before the last message, and the assistant after it.
    const Person::Seen &last = seen.seen.constLast();
    QCOMPARE(last.request.id, QStringLiteral("personal.abgelehnt"));
    QCOMPARE(last.request.text,
             QStringLiteral("Sie haben sich gegen die Installation einer Testumgebung "
                            "entschieden."));
    QCOMPARE(last.request.title, QStringLiteral("Die Einrichtungsassistent wurde beendet!"));
    QCOMPARE(last.request.style, 48);
    // When the refusal box came up the view had only hidden its window.
    QCOMPARE(last.viewCalls, QStringList{QStringLiteral("hideWindow")});
    QCOMPARE(view.calls,
             QStringList({QStringLiteral("hideWindow"), QStringLiteral("endAssistant")}));
    // A refused run leaves neither a data directory nor a stored path.
    QVERIFY(!QFileInfo::exists(installation.dataDir()));
    QVERIFY(!installation.storedDataDir().isValid());
}

void tst_PersonalRoad::faults_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("panel");  // empty: the set-up completes
    QTest::addColumn<QString>("status"); // "@" stands for the data directory
    QTest::addColumn<bool>("copyFault"); // a failure of the copy, not of the road itself

    // A placeholder, because the data directory's path is known only once the row's installation
    // exists.
    const QString dataDir = QStringLiteral("@");
    QTest::newRow("missing Konfig")
        << Fault::MissingKonfig << kCopyFailedPanel << kNoDataText << true;
    // An empty Konfig copies nothing and still completes.
    QTest::newRow("empty Konfig") << Fault::EmptyKonfig << QString() << QString() << false;
    QTest::newRow("Konfig is a file")
        << Fault::KonfigIsAFile << kCopyFailedPanel << kNoDataText << true;
    QTest::newRow("unreadable Konfig")
        << Fault::UnreadableKonfig << kCopyFailedPanel << kNoDataText << true;
    QTest::newRow("unreadable file")
        << Fault::UnreadableFile << kCopyFailedPanel << kIncompleteText << true;
    QTest::newRow("dangling link")
        << Fault::DanglingLink << kCopyFailedPanel << kIncompleteText << true;
    QTest::newRow("pipe") << Fault::Pipe << kCopyFailedPanel << kIncompleteText << true;
    QTest::newRow("target runs out of space")
        << Fault::TargetRunsOutOfSpace << kCopyFailedPanel << kIncompleteText << true;
    // Both write faults show the data directory itself as the status, under the write-rights
    // panel.
    QTest::newRow("data directory below a file")
        << Fault::DataDirBelowAFile << kNoWriteRightsPanel << dataDir << false;
    QTest::newRow("base folder not writable")
        << Fault::BaseFolderNotWritable << kNoWriteRightsPanel << dataDir << false;
}

void tst_PersonalRoad::faults()
{
    QFETCH(Fault, fault);
    QFETCH(QString, panel);
    QFETCH(QString, status);
    QFETCH(bool, copyFault);
    TestModule module;
    PersonalInstallation installation;
    // The three rows about Konfig itself need it left unfilled, as missing, empty or a plain file.
    if (fault != Fault::MissingKonfig && fault != Fault::EmptyKonfig &&
        fault != Fault::KonfigIsAFile)
        installation.fillKonfig();

    switch (fault) {
    case Fault::EmptyKonfig:
        installation.dir({});
        break;
    case Fault::KonfigIsAFile:
        PersonalInstallation::write(installation.konfig(), "no folder");
        break;
    case Fault::UnreadableKonfig:
        // Mode 0 takes every right away from the Konfig folder.
        QVERIFY(::chmod(QFile::encodeName(installation.konfig()).constData(), 0) == 0);
        break;
    case Fault::UnreadableFile:
        QVERIFY(
            ::chmod(QFile::encodeName(installation.konfig() + QStringLiteral("/res/Feldliste.ini"))
                        .constData(),
                    0) == 0);
        break;
    case Fault::DanglingLink:
        installation.link(QStringLiteral("res/Verloren.ini"), QStringLiteral("gibt es nicht.ini"));
        break;
    case Fault::Pipe:
        // A named pipe among the data files, which the copy must not end up waiting on.
        QVERIFY(::mkfifo(QFile::encodeName(installation.konfig() + QStringLiteral("/Daten/Rohr"))
                             .constData(),
                         0644) == 0);
        break;
    case Fault::DataDirBelowAFile: {
        const QString file = installation.root() + QStringLiteral("/Datei");
        PersonalInstallation::write(file, "no folder");
        // The base folder lies below a regular file, so no folder can be made there.
        installation.setBaseFolder(file + QStringLiteral("/Norvell"));
        break;
    }
    case Fault::BaseFolderNotWritable:
        QVERIFY(QDir().mkpath(installation.baseFolder()));
        // Read and execute only, so no data directory can be created in it.
        QVERIFY(::chmod(QFile::encodeName(installation.baseFolder()).constData(), 0555) == 0);
        break;
    default:
        break;
    }
    QVERIFY(module.start(installation.programFolder()));
    RecordingView view;
    {
        // The row stops early if the rights guard is not active, since the permission faults above
        // rely on it.
        WithoutOverrideRights rights;
        QVERIFY(rights.isActive());
        std::optional<FileSizeLimit> limit;
        if (fault == Fault::TargetRunsOutOfSpace) {
            // 32 * 1024 = 32768 bytes, the most any file the copy writes may grow to.
            limit.emplace(32 * 1024);
            QVERIFY(limit->isActive());
        }
        runRoad(view);
    }
    ::chmod(QFile::encodeName(installation.konfig()).constData(), 0755);
    ::chmod(QFile::encodeName(installation.baseFolder()).constData(), 0755);

    // No fault, whether in the copy or in the road, raises a message box.
    QVERIFY(module.requests().isEmpty());
    if (panel.isEmpty()) {
        QCOMPARE(view.calls, kCompleted);
        QCOMPARE(installation.storedDataDir(), QVariant(installation.dataDir() + u'/'));
        QCOMPARE(treeSnapshot(installation.dataDir(), true), installation.expectedCopy());
        return;
    }
    // For the write faults, "@" becomes the real data directory.
    status.replace(QLatin1Char('@'), installation.dataDir());
    // A failed copy is the copy's own report on the page; the road's own faults report
    // themselves in the place of the page's heading and leave no close button.
    QCOMPARE(view.calls.constLast(),
             copyFault ? QStringLiteral("showCopyFailure") : QStringLiteral("showFailure"));
    // The third field tells the copy's own failure from the road's refusal.
    QCOMPARE(view.failure, RecordingView::Failure({panel, status, copyFault}));
    QVERIFY(!view.called(QStringLiteral("showCompletion")));
    QVERIFY(!installation.storedDataDir().isValid());
}

void tst_PersonalRoad::completionWithoutRegistryStore()
{
    TestModule module;
    PersonalInstallation installation;
    installation.fillKonfig();
    // A folder where the store file should be can be neither read nor written.
    QVERIFY(QDir().mkpath(installation.storeFile()));
    QVERIFY(module.start(installation.programFolder()));
    // Drops whatever start raised, so only the road's message is counted.
    module.handler().clearRequests();
    RecordingView view;

    runRoad(view);

    // The store failure raises exactly one critical box.
    QCOMPARE(module.requests().size(), 1);
    const Request &message = module.requests().constFirst();
    QCOMPARE(message.text, QStringLiteral("Zugriffsfehler auf Registry"));
    QCOMPARE(message.title, QStringLiteral("Key-Zugriffsfehler 4"));
    QCOMPARE(message.style, Platform::MsgStyle::Critical);
    // Complete all the same.
    QCOMPARE(view.calls, kCompleted);
}

// A failed copy takes its work away: nothing a later run could take for a set-up, no KTPfad; and
// once the fault is gone, the next run sets up.
void tst_PersonalRoad::failedCopyLeavesNoDataDirectory()
{
    TestModule module;
    PersonalInstallation installation;
    installation.fillKonfig();
    // A link to nothing inside Daten makes the copy fail with kIncompleteText.
    installation.link(QStringLiteral("Daten/Verloren.fdb"), QStringLiteral("gibt es nicht"));
    QVERIFY(module.start(installation.programFolder()));
    RecordingView failed;

    runRoad(failed);

    QCOMPARE(failed.failure->status, kIncompleteText);
    // The failed run removes what it copied, leaving the base folder empty.
    QVERIFY(installation.baseFolderEntries().isEmpty());
    QVERIFY(!installation.storedDataDir().isValid());

    // Removing the link removes the fault, so the second run can set up.
    QVERIFY(QFile::remove(installation.konfig() + QStringLiteral("/Daten/Verloren.fdb")));
    RecordingView next;
    runRoad(next);
    QCOMPARE(next.calls, kCompleted);
    QCOMPARE(treeSnapshot(installation.dataDir(), true), installation.expectedCopy());
}

// Another run finished the same data directory while this one copied: that one is left as it
// is, this one stops as at an existing set-up and takes its own work away.
void tst_PersonalRoad::loserOfTwoRunsFindsTheOtherOnesDirectory()
{
    TestModule module;
    PersonalInstallation installation;
    // Many files make the copy span enough passes of the event loop for the watch to tick.
    installation.fillWithManyFiles();
    QVERIFY(module.start(installation.programFolder()));
    RecordingView view;
    // The other run's file, written into the same data directory on every tick while the copy
    // runs.
    CopyWatch watch(view, [&] {
        PersonalInstallation::write(installation.dataDir() + QStringLiteral("/Daten/Contact.fdb"),
                                    "the other run's");
    });

    runRoad(view);

    QVERIFY(watch.ticks > 0);
    QCOMPARE(view.failure->message, QStringLiteral("Abbruch: Kontora wurde bereits eingerichtet!"));
    // Only the other run's folder and file remain; snapshots mark folders with "<dir>".
    const QMap<QString, QByteArray> other{
        {QStringLiteral("Daten/"), QByteArrayLiteral("<dir>")},
        {QStringLiteral("Daten/Contact.fdb"), QByteArrayLiteral("the other run's")}};
    QCOMPARE(treeSnapshot(installation.dataDir(), true), other);
    // The other run's data directory itself stays, and nothing else is added beside it.
    QCOMPARE(installation.baseFolderEntries(), QStringList{QStringLiteral("Kontora18")});
}

void tst_PersonalRoad::dataDirectoryInsideKonfigIsRefused()
{
    TestModule module;
    PersonalInstallation installation;
    installation.fillKonfig();
    // Puts the base folder inside Konfig/Daten, which the road must refuse before copying.
    installation.setBaseFolder(installation.konfig() + QStringLiteral("/Daten"));
    const QMap<QString, QByteArray> before = treeSnapshot(installation.konfig(), true);
    QVERIFY(module.start(installation.programFolder()));
    RecordingView view;

    runRoad(view);

    QCOMPARE(view.calls,
             QStringList({QStringLiteral("showPage 1"), QStringLiteral("showFailure")}));
    QCOMPARE(view.failure->message,
             QStringLiteral("Das Datenverzeichnis darf nicht im Ordner 'Konfig' der "
                            "Kontora-Installation liegen."));
    // Konfig is left exactly as it was, with no data directory made inside it.
    QCOMPARE(treeSnapshot(installation.konfig(), true), before);
    QVERIFY(!installation.storedDataDir().isValid());
}

QTEST_GUILESS_MAIN(tst_PersonalRoad)
#include "tst_personalroad.moc"
