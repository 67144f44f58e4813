// The road of a further workstation without the window: KTClient.cfg of the first workstation in
// the product directory and the database it leads to - a Jet file of the Jet writer read through
// MDBTools, PostgreSQL in the SQL Server's place (the fixture's server) - with the real registry
// store and a recording view in the form's place.

#include "basedatainstallation.h"
#include "readfile.h"
#include "recordingview.h"
#include "setup/furtherworkstation.h"
#include "sharedjetdatabase.h"
#include "testmodule.h"
#include "testpostgres.h"

#include <QTest>

#include <optional>

using Platform::Request;

// Runs FurtherWorkstation::setUp against a KTClient.cfg written into the station's program folder.
// For each case it checks the status returned, the ids and texts of the message requests the test
// module recorded, the calls noted by the recording view, the values taken over into global() and
// the data directory stored in the registry. Every row builds a fresh TestModule and
// BaseDataInstallation, writes its files and starts the module on the program folder before it
// constructs the road over the view and global(). The professional rows also set the build number
// the server holds through setKonfig, and cleanup sets it back to 206 after each row.
Q_DECLARE_METATYPE(ConfigFileStatus)

namespace {

// The title every failure request checked here carries, whether the road was refused by the file
// or by the server.
const QString kFailureTitle = QStringLiteral("Fehler beim Registrierungsvorgang!");
// The view calls a Jet check leaves; the SQL check leaves the same two calls with " links"
// appended.
const QStringList kJetChecked{QStringLiteral("databaseCheckStarted"),
                              QStringLiteral("databaseCheckFinished")};
const QStringList kSqlChecked{QStringLiteral("databaseCheckStarted links"),
                              QStringLiteral("databaseCheckFinished links")};
// The view calls of a base data copy, expected only when the marker file is absent in the small
// business edition.
const QStringList kCopied{QStringLiteral("showPage 1"), QStringLiteral("copyStarted"),
                          QStringLiteral("copyFinished")};
const QString kCompletion = QStringLiteral("showCompletion");

// The message ids among the requests, in order.
QStringList messageIds(const QList<Request> &requests)
{
    QStringList ids;
    for (const Request &request : requests)
        ids.append(request.id);
    return ids;
}

} // namespace

// Slots ending in _data supply the rows that QFETCH reads in the slot of the same name, and
// cleanup runs after every row of every test.
class tst_FurtherWorkstationRoad : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void smallBusiness_data();
    void smallBusiness();
    void professional_data();
    void professional();
    void refusedFile_data();
    void refusedFile();
    void unreachableDataDirectory_data();
    void unreachableDataDirectory();
};

void tst_FurtherWorkstationRoad::initTestCase()
{
    // Without the test server every test stops here at once instead of failing row by row; then
    // the fixture is pointed at the server's port.
    QVERIFY2(TestPostgres::available(), TestPostgres::kMissing);
    TestPostgres::pointAt(TestPostgres::port());
}

void tst_FurtherWorkstationRoad::cleanup()
{
    // Puts the stored build back to 206, so a professional row that wrote 150 leaves no old format
    // for the next row.
    QVERIFY(TestPostgres::setKonfig(QStringLiteral("integer"), {QStringLiteral("206")}));
}

void tst_FurtherWorkstationRoad::smallBusiness_data()
{
    QTest::addColumn<std::optional<qint32>>("build"); // nothing: no database
    QTest::addColumn<bool>("baseData");
    QTest::addColumn<ConfigFileStatus>("status");
    QTest::addColumn<QStringList>("messages");

    const QStringList none;
    // Build 206 with the marker file present: ClientComplete, no message, and only the check and
    // completion calls on the view.
    QTest::newRow("current database and base data")
        << std::optional<qint32>(206) << true << ConfigFileStatus::ClientComplete << none;
    // A database that cannot be read counts as current; the marker file decides.
    QTest::newRow("no database") << std::optional<qint32>() << true
                                 << ConfigFileStatus::ClientComplete << none;
    // Without the marker file the road copies base data, so the view shows kCopied before
    // completion, yet the status reports BaseDataMissing.
    QTest::newRow("base data missing: copied")
        << std::optional<qint32>(206) << false << ConfigFileStatus::BaseDataMissing << none;
    // The check has told the user; the road adds nothing.
    QTest::newRow("old database") << std::optional<qint32>(150) << true
                                  << ConfigFileStatus::OldVersion
                                  << QStringList{QStringLiteral("jet.altesformat")};
}

