// The set-up without a window through the real program, run as software distribution runs it:
// a separate process with no display and no Qt platform named, a product installation in a
// temporary folder with the program in its client folder, the real registry store, Jet files of
// the Jet writer read through MDBTools, and PostgreSQL in the SQL Server's place.

#include "basedatainstallation.h"
#include "config/pruefekonfigdatei.h"
#include "readfile.h"
#include "sharedjetdatabase.h"
#include "testpostgres.h"
#include "treesnapshot.h"

#include <QProcess>
#include <QTest>

namespace {

// Exit codes as the README documents them for administrators.
enum Exit {
    Complete = 0,
    SettingsUnusable = 1,
    BadCommandLine = 2,
    ConfigFileMissing = 3,
    ConfigFileInvalid = 4,
    SqlServerRefused = 5,
    OldDatabaseFormat = 6,
    BaseDataCopyFailed = 7,
    RegistryNotWritten = 8,
    TestEnvironmentRefused = 9,
    AlreadySetUp = 10,
    LogNotWritable = 12,
};

// A workstation's product installation with the program in its client folder, the product's
// base data in "Konfig", a shared data directory beside it, and a Personal base folder.
class Station : public BaseDataInstallation
{
public:
    Station()
    {
        QFile::copy(QStringLiteral(KONTORA_INSTASSIST), program());
        settings({});
    }

    QString program() const { return clientFolder() + QStringLiteral("/InstAssist"); }
    QString baseFolder() const { return root() + QStringLiteral("/Eigene Dateien/"); }
    QString personalDir() const { return baseFolder() + QStringLiteral("Kontora18"); }
    QString logFile() const { return root() + QStringLiteral("/Protokoll 1.log"); }

    // InstAssist.ini with the store, the Personal base folder and further lines.
    void settings(const QByteArray &more) const { writeSettings(baseFolder(), more); }
};

QString readText(const QString &path)
{
    return QString::fromUtf8(readFile(path));
}

// A run of the program as distribution starts it: no display, no platform named.
struct Run
{
    int exitCode = -1;
    QString standardError;
};

QProcess *startQuiet(const Station &station, const QStringList &words)
{
    auto *process = new QProcess;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("PGPORT"), TestPostgres::port());
    // The leak check at the program's exit stops all its threads and now and then fails on its
    // own with exit code 1 in a loaded run; the roads' leaks are checked in the tests that run
    // them in process. Every other sanitizer check stays on.
    QString sanitizer = environment.value(QStringLiteral("ASAN_OPTIONS"));
    if (!sanitizer.isEmpty())
        sanitizer += u':';
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       sanitizer + QStringLiteral("detect_leaks=0"));
    process->setProcessEnvironment(environment);
    process->start(station.program(),
                   QStringList{QStringLiteral("~zeigeform"), QStringLiteral("/quiet"),
                               QStringLiteral("/log=\"") + station.logFile() + u'"'} +
                       words);
    return process;
}

Run finish(QProcess *process)
{
    const std::unique_ptr<QProcess> owned(process);
    Run run;
    if (!process->waitForFinished(90000) || process->exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process->exitCode();
    run.standardError = QString::fromUtf8(process->readAllStandardError());
    return run;
}

Run runQuiet(const Station &station, const QStringList &words = {})
{
    return finish(startQuiet(station, words));
}

// The log holds the message with its id as one line, and so does standard error.
void verifyMessage(const Station &station, const Run &run, const QString &id, const QString &text)
{
    QString line = QStringLiteral("[") + id + QStringLiteral("] ");
    const QString log = readText(station.logFile());
    QVERIFY2(log.contains(line), qPrintable(log));
    QVERIFY2(run.standardError.contains(line), qPrintable(run.standardError));
    if (!text.isEmpty()) {
        QString flat = text;
        flat.replace(u'\r', QStringLiteral(" | "));
        QVERIFY2(log.contains(flat), qPrintable(log));
    }
}

} // namespace

