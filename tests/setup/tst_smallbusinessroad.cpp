// The Small-Business road of a new multi-user installation without the window: the OK of its
// page with the chosen directory, real folders, a Jet file of the Jet writer among the base
// data, and a recording view in the form's place.

#include "configfilecontent.h"
#include "firstworkstation.h"
#include "readfile.h"
#include "recordingview.h"
#include "setup/smallbusinesssetup.h"
#include "testmodule.h"
#include "treesnapshot.h"

#include <QTest>

using Platform::Request;

namespace {

const QStringList kSetUp{QStringLiteral("showPage 1"), QStringLiteral("copyStarted"),
                         QStringLiteral("copyFinished"), QStringLiteral("showConfigFilePage")};

// The road as the OK button of its page runs it, with what page 7 then holds.
bool runRoad(RecordingView &view, const QString &chosen)
{
    view.pageInput = {Edition::SmallBusiness, chosen, {}, {}, {}};
    SmallBusinessSetup road(view, global());
    return road.setUp(chosen);
}

} // namespace

class tst_SmallBusinessRoad : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void setsUp();
    void refusals_data();
    void refusals();
    void failedCopyIsNeverTakenForASetUp();
};

void tst_SmallBusinessRoad::setsUp()
{
    TestModule module;
    FirstWorkstation station;
    QVERIFY(module.start(station.programFolder()));
    const QString chosen = station.root() + QStringLiteral("/Firma/Kontora/");
    RecordingView view;

    QVERIFY(runRoad(view, chosen));

    QCOMPARE(view.calls, kSetUp);
    QVERIFY(module.requests().isEmpty());
    QCOMPARE(global().dataDir, chosen);
    // The template is the Jet contact database of the shared data directory.
    QCOMPARE(readFile(chosen + QStringLiteral("Daten/Contact.fdb")),
             readFile(station.konfig() + QStringLiteral("/Daten/NewCont.fdb")));
    // The file for the further workstations lies in the product directory.
    const std::optional<ConfigFileValues> file = configFileValues(station.configFile());
    QVERIFY(file);
    QCOMPARE(file->edition, u'2');
    QCOMPARE(file->dataDir, chosen);
    QCOMPARE(file->login, QStringLiteral("~.~"));
    // Nothing is stored before the completion.
    QVERIFY(!station.storedDataDir().isValid());
}

void tst_SmallBusinessRoad::refusals_data()
{
    QTest::addColumn<QString>("prepare"); // what is there below the root beforehand
    QTest::addColumn<QString>("chosen");  // the directory, below the root
    QTest::addColumn<QString>("message");

    QTest::newRow("empty directory exists")
        << QStringLiteral("dir:Firma/Kontora") << QStringLiteral("Firma/Kontora/")
        << QStringLiteral("smallbusiness.vorhanden");
    QTest::newRow("a file of that name")
        << QStringLiteral("file:Firma/Kontora") << QStringLiteral("Firma/Kontora/")
        << QStringLiteral("netz.schreibrechte");
    QTest::newRow("inside an installation") << QStringLiteral("dir:Firma/Kontora/Daten")
                                            << QStringLiteral("Firma/Kontora/Filiale/Kontora/")
                                            << QStringLiteral("smallbusiness.vorhanden");
    QTest::newRow("inside an installation spelled in lower case")
        << QStringLiteral("dir:Firma/kontora/Daten")
        << QStringLiteral("Firma/kontora/Filiale/Kontora/")
        << QStringLiteral("smallbusiness.vorhanden");
    QTest::newRow("cannot be created")
        << QStringLiteral("file:Firma") << QStringLiteral("Firma/Kontora/")
        << QStringLiteral("netz.schreibrechte");
    // Konfig exists: refused as an existing directory before its own rule is asked.
    QTest::newRow("the product's Konfig") << QString() << QStringLiteral("Kontora/Konfig/")
                                          << QStringLiteral("smallbusiness.vorhanden");
    QTest::newRow("below Konfig") << QString() << QStringLiteral("Kontora/Konfig/Daten/Kontora/")
                                  << QStringLiteral("netz.inkonfig");
}

// Every refusal shows nothing on the window and leaves the disk as it was.
void tst_SmallBusinessRoad::refusals()
{
    QFETCH(QString, prepare);
    QFETCH(QString, chosen);
    QFETCH(QString, message);
    TestModule module;
    FirstWorkstation station;
    const QString root = station.root() + u'/';
    QVERIFY(station.prepareBelowRoot(prepare));
    const QMap<QString, QByteArray> konfig = treeSnapshot(station.konfig(), true);
    QVERIFY(module.start(station.programFolder()));
    RecordingView view;

    QVERIFY(!runRoad(view, root + chosen));

    QCOMPARE(view.calls, QStringList());
    QCOMPARE(module.requests().size(), 1);
    const Request &refusal = module.requests().constFirst();
    QCOMPARE(refusal.id, message);
    QCOMPARE(refusal.title, QStringLiteral("Konfigurationsabbruch!"));
    QCOMPARE(refusal.style, 65584);
    QCOMPARE(treeSnapshot(station.konfig(), true), konfig);
    QVERIFY(!QFileInfo::exists(station.configFile()));
}

// A copy that failed leaves its directory, and a second OK is refused as existing: never a
// success over an incomplete directory.
void tst_SmallBusinessRoad::failedCopyIsNeverTakenForASetUp()
{
    TestModule module;
    FirstWorkstation station;
    QVERIFY(QFile::link(QStringLiteral("gibt es nicht"),
                        station.konfig() + QStringLiteral("/Daten/Verloren.fdb")));
    QVERIFY(module.start(station.programFolder()));
    const QString chosen = station.root() + QStringLiteral("/Firma/Kontora/");
    RecordingView failed;

    QVERIFY(!runRoad(failed, chosen));

    QCOMPARE(failed.calls.constLast(), QStringLiteral("showCopyFailure"));
    QCOMPARE(failed.failure->status, QStringLiteral("Beim Kopiervorgang sind Fehler aufgetreten."));
    QVERIFY(!QFileInfo::exists(station.configFile()));

    RecordingView again;
    QVERIFY(!runRoad(again, chosen));
    QCOMPARE(again.calls, QStringList());
    QCOMPARE(module.requests().constLast().id, QStringLiteral("smallbusiness.vorhanden"));
    QVERIFY(!station.storedDataDir().isValid());
}

QTEST_GUILESS_MAIN(tst_SmallBusinessRoad)
#include "tst_smallbusinessroad.moc"