void tst_FurtherWorkstationRoad::smallBusiness()
{
    QFETCH(std::optional<qint32>, build);
    QFETCH(bool, baseData);
    QFETCH(ConfigFileStatus, status);
    QFETCH(QStringList, messages);
    TestModule module;
    BaseDataInstallation station;
    const QString shared = station.sharedDir();
    // With no build the shared directory holds no database at all, which is the "no database" row.
    if (build)
        QVERIFY(writeJet(shared, *build));
    if (baseData)
        BaseDataInstallation::write(shared + kMarker, "fields");
    // The small business file names only the edition and the shared directory; server, login and
    // password stay empty.
    QVERIFY(writeConfigFile(station.configFile(), {Edition::SmallBusiness, shared, {}, {}, {}}));
    QVERIFY(module.start(station.programFolder()));
    RecordingView view;
    FurtherWorkstation road(view, global());

    QCOMPARE(road.setUp(), status);

    QCOMPARE(messageIds(module.requests()), messages);
    QCOMPARE(road.edition(), Edition::SmallBusiness);
    // Even without a server the road sets this fixed login.
    QCOMPARE(global().SQLLogin, QStringLiteral("~.~"));
    QCOMPARE(global().dataDir, shared);
    if (status == ConfigFileStatus::OldVersion) {
        // An old format closes the multi-user set-up for this run.
        QCOMPARE(view.calls, kJetChecked + QStringList{QStringLiteral("refuseOldFormat")});
        // After an old database nothing is written to the registry.
        QCOMPARE(station.storedDataDir(), QVariant());
        return;
    }
    // For the "base data missing" row this is databaseCheckStarted, databaseCheckFinished,
    // showPage 1, copyStarted, copyFinished, showCompletion; with base data present the three copy
    // calls drop out.
    QCOMPARE(view.calls,
             kJetChecked + (baseData ? QStringList() : kCopied) + QStringList{kCompletion});
    QCOMPARE(station.storedDataDir(), QVariant(shared));
    // In both cases the marker holds "fields": either the row wrote it, or the copy brought it.
    QCOMPARE(readFile(shared + kMarker), QByteArray("fields"));
    // Kontora.ini, with CRLF line ends, appears only through the copy.
    if (!baseData)
        QCOMPARE(readFile(shared + QStringLiteral("Kontora.ini")),
                 QByteArray("[Kontora]\r\nVersion=18\r\n"));
}

void tst_FurtherWorkstationRoad::professional_data()
{
    QTest::addColumn<QString>("build");
    QTest::addColumn<bool>("rightPassword");
    QTest::addColumn<ConfigFileStatus>("status");
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("current") << QStringLiteral("206") << true << ConfigFileStatus::ClientComplete
                             << QStringList();
    // A wrong password yields SqlServerRefused with the check's sql.nichtgefunden message followed
    // by the road's arbeitsplatz.fehler.
    QTest::newRow("wrong password")
        << QStringLiteral("206") << false << ConfigFileStatus::SqlServerRefused
        << QStringList{QStringLiteral("sql.nichtgefunden"), QStringLiteral("arbeitsplatz.fehler")};
    // An old format yields the same status, but the check raises sql.altesformat instead and the
    // view also receives refuseOldFormat.
    QTest::newRow("old format") << QStringLiteral("150") << true
                                << ConfigFileStatus::SqlServerRefused
                                << QStringList{QStringLiteral("sql.altesformat"),
                                               QStringLiteral("arbeitsplatz.fehler")};
}