class tst_Unattended : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void smallBusiness_data();
    void smallBusiness();
    void professional_data();
    void professional();
    void refused_data();
    void refused();
    void commandLine_data();
    void commandLine();
    void personal_data();
    void personal();
    void twoRunsOnOneDataDirectory();
};

void tst_Unattended::initTestCase()
{
    QVERIFY(QFileInfo::exists(QStringLiteral(KONTORA_INSTASSIST)));
    QVERIFY2(TestPostgres::available(), TestPostgres::kMissing);
}

void tst_Unattended::cleanup()
{
    QVERIFY(TestPostgres::setKonfig(QStringLiteral("integer"), {QStringLiteral("206")}));
}

void tst_Unattended::smallBusiness_data()
{
    QTest::addColumn<bool>("baseData");
    QTest::newRow("base data present") << true;
    QTest::newRow("base data missing: copied") << false;
}

// A complete workstation: exit code 0 and KTPfad, the base data copied where they were missing,
// the copy's progress in the log, no password anywhere.
void tst_Unattended::smallBusiness()
{
    QFETCH(bool, baseData);
    Station station;
    const QString shared = station.sharedDir();
    writeJet(shared, 206);
    if (baseData)
        Station::write(shared + kMarker, "fields");
    writeConfigFile(station.configFile(), {Edition::SmallBusiness, shared, {}, {}, {}});

    const Run run = runQuiet(station);
    QVERIFY2(run.exitCode == int(Complete), qPrintable(run.standardError));
    QCOMPARE(station.storedDataDir(), QVariant(shared));
    QCOMPARE(readText(shared + kMarker), QStringLiteral("fields"));
    if (!baseData)
        QCOMPARE(readText(shared + QStringLiteral("Kontora.ini")),
                 QStringLiteral("[Kontora]\r\nVersion=18\r\n"));
    const QString log = readText(station.logFile());
    QVERIFY(log.contains(QStringLiteral("Ende mit Rückgabewert 0")));
    QVERIFY(!log.contains(Settings::defaults().jetPassword));
    QVERIFY(!run.standardError.contains(Settings::defaults().jetPassword));
}

void tst_Unattended::professional_data()
{
    QTest::addColumn<QString>("build");
    QTest::addColumn<bool>("rightPassword");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");

    QTest::newRow("current") << QStringLiteral("206") << true << int(Complete) << QString();
    QTest::newRow("wrong password") << QStringLiteral("206") << false << int(SqlServerRefused)
                                    << QStringLiteral("arbeitsplatz.fehler");
    QTest::newRow("old format") << QStringLiteral("150") << true << int(OldDatabaseFormat)
                                << QStringLiteral("sql.altesformat");
}

void tst_Unattended::professional()
{
    QFETCH(QString, build);
    QFETCH(bool, rightPassword);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QVERIFY(TestPostgres::setKonfig(QStringLiteral("integer"), {build}));
    Station station;
    station.settings("[Database]\nSqlServerDriver=" + TestPostgres::driver().toUtf8() + '\n');
    const QString shared = station.sharedDir();
    Station::write(shared + kMarker, "fields");
    const QString password =
        rightPassword ? TestPostgres::password() : QStringLiteral("Falsch;Geheim=42");
    writeConfigFile(station.configFile(), {Edition::Professional, shared, TestPostgres::server(),
                                           TestPostgres::login(), password});

    const Run run = runQuiet(station);
    QVERIFY2(run.exitCode == exitCode, qPrintable(run.standardError));
    QCOMPARE(station.storedDataDir(), exitCode == Complete ? QVariant(shared) : QVariant());
    if (!message.isEmpty())
        verifyMessage(station, run, message, {});
    QVERIFY(!readText(station.logFile()).contains(password));
    QVERIFY(!run.standardError.contains(password));
}

