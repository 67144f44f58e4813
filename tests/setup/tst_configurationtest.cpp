// The test link of the configuration-file page without the window, for both multi-user
// editions: the edition's database - PostgreSQL in the SQL Server's place (the fixture's server),
// a Jet file of the Jet writer read through MDBTools - and the marker files of the shared data
// directory, with a recording view in the form's place.

#include "common/edition.h"
#include "firstworkstation.h"
#include "recordingview.h"
#include "setup/configurationtest.h"
#include "testmodule.h"
#include "testpostgres.h"

#include <QTest>

Q_DECLARE_METATYPE(Edition)

class tst_ConfigurationTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void configurationTest_data();
    void configurationTest();
};

void tst_ConfigurationTest::initTestCase()
{
    QVERIFY2(TestPostgres::available(), TestPostgres::kMissing);
    TestPostgres::pointAt(TestPostgres::port());
}

void tst_ConfigurationTest::cleanup()
{
    QVERIFY(TestPostgres::setKonfig(QStringLiteral("integer"), {QStringLiteral("206")}));
}

void tst_ConfigurationTest::configurationTest_data()
{
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<QStringList>("markers");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("ready");

    const QStringList both{kNoteMarker, kMarker};
    QTest::newRow("Small-Business, no Note.ini")
        << Edition::SmallBusiness << QStringList{kMarker}
        << QStringLiteral("konfiguration.nichtgefunden") << false;
    QTest::newRow("Small-Business, no fields file")
        << Edition::SmallBusiness << QStringList{kNoteMarker}
        << QStringLiteral("konfiguration.ungueltig") << false;
    QTest::newRow("Small-Business, ready")
        << Edition::SmallBusiness << both << QStringLiteral("konfiguration.korrekt") << true;
    QTest::newRow("Professional, ready")
        << Edition::Professional << both << QStringLiteral("konfiguration.korrekt") << true;
    QTest::newRow("Professional, no Note.ini")
        << Edition::Professional << QStringList{kMarker}
        << QStringLiteral("konfiguration.nichtgefunden") << false;
}

// The test of page 7: the edition's database, then the marker files of the directory.
void tst_ConfigurationTest::configurationTest()
{
    QFETCH(Edition, edition);
    QFETCH(QStringList, markers);
    QFETCH(QString, message);
    QFETCH(bool, ready);
    TestModule module;
    FirstWorkstation station;
    const QString shared = station.root() + QStringLiteral("/Geteilt/Kontora");
    QDir().mkpath(shared);
    for (const QString &marker : std::as_const(markers))
        FirstWorkstation::write(shared + u'/' + marker, "marker");
    QVERIFY(station.startWithTestServer(module));
    RecordingView view;
    ConfigurationTest test(view, global());

    const std::optional<bool> result = test.run(
        edition, edition == Edition::Professional ? testServerFields() : SqlFields{}, shared);

    QCOMPARE(result, std::optional(ready));
    QCOMPARE(view.calls, edition == Edition::Professional
                             ? kDatabaseCheckCalls
                             : QStringList({QStringLiteral("databaseCheckStarted"),
                                            QStringLiteral("databaseCheckFinished")}));
    QCOMPARE(module.requests().size(), 1);
    QCOMPARE(module.requests().constFirst().id, message);
    // The directory as the person chose it.
    if (!ready)
        QVERIFY(module.requests().constFirst().text.endsWith(u'\'' + shared + u'\''));
    QCOMPARE(global().dataDir, shared + u'/');
}

QTEST_GUILESS_MAIN(tst_ConfigurationTest)
#include "tst_configurationtest.moc"
