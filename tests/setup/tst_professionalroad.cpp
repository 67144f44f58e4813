// The Professional road of a new multi-user installation without the window: the connection
// test and the OK of its page, with PostgreSQL in the SQL Server's place (the fixture's server),
// real folders and a recording view in the form's place.

#include "configfilecontent.h"
#include "firstworkstation.h"
#include "recordingview.h"
#include "setup/professionalsetup.h"
#include "testmodule.h"
#include "testpostgres.h"
#include "treesnapshot.h"

#include <QTest>

using Platform::Request;

class tst_ProfessionalRoad : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void connectionTest_data();
    void connectionTest();
    void setsUp();
    void refusals_data();
    void refusals();
};

void tst_ProfessionalRoad::initTestCase()
{
    QVERIFY2(TestPostgres::available(), TestPostgres::kMissing);
    TestPostgres::pointAt(TestPostgres::port());
}

void tst_ProfessionalRoad::cleanup()
{
    QVERIFY(TestPostgres::setKonfig(QStringLiteral("integer"), {QStringLiteral("206")}));
}

void tst_ProfessionalRoad::connectionTest_data()
{
    QTest::addColumn<bool>("directoryChosen");

    QTest::newRow("before the directory is chosen") << false;
    QTest::newRow("after") << true;
}

// The hint to choose the directory only while none is chosen.
void tst_ProfessionalRoad::connectionTest()
{
    QFETCH(bool, directoryChosen);
    TestModule module;
    FirstWorkstation station;
    QVERIFY(station.startWithTestServer(module));
    RecordingView view;
    ProfessionalSetup road(view, global());

    QVERIFY(road.testConnection(
        testServerFields(), directoryChosen ? std::optional(station.sharedDir()) : std::nullopt));

    QCOMPARE(view.calls, kDatabaseCheckCalls);
    // What was tried and what came of it, for a log.
    QCOMPARE(view.logLines.size(), 2);
    QCOMPARE(module.requests().size(), 1);
    const Request &message = module.requests().constFirst();
    QCOMPARE(message.id, QStringLiteral("professional.verbindung"));
    QCOMPARE(message.title, QStringLiteral("Zu Ihrer Information!"));
    QCOMPARE(message.style, 65600);
    const QString passed = QStringLiteral("Die Verbindung zum SQL-Server war erfolgreich.");
    QCOMPARE(message.text, directoryChosen
                               ? passed
                               : passed + QStringLiteral("\r\rGeben Sie jetzt das 'gemeinsame "
                                                         "Datenverzeichnis' an und bestätigen Sie "
                                                         "mit <OK>."));
    // The access data of the connection that opened.
    QCOMPARE(global().SQLServerName, TestPostgres::server());
    QCOMPARE(global().SQLKennwort, TestPostgres::password());
    QVERIFY(global().dataDir.isEmpty());
}

void tst_ProfessionalRoad::setsUp()
{
    TestModule module;
    FirstWorkstation station;
    QVERIFY(station.startWithTestServer(module));
    const QString chosen = station.root() + QStringLiteral("/Firma/Kontora/");
    RecordingView view;
    const SqlFields fields = testServerFields();
    view.pageInput = {Edition::Professional, chosen, fields.server, fields.login, fields.password};
    ProfessionalSetup road(view, global());

    QVERIFY(road.setUp(fields, chosen));

    const QStringList setUp{QStringLiteral("showPage 1"), QStringLiteral("copyStarted"),
                            QStringLiteral("copyFinished"), QStringLiteral("showConfigFilePage")};
    QCOMPARE(view.calls, kDatabaseCheckCalls + setUp);
    QVERIFY(module.requests().isEmpty());
    QCOMPARE(global().dataDir, chosen);
    // The Professional edition keeps its contacts on the server: no template is left.
    QVERIFY(!QFileInfo::exists(chosen + QStringLiteral("Daten/Contact.fdb")));
    QVERIFY(!QFileInfo::exists(chosen + QStringLiteral("Daten/NewCont.fdb")));
    QVERIFY(QFileInfo(chosen + kMarker).isFile());
    const std::optional<ConfigFileValues> file = configFileValues(station.configFile());
    QVERIFY(file);
    QCOMPARE(file->edition, u'3');
    QCOMPARE(file->dataDir, chosen);
    QCOMPARE(file->server, fields.server);
    QCOMPARE(file->login, fields.login);
    QCOMPARE(file->password, fields.password);
    QVERIFY(!station.storedDataDir().isValid());
}

void tst_ProfessionalRoad::refusals_data()
{
    QTest::addColumn<QString>("prepare"); // what is there below the root beforehand
    QTest::addColumn<QString>("chosen");  // the directory, below the root
    QTest::addColumn<QString>("message");

    QTest::newRow("empty directory exists")
        << QStringLiteral("dir:Firma/Kontora") << QStringLiteral("Firma/Kontora/")
        << QStringLiteral("professional.vorhanden");
    QTest::newRow("a file of that name")
        << QStringLiteral("file:Firma/Kontora") << QStringLiteral("Firma/Kontora/")
        << QStringLiteral("professional.vorhanden");
    QTest::newRow("below Konfig") << QString() << QStringLiteral("Kontora/Konfig/Kontora/")
                                  << QStringLiteral("netz.inkonfig");
}

// Every refusal after the connection test leaves the window on its page and the disk as it was.
void tst_ProfessionalRoad::refusals()
{
    QFETCH(QString, prepare);
    QFETCH(QString, chosen);
    QFETCH(QString, message);
    TestModule module;
    FirstWorkstation station;
    const QString root = station.root() + u'/';
    QVERIFY(station.prepareBelowRoot(prepare));
    const QMap<QString, QByteArray> konfig = treeSnapshot(station.konfig(), true);
    QVERIFY(station.startWithTestServer(module));
    RecordingView view;
    ProfessionalSetup road(view, global());

    QVERIFY(!road.setUp(testServerFields(), root + chosen));

    QCOMPARE(view.calls, kDatabaseCheckCalls);
    QCOMPARE(module.requests().size(), 1);
    const Request &refusal = module.requests().constFirst();
    QCOMPARE(refusal.id, message);
    QCOMPARE(refusal.title, QStringLiteral("Konfigurationsabbruch!"));
    QCOMPARE(refusal.style, 65584);
    QCOMPARE(treeSnapshot(station.konfig(), true), konfig);
    QVERIFY(!QFileInfo::exists(station.configFile()));
}

QTEST_GUILESS_MAIN(tst_ProfessionalRoad)
#include "tst_professionalroad.moc"