void tst_FurtherWorkstationRoad::professional()
{
    QFETCH(QString, build);
    QFETCH(bool, rightPassword);
    QFETCH(ConfigFileStatus, status);
    QFETCH(QStringList, messages);
    // Written before the road runs, so the check reads this build; cleanup restores 206
    // afterwards.
    QVERIFY(TestPostgres::setKonfig(QStringLiteral("integer"), {build}));
    TestModule module;
    BaseDataInstallation station;
    const QString shared = station.sharedDir();
    BaseDataInstallation::write(shared + kMarker, "fields");
    // The password holds ";", "}", "=" and quotes, which the file and the connection keep.
    const QString password = rightPassword ? TestPostgres::password() : QStringLiteral("falsch");
    QVERIFY(writeConfigFile(
        station.configFile(),
        {Edition::Professional, shared, TestPostgres::server(), TestPostgres::login(), password}));
    QVERIFY(module.start(station.programFolder()));
    // Set before the road is built, so setUp finds the fixture's driver in global().settings.
    global().settings.sqlServerDriver = TestPostgres::driver();
    RecordingView view;
    FurtherWorkstation road(view, global());

    QCOMPARE(road.setUp(), status);

    QCOMPARE(road.edition(), Edition::Professional);
    // Taken over from the file, whatever the server said.
    QCOMPARE(global().SQLServerName, TestPostgres::server());
    QCOMPARE(global().SQLLogin, TestPostgres::login());
    QCOMPARE(global().SQLKennwort, password);
    QCOMPARE(messageIds(module.requests()), messages);
    // Only the current row gets here: both check calls, completion and the shared directory
    // stored.
    if (status == ConfigFileStatus::ClientComplete) {
        QCOMPARE(view.calls, kSqlChecked + QStringList{kCompletion});
        QCOMPARE(station.storedDataDir(), QVariant(shared));
        return;
    }
    // A refused server leaves only the check calls, plus refuseOldFormat for build 150; the wrong
    // password row adds nothing further.
    QCOMPARE(view.calls, kSqlChecked + (build == QStringLiteral("150")
                                            ? QStringList{QStringLiteral("refuseOldFormat")}
                                            : QStringList()));
    // The last request is the road's own failure, raised after the check's sql.* message.
    const Request &failure = module.requests().constLast();
    QCOMPARE(failure.title, kFailureTitle);
    QCOMPARE(failure.text,
             QStringLiteral("Bitte überprüfen Sie die Verbindung zum Microsoft SQL-Server."));
    QCOMPARE(failure.style, Platform::MsgStyle::Exclamation);
    // A refused server stores no data directory.
    QCOMPARE(station.storedDataDir(), QVariant());
}

void tst_FurtherWorkstationRoad::refusedFile_data()
{
    QTest::addColumn<QByteArray>("file"); // "none": no file
    QTest::addColumn<ConfigFileStatus>("status");
    QTest::addColumn<QString>("message"); // "missing": the missing file's
    QTest::addColumn<bool>("takenOver");  // the file's values are in the module state

    // Builds a well-formed file through KonfigInhalt with the default key and appends CRLF; the
    // next two rows change the byte at index 3 of this text, replacing it with '2' or removing it.
    const auto file = [](Edition edition, const QString &login) {
        const ConfigFileData daten{edition, QStringLiteral("/srv/netz/"), QStringLiteral("SRV"),
                                   login, QStringLiteral("pw")};
        return QByteArray(*KonfigInhalt(daten, Settings::defaults().fileKey, systemRandom) +
                          "\r\n");
    };
    // The row writes no file at all; the expected message is filled in later because it names the
    // station's product directory.
    QTest::newRow("no file") << QByteArray("none") << ConfigFileStatus::Missing
                             << QStringLiteral("missing") << false;
    QTest::newRow("empty file")
        << QByteArray() << ConfigFileStatus::InvalidOrDamaged
        << QStringLiteral("Die Konfigurationsdatei 'KTClient.cfg' ist ungültig oder beschädigt.")
        << false;
    // Invalid, but the file's values reach the module state, as takenOver says.
    QTest::newRow("edition 2 with a login")
        << file(Edition::Professional, QStringLiteral("sa")).replace(3, 1, "2")
        << ConfigFileStatus::Invalid << QStringLiteral("Die Konfigurationsdatei ist ungültig.")
        << true;
    // Damaged, again with the values taken over.
    QTest::newRow("the edition missing")
        << file(Edition::Professional, QStringLiteral("sa")).remove(3, 1)
        << ConfigFileStatus::Damaged
        << QStringLiteral("Die Konfigurationsdatei 'KTClient.cfg' ist beschädigt.") << true;
    // A data directory without a root, "netz/", is rejected as InvalidOrDamaged and nothing is
    // taken over.
    QTest::newRow("a relative data directory")
        << QByteArray(*KonfigInhalt({Edition::SmallBusiness, QStringLiteral("netz/"), {}, {}, {}},
                                    Settings::defaults().fileKey, systemRandom) +
                      "\r\n")
        << ConfigFileStatus::InvalidOrDamaged
        << QStringLiteral("Die Konfigurationsdatei 'KTClient.cfg' ist ungültig oder beschädigt.")
        << false;
}