void tst_Unattended::refused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("text"); // "missing": the missing file's message

    const QString failure = QStringLiteral("arbeitsplatz.fehler");
    QTest::newRow("no file") << "no file" << int(ConfigFileMissing) << failure
                             << QStringLiteral("missing");
    QTest::newRow("empty file") << "empty file" << int(ConfigFileInvalid) << failure
                                << KonfigErgebnis::kUngueltigOderBeschaedigt;
    QTest::newRow("edition 2 with a login") << "edition 2 with a login" << int(ConfigFileInvalid)
                                            << failure << KonfigErgebnis::kUngueltig;
    QTest::newRow("old Jet database") << "old Jet database" << int(OldDatabaseFormat)
                                      << QStringLiteral("jet.altesformat") << QString();
    QTest::newRow("no base data in the product")
        << "no base data in the product" << int(BaseDataCopyFailed) << QString()
        << QStringLiteral("Es existieren keine Daten oder Ihnen fehlen die Zugriffsrechte.");
    QTest::newRow("registry store unwritable")
        << "registry store unwritable" << int(RegistryNotWritten)
        << QStringLiteral("registry.write") << QStringLiteral("Zugriffsfehler auf Registry");
    QTest::newRow("settings unusable") << "settings unusable" << int(SettingsUnusable)
                                       << QStringLiteral("settings.unreadable") << QString();
}

// Each failure: its exit code, its message in the log and on standard error, and nothing else
// changed: no KTPfad, the shared data directory as it was.
void tst_Unattended::refused()
{
    QFETCH(QString, kind);
    QFETCH(int, exitCode);
    QFETCH(QString, id);
    QFETCH(QString, text);
    Station station;
    const QString shared = station.sharedDir();
    writeJet(shared, kind == u"old Jet database" ? 150 : 206);
    Station::write(shared + kMarker, "fields");
    KonfigDaten daten{Edition::SmallBusiness, shared, {}, {}, {}};
    if (kind == u"edition 2 with a login")
        daten = {Edition::Professional, shared, QStringLiteral("SRV"), QStringLiteral("sa"),
                 QStringLiteral("pw")};
    writeConfigFile(station.configFile(), daten);
    if (kind == u"edition 2 with a login") {
        const QByteArray content = readFile(station.configFile());
        Station::write(station.configFile(), QByteArray(content).replace(3, 1, "2"));
    }
    if (kind == u"no file")
        QFile::remove(station.configFile());
    if (kind == u"empty file")
        Station::write(station.configFile(), {});
    if (kind == u"no base data in the product") {
        QFile::remove(shared + kMarker);
        QDir(station.konfig()).removeRecursively();
    }
    if (kind == u"registry store unwritable") {
        // A file where the store's folder would have to be.
        Station::write(station.root() + QStringLiteral("/keinordner"), "x");
        Station::write(station.clientFolder() + QStringLiteral("/InstAssist.ini"),
                       "[Paths]\nRegistryStore=" + station.root().toUtf8() +
                           "/keinordner/registry.reg\n");
    }
    if (kind == u"settings unusable")
        station.settings("[Cipher]\nFileKey=1,2,3\n");
    const QMap<QString, QByteArray> before = treeSnapshot(shared, true);

    const Run run = runQuiet(station);
    QVERIFY2(run.exitCode == exitCode, qPrintable(run.standardError));
    if (text == u"missing")
        text = KonfigErgebnis::fehlt(station.configFile());
    if (!id.isEmpty())
        verifyMessage(station, run, id, text);
    else
        QVERIFY2(readText(station.logFile()).contains(text), qPrintable(run.standardError));
    QCOMPARE(station.storedDataDir(), QVariant());
    if (kind != u"no base data in the product" && kind != u"registry store unwritable")
        QCOMPARE(treeSnapshot(shared, true), before);
}

void tst_Unattended::commandLine_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<bool>("logWritable");
    QTest::addColumn<int>("exitCode");

    QTest::newRow("help") << QStringList{QStringLiteral("/?")} << true << int(BadCommandLine);
    QTest::newRow("unknown word") << QStringList{QStringLiteral("/qn")} << true
                                  << int(BadCommandLine);
    QTest::newRow("log not writable") << QStringList() << false << int(LogNotWritable);
}