// A file that names no database to check: the reader's message under the failure title, nothing
// shown on the window, nothing stored in the registry.
void tst_FurtherWorkstationRoad::refusedFile()
{
    QFETCH(QByteArray, file);
    QFETCH(ConfigFileStatus, status);
    QFETCH(QString, message);
    QFETCH(bool, takenOver);
    TestModule module;
    BaseDataInstallation station;
    // "none" is the row's sentinel for writing no file; an empty QByteArray still writes an empty
    // one.
    if (file != "none")
        BaseDataInstallation::write(station.configFile(), file);
    QVERIFY(module.start(station.programFolder()));
    RecordingView view;
    FurtherWorkstation road(view, global());

    QCOMPARE(road.setUp(), status);

    // The placeholder becomes the full text, which includes the native product directory between
    // CR pairs.
    if (message == QStringLiteral("missing"))
        message = QStringLiteral("Die Arbeitsplatzkonfigurationsdatei ('KTClient.cfg') existiert "
                                 "nicht im Installationsverzeichnis:\r\r  > '") +
                  station.nativeProductDir() +
                  QStringLiteral("'\r\rBitte erstellen und kopieren Sie diese Datei in dieses "
                                 "Zielverzeichnis.");
    // The reader's failure is the only request raised: the road shows and stores nothing else.
    QCOMPARE(module.requests().size(), 1);
    const Request &failure = module.requests().constFirst();
    QCOMPARE(failure.id, QStringLiteral("arbeitsplatz.fehler"));
    QCOMPARE(failure.title, kFailureTitle);
    QCOMPARE(failure.text, message);
    QCOMPARE(failure.style, Platform::MsgStyle::Exclamation);
    QCOMPARE(view.calls, QStringList());
    // No edition is reported when the file is refused, even in the rows whose values were taken
    // over.
    QCOMPARE(road.edition(), std::nullopt);
    QCOMPARE(station.storedDataDir(), QVariant());
    // Taken over all the same.
    QCOMPARE(global().dataDir, takenOver ? QStringLiteral("/srv/netz/") : QString());
    QCOMPARE(global().SQLKennwort, takenOver ? QStringLiteral("pw") : QString());
}

void tst_FurtherWorkstationRoad::unreachableDataDirectory_data()
{
    QTest::addColumn<bool>("exists");

    QTest::newRow("missing") << false;
    // The mount point of a share that is not mounted.
    QTest::newRow("empty") << true;
}

// A further workstation never makes or fills a shared data directory of its own.
void tst_FurtherWorkstationRoad::unreachableDataDirectory()
{
    QFETCH(bool, exists);
    TestModule module;
    BaseDataInstallation station;
    // A path with a space under the station root, created only in the "empty" row.
    const QString shared = station.root() + QStringLiteral("/Netz/Nicht da/");
    if (exists)
        QVERIFY(QDir().mkpath(shared));
    QVERIFY(writeConfigFile(station.configFile(), {Edition::SmallBusiness, shared, {}, {}, {}}));
    QVERIFY(module.start(station.programFolder()));
    RecordingView view;
    FurtherWorkstation road(view, global());

    QCOMPARE(road.setUp(), ConfigFileStatus::DataDirUnreachable);

    QCOMPARE(view.calls, QStringList());
    // The single request names the unreachable directory exactly as the file gave it.
    QCOMPARE(module.requests().size(), 1);
    QCOMPARE(module.requests().constFirst().text,
             QStringLiteral("Das gemeinsame Datenverzeichnis ist nicht erreichbar:\r\r  > '") +
                 shared +
                 QStringLiteral("'\r\rBitte überprüfen Sie die Netzwerkverbindung zu diesem "
                                "Verzeichnis und wiederholen Sie den Vorgang."));
    // The road creates no folder: the missing one stays missing and the empty one stays empty,
    // with no hidden entries either.
    QCOMPARE(QFileInfo::exists(shared), exists);
    if (exists)
        QVERIFY(QDir(shared).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    QCOMPARE(station.storedDataDir(), QVariant());
}

QTEST_GUILESS_MAIN(tst_FurtherWorkstationRoad)
#include "tst_furtherworkstationroad.moc"