// A bad command line or an unwritable log: the usage or the reason on standard error, and
// nothing done.
void tst_Unattended::commandLine()
{
    QFETCH(QStringList, words);
    QFETCH(bool, logWritable);
    QFETCH(int, exitCode);
    Station station;
    writeConfigFile(station.configFile(),
                    {Edition::SmallBusiness, station.sharedDir(), {}, {}, {}});
    if (!logWritable)
        QDir().mkpath(station.logFile());

    const Run run = runQuiet(station, words);
    QVERIFY2(run.exitCode == exitCode, qPrintable(run.standardError));
    QVERIFY2(
        run.standardError.contains(logWritable ? QStringLiteral("/personal") : station.logFile()),
        qPrintable(run.standardError));
    QCOMPARE(station.storedDataDir(), QVariant());
    QVERIFY(!QFileInfo::exists(station.sharedDir() + kMarker));
}

void tst_Unattended::personal_data()
{
    QTest::addColumn<bool>("earlierVersion");
    QTest::addColumn<bool>("testEnvironment");
    QTest::addColumn<bool>("setUpBefore");
    QTest::addColumn<int>("exitCode");

    QTest::newRow("first set-up") << false << false << false << int(Complete);
    QTest::newRow("earlier version, refused")
        << true << false << false << int(TestEnvironmentRefused);
    QTest::newRow("earlier version, test environment") << true << true << false << int(Complete);
    QTest::newRow("set up before") << false << false << true << int(AlreadySetUp);
}

void tst_Unattended::personal()
{
    QFETCH(bool, earlierVersion);
    QFETCH(bool, testEnvironment);
    QFETCH(bool, setUpBefore);
    QFETCH(int, exitCode);
    Station station;
    if (earlierVersion)
        QDir().mkpath(station.baseFolder() + QStringLiteral("Kontora17"));
    if (setUpBefore)
        QDir().mkpath(station.personalDir());
    const QMap<QString, QByteArray> before = treeSnapshot(station.baseFolder(), true);
    QStringList words{QStringLiteral("/personal")};
    if (testEnvironment)
        words.append(QStringLiteral("/testumgebung"));

    const Run run = runQuiet(station, words);
    QVERIFY2(run.exitCode == exitCode, qPrintable(run.standardError));
    if (earlierVersion)
        verifyMessage(station, run, QStringLiteral("personal.testumgebung"),
                      QStringLiteral("Eine Vorgängerversion von Kontora wurde gefunden:"));
    if (exitCode == Complete) {
        QCOMPARE(readText(station.personalDir() + u'/' + kMarker), QStringLiteral("fields"));
        QCOMPARE(station.storedDataDir(), QVariant(station.personalDir() + u'/'));
    } else if (exitCode == TestEnvironmentRefused) {
        QCOMPARE(treeSnapshot(station.baseFolder(), true), before);
        QCOMPARE(station.storedDataDir(), QVariant());
    } else {
        // The existing directory is stored again, as the wizard does.
        QCOMPARE(treeSnapshot(station.baseFolder(), true), before);
        QCOMPARE(station.storedDataDir(), QVariant(station.personalDir()));
    }
}

// Two workstations set up at once on one shared data directory that lacks the base data: both
// copy, both complete.
void tst_Unattended::twoRunsOnOneDataDirectory()
{
    Station first;
    Station second;
    const QString shared = first.sharedDir();
    writeJet(shared, 206);
    for (const Station *station : {&first, &second})
        writeConfigFile(station->configFile(), {Edition::SmallBusiness, shared, {}, {}, {}});

    QProcess *one = startQuiet(first, {});
    QProcess *two = startQuiet(second, {});
    const Run runOne = finish(one);
    const Run runTwo = finish(two);
    QCOMPARE(runOne.exitCode, int(Complete));
    QCOMPARE(runTwo.exitCode, int(Complete));
    QCOMPARE(first.storedDataDir(), QVariant(shared));
    QCOMPARE(second.storedDataDir(), QVariant(shared));
    QCOMPARE(readText(shared + kMarker), QStringLiteral("fields"));
    QVERIFY(QFileInfo::exists(shared + QStringLiteral("Daten/Contact.fdb")));
}

QTEST_GUILESS_MAIN(tst_Unattended)
#include "tst_unattended.moc"
