// The set-up without a window through the real program, run as software distribution runs it:
// a separate process with no display and no Qt platform named, a product installation in a
// temporary folder with the program in its client folder, the real registry store, Jet files of
// the Jet writer read through MDBTools, PostgreSQL and a stand-in SQL Server in the SQL Server's
// place, and, as root, a network namespace whose name server never answers.

#include "config/pruefekonfigdatei.h"
#include "platform/ownedname.h"
#include "quietstation.h"
#include "setup/furtherworkstation.h"
#include "sharedjetdatabase.h"
#include "sqlserverstandins.h"
#include "treesnapshot.h"

#include <QDateTime>
#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What the log's last line says of each exit code.
const QStringList kEndings{
    QStringLiteral("Der Arbeitsplatz ist eingerichtet."),
    QStringLiteral("Die Einstellungsdatei InstAssist.ini kann nicht verwendet werden."),
    QStringLiteral("Die Befehlszeile wurde nicht ausgeführt."),
    QStringLiteral("Die Konfigurationsdatei KTClient.cfg fehlt."),
    QStringLiteral("Die Konfigurationsdatei KTClient.cfg ist ungültig oder beschädigt."),
    QStringLiteral("Der SQL Server ist nicht erreichbar oder lehnt die Anmeldung ab."),
    QStringLiteral("Die Datenbank hat ein älteres Format."),
    QStringLiteral("Die Basisdaten konnten nicht kopiert werden."),
    QStringLiteral("Das Datenverzeichnis konnte nicht in der Registry gespeichert werden."),
    QStringLiteral("Eine Vorgängerversion ist vorhanden und /testumgebung fehlt; es wurde nichts "
                   "geändert."),
    QStringLiteral("Kontora wurde bereits eingerichtet."),
    QStringLiteral("Das Datenverzeichnis kann nicht angelegt werden."),
    QStringLiteral("Die Protokolldatei kann nicht geschrieben werden."),
    QStringLiteral("Das gemeinsame Datenverzeichnis oder seine Datenbank ist nicht erreichbar; es "
                   "wurde nichts geändert."),
};

// The time a log line was written.
QDateTime lineTime(const QString &line)
{
    // The first space-separated word of a log line is its ISO timestamp with milliseconds; a line
    // without one gives an invalid QDateTime, and msecsTo with an invalid time yields 0.
    return QDateTime::fromString(line.section(u' ', 0, 0), Qt::ISODateWithMs);
}

// The log's last line gives the exit code with its meaning.
void verifyEnding(const Station &station, int exitCode)
{
    // Trimming first drops the trailing newline, so section -1 returns the last written line and
    // not an empty string after it.
    const QString log = readText(station.logFile()).trimmed();
    const QString last = log.section(u'\n', -1);
    // kEndings is indexed by exit code, so its entries must stay in exit-code order: code 3 must
    // end "Rückgabewert 3: Die Konfigurationsdatei KTClient.cfg fehlt." A code past the list's end
    // gets an empty text from value(), and then only the prefix up to ": " is checked.
    QVERIFY2(last.endsWith(QStringLiteral(" Ende mit Rückgabewert ") + QString::number(exitCode) +
                           QStringLiteral(": ") + kEndings.value(exitCode)),
             qPrintable(log));
}

// A network namespace of its own, with a name server that never answers: a route and a
// neighbour entry lead to it, and nothing there takes the datagrams. "ip netns exec" shows a
// program run in it this namespace's resolv.conf. Needs root.
class SilentNameServer
{
public:
    // The process id in the name keeps test processes that run at once from sharing one namespace.
    // findExecutable searches only the three listed folders; if ip is in none of them, m_ip stays
    // empty and every ip() call fails, so m_ready ends up false.
    SilentNameServer()
        : m_name(QStringLiteral("kontora-dns-") +
                 QString::number(QCoreApplication::applicationPid()))
        , m_ip(QStandardPaths::findExecutable(
              QStringLiteral("ip"),
              {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"), QStringLiteral("/usr/bin")}))
    {
        // "-n <name>" makes each following ip command act inside the new namespace, not in the
        // host's.
        const QString in = QStringLiteral("-n ") + m_name + u' ';
        m_ready = ip(QStringLiteral("netns add ") + m_name) &&
                  ip(in + QStringLiteral("link set lo up")) &&
                  ip(in + QStringLiteral("link add v0 type veth peer name v1")) &&
                  ip(in + QStringLiteral("address add 10.99.0.1/24 dev v0")) &&
                  ip(in + QStringLiteral("link set v0 up")) &&
                  ip(in + QStringLiteral("link set v1 up")) &&
                  ip(in + QStringLiteral("neighbour add 10.99.0.2 lladdr 02:00:00:00:00:02 dev v0 "
                                         "nud permanent")) &&
                  QDir().mkpath(folder());
        // resolv.conf is written only after every step above has succeeded, so a half-built
        // namespace never gets a name server entry.
        if (m_ready)
            Station::write(folder() + QStringLiteral("/resolv.conf"), "nameserver 10.99.0.2\n");
    }
    // Runs whether or not set-up succeeded; deleting a namespace that was never added just makes
    // ip return non-zero, which is ignored here.
    ~SilentNameServer()
    {
        ip(QStringLiteral("netns delete ") + m_name);
        QDir(folder()).removeRecursively();
    }
    // Copies are forbidden because each copy's destructor would delete the same namespace and
    // folder.
    SilentNameServer(const SilentNameServer &) = delete;
    SilentNameServer &operator=(const SilentNameServer &) = delete;

    bool isReady() const { return m_ready; }
    // The returned words go in front of the program's command line, so the program runs as "ip
    // netns exec <name> <program> …" inside the namespace.
    QStringList wrapper() const
    {
        return {m_ip, QStringLiteral("netns"), QStringLiteral("exec"), m_name};
    }

private:
    QString folder() const { return QStringLiteral("/etc/netns/") + m_name; }
    // The words are split on single spaces, so no argument may contain a space. QProcess::execute
    // returns a negative value when ip cannot be started, which counts as failure.
    bool ip(const QString &words) const { return QProcess::execute(m_ip, words.split(u' ')) == 0; }

    QString m_name;
    QString m_ip;
    bool m_ready = false;
};

} // namespace

// Each test slot runs the real program as a separate process on a fresh Station through runQuiet
// or startQuiet, then checks its exit code, log, standard error, the stored data directory and the
// files it left.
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
    void logWriteFails();
    void passwordRepeatedByTheDriver();
    void personal_data();
    void personal();
    void twoRunsOnOneDataDirectory();
    void boundedWaits_data();
    void boundedWaits();
};

void tst_Unattended::initTestCase()
{
    // Without the built program or a reachable PostgreSQL, every slot would fail for reasons
    // unrelated to what it tests, so the whole run stops here.
    QVERIFY(QFileInfo::exists(QStringLiteral(KONTORA_INSTASSIST)));
    QVERIFY2(TestPostgres::available(), TestPostgres::kMissing);
}

void tst_Unattended::cleanup()
{
    // professional() and boundedWaits() change the format build the test server reports, for
    // example to 150. This puts it back to the current 206 after every row, so later rows start
    // from a current database.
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
    // Both rows write a current Jet database (build 206). Only the first row places the marker
    // file, so in the second row the run must copy the base data in from the product.
    QFETCH(bool, baseData);
    Station station;
    const QString shared = station.sharedDir();
    QVERIFY(writeJet(shared, 206));
    if (baseData)
        Station::write(shared + kMarker, "fields");
    QVERIFY(writeConfigFile(station.configFile(), {Edition::SmallBusiness, shared, {}, {}, {}}));

    const Run run = runQuiet(station);
    QVERIFY2(run.exitCode == int(Complete), qPrintable(run.standardError));
    QCOMPARE(station.storedDataDir(), QVariant(shared));
    QCOMPARE(readText(shared + kMarker), QStringLiteral("fields"));
    // Kontora.ini is checked only when the run made the copy; it must hold exactly these
    // CRLF-ended lines.
    if (!baseData)
        QCOMPARE(readText(shared + QStringLiteral("Kontora.ini")),
                 QStringLiteral("[Kontora]\r\nVersion=18\r\n"));
    verifyEnding(station, Complete);
    const QString log = readText(station.logFile());
    // The log names the Jet file with backslashes and the MDBTools driver, so an administrator can
    // see which file and driver were tried.
    QVERIFY2(!logLine(log, QStringLiteral("Jet-Datenbank prüfen: '") + shared +
                               QStringLiteral("Daten\\Contact.fdb', ODBC-Treiber 'MDBTools'"))
                  .isEmpty(),
             qPrintable(log));
    QVERIFY2(!logLine(log, QStringLiteral("Jet-Datenbank: geöffnet; Format-Build 206")).isEmpty(),
             qPrintable(log));
    // The Jet password from the default settings must not appear in either output, even though the
    // run opened the database with it.
    QVERIFY(!log.contains(Settings::defaults().jetPassword));
    QVERIFY(!run.standardError.contains(Settings::defaults().jetPassword));
}

void tst_Unattended::professional_data()
{
    QTest::addColumn<QString>("build");
    // An empty value means the row uses TestPostgres::server(); the other value is a host name
    // that never resolves.
    QTest::addColumn<QString>("server"); // empty: the test server
    QTest::addColumn<bool>("rightPassword");
    QTest::addColumn<bool>("closedPort");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    // What the log says came of the test: an administrator tells the causes apart by it.
    QTest::addColumn<QStringList>("outcome");

    const QString failure = QStringLiteral("arbeitsplatz.fehler");
    const QString noConnection = QStringLiteral("SQL Server: keine Verbindung: ");
    // The current build with the right password completes, and the log reports the build it read.
    QTest::newRow("current") << QStringLiteral("206") << QString() << true << false << int(Complete)
                             << QString()
                             << QStringList{
                                    QStringLiteral("SQL Server: verbunden; Format-Build 206")};
    // The wrong password contains ";" and "=", yet the row expects the server's own authentication
    // failure. The password must therefore reach the server whole, and must still never show up in
    // the log.
    QTest::newRow("wrong password")
        << QStringLiteral("206") << QString() << false << false << int(SqlServerRefused) << failure
        << QStringList{noConnection + QStringLiteral("[SQLSTATE "),
                       QStringLiteral("password authentication failed")};
    // Right password, but PGPORT points at a port where nothing listens, so the connection itself
    // is refused.
    QTest::newRow("closed port") << QStringLiteral("206") << QString() << true << true
                                 << int(SqlServerRefused) << failure
                                 << QStringList{noConnection + QStringLiteral("[SQLSTATE "),
                                                QStringLiteral("Connection refused")};
    // The .invalid top-level domain is reserved and never resolves. The log gives the host name in
    // upper case.
    QTest::newRow("unknown host")
        << QStringLiteral("206") << QStringLiteral("kontora-unbekannt.invalid") << true << false
        << int(SqlServerRefused) << failure
        << QStringList{noConnection + QStringLiteral("Der Rechner 'KONTORA-UNBEKANNT.INVALID' "
                                                     "wurde nicht gefunden.")};
    // Build 150 connects but is reported as an older format, with its own exit code and message.
    QTest::newRow("old format") << QStringLiteral("150") << QString() << true << false
                                << int(OldDatabaseFormat) << QStringLiteral("sql.altesformat")
                                << QStringList{QStringLiteral(
                                       "SQL Server: verbunden; Format-Build 150 (älteres Format)")};
}

void tst_Unattended::professional()
{
    QFETCH(QString, build);
    QFETCH(QString, server);
    QFETCH(bool, rightPassword);
    QFETCH(bool, closedPort);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QFETCH(QStringList, outcome);
    // The build set here is what the run reads from the Konfig table; cleanup() puts it back to
    // 206.
    QVERIFY(TestPostgres::setKonfig(QStringLiteral("integer"), {build}));
    Station station;
    // The settings file replaces the SQL Server ODBC driver with the PostgreSQL one, so the test
    // database can act as the SQL Server.
    station.settings("[Database]\nSqlServerDriver=" + TestPostgres::driver().toUtf8() + '\n');
    const QString shared = station.sharedDir();
    // With the marker present, no base-data copy is needed, and the row tests only the SQL Server
    // check.
    Station::write(shared + kMarker, "fields");
    const QString password =
        rightPassword ? TestPostgres::password() : QStringLiteral("Falsch;Geheim=42");
    if (server.isEmpty())
        server = TestPostgres::server();
    QVERIFY(writeConfigFile(station.configFile(), {Edition::Professional, shared, server,
                                                   TestPostgres::login(), password}));
    Launch launch;
    if (closedPort)
        launch.environment.insert(QStringLiteral("PGPORT"), QString::number(::closedPort()));

    const Run run = runQuiet(station, {}, launch);
    QVERIFY2(run.exitCode == exitCode, qPrintable(run.standardError));
    // The data directory is stored only when the run completes; every refused row must leave it
    // unset.
    QCOMPARE(station.storedDataDir(), exitCode == Complete ? QVariant(shared) : QVariant());
    if (!message.isEmpty())
        verifyMessage(station, run, message, {});
    verifyEnding(station, exitCode);
    const QString log = readText(station.logFile());
    // The check line names server (upper-cased), database, login and driver, but never the
    // password.
    QVERIFY2(!logLine(log, QStringLiteral("SQL Server prüfen: Server '") + server.toUpper() +
                               QStringLiteral("', Datenbank 'Kontora', Anmeldung '") +
                               TestPostgres::login() + QStringLiteral("', ODBC-Treiber '") +
                               TestPostgres::driver() + u'\'')
                  .isEmpty(),
             qPrintable(log));
    const QString result = logLine(log, outcome.first());
    for (const QString &part : outcome)
        QVERIFY2(result.contains(part), qPrintable(log));
    // Checked in both outputs, so a driver message that repeats the password cannot leak it
    // either.
    QVERIFY(!log.contains(password));
    QVERIFY(!run.standardError.contains(password));
}

void tst_Unattended::refused_data()
{
    // Each row's kind selects which preparation steps in refused() run.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("id");
    // The placeholders "missing" and "unreachable" need the station's paths, which exist only
    // inside refused(), so they are resolved there after the run.
    QTest::addColumn<QString>("text"); // "missing": the missing file's message

    const QString failure = QStringLiteral("arbeitsplatz.fehler");
    QTest::newRow("no file") << "no file" << int(ConfigFileMissing) << failure
                             << QStringLiteral("missing");
    QTest::newRow("empty file") << "empty file" << int(ConfigFileInvalid) << failure
                                << configFileStatusText(ConfigFileStatus::InvalidOrDamaged);
    QTest::newRow("edition 2 with a login")
        << "edition 2 with a login" << int(ConfigFileInvalid) << failure
        << configFileStatusText(ConfigFileStatus::Invalid);
    // The Jet database is written with build 150 instead of 206 for this row.
    QTest::newRow("old Jet database") << "old Jet database" << int(OldDatabaseFormat)
                                      << QStringLiteral("jet.altesformat") << QString();
    // No id: the reason is only searched for in the log. The product's konfig folder and the
    // marker are both removed, so the copy has no source.
    QTest::newRow("no base data in the product")
        << "no base data in the product" << int(BaseDataCopyFailed) << QString()
        << QStringLiteral("Es existieren keine Daten oder Ihnen fehlen die Zugriffsrechte.");
    // The registry store is pointed at a path whose parent is a plain file, so neither the store
    // nor its folder can be made.
    QTest::newRow("registry store unwritable")
        << "registry store unwritable" << int(RegistryNotWritten)
        << QStringLiteral("registry.write") << QStringLiteral("Zugriffsfehler auf Registry");
    QTest::newRow("settings unusable") << "settings unusable" << int(SettingsUnusable)
                                       << QStringLiteral("settings.unreadable") << QString();
    // The share is not mounted: its mount point is empty, or is the data directory itself.
    QTest::newRow("share not mounted") << "share not mounted" << int(SharedDataUnreachable)
                                       << failure << QStringLiteral("unreachable");
    QTest::newRow("data directory empty") << "data directory empty" << int(SharedDataUnreachable)
                                          << failure << QStringLiteral("unreachable");
    // The ";" that ends the data directory's field is damaged, so the reader yields its
    // placeholder instead of a path.
    QTest::newRow("data directory field damaged")
        << "data directory field damaged" << int(ConfigFileInvalid) << failure
        << configFileStatusText(ConfigFileStatus::InvalidOrDamaged);
    // Contact.fdb is overwritten with bytes that are not a Jet database, so the file exists but
    // does not open.
    QTest::newRow("Jet database does not open")
        << "Jet database does not open" << int(SharedDataUnreachable)
        << QStringLiteral("jet.nichtgeoeffnet") << QStringLiteral("Daten\\Contact.fdb");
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
    // writeJet runs for every row, so later steps that remove or damage files act on an otherwise
    // complete directory.
    QVERIFY(writeJet(shared, kind == u"old Jet database" ? 150 : 206));
    if (kind == u"Jet database does not open")
        Station::write(shared + QStringLiteral("Daten/Contact.fdb"), QByteArray(8192, 'x'));
    Station::write(shared + kMarker, "fields");
    // The default for every row is a SmallBusiness file without server, login or password; only
    // the edition-2 row replaces it.
    ConfigFileData daten{Edition::SmallBusiness, shared, {}, {}, {}};
    if (kind == u"edition 2 with a login")
        daten = {Edition::Professional, shared, QStringLiteral("SRV"), QStringLiteral("sa"),
                 QStringLiteral("pw")};
    QVERIFY(writeConfigFile(station.configFile(), daten));
    // The file is written as a Professional one with a login, then its byte at offset 3 is set to
    // '2'. The row expects this to be rejected as Invalid.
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
    // The file "keinordner" takes the place the store's folder would need, and InstAssist.ini
    // beside the program points the store below it.
    if (kind == u"registry store unwritable") {
        // A file where the store's folder would have to be.
        Station::write(station.root() + QStringLiteral("/keinordner"), "x");
        Station::write(station.clientFolder() + QStringLiteral("/InstAssist.ini"),
                       "[Paths]\nRegistryStore=" + station.root().toUtf8() +
                           "/keinordner/registry.reg\n");
    }
    if (kind == u"settings unusable")
        station.settings("[Cipher]\nFileKey=1,2,3\n");
    // Both rows remove the shared directory; the second then makes it again, empty. This is what
    // an unmounted share looks like from either side.
    if (kind == u"share not mounted" || kind == u"data directory empty")
        QVERIFY(QDir(shared).removeRecursively());
    if (kind == u"data directory empty")
        QVERIFY(QDir().mkpath(shared));
    if (kind == u"data directory field damaged") {
        QByteArray content = readFile(station.configFile());
        // This finds the first ";" followed by CR that comes after the file's first ";". If there
        // is no ";" at all, the search starts at 0. The QVERIFY fails the row if the file has no
        // such ending.
        const qsizetype fieldEnd = content.indexOf(";\r", content.indexOf(';') + 1);
        QVERIFY(fieldEnd > 0);
        content[fieldEnd] = ',';
        Station::write(station.configFile(), content);
    }
    // Both snapshots are taken after every preparation step, so they hold exactly the state the
    // failed run must leave behind.
    const QMap<QString, QByteArray> before = treeSnapshot(shared, true);
    const QMap<QString, QByteArray> mountPointBefore = treeSnapshot(station.root(), true);

    const Run run = runQuiet(station);
    QVERIFY2(run.exitCode == exitCode, qPrintable(run.standardError));
    if (text == u"missing")
        text = configFileStatusText(ConfigFileStatus::Missing, station.configFile());
    if (text == u"unreachable")
        text = configFileStatusText(ConfigFileStatus::DataDirUnreachable, shared);
    if (!id.isEmpty())
        verifyMessage(station, run, id, text);
    else
        QVERIFY2(readText(station.logFile()).contains(text), qPrintable(run.standardError));
    verifyEnding(station, exitCode);
    QCOMPARE(station.storedDataDir(), QVariant());
    // These two rows are not held to an unchanged shared directory; all others must leave it as it
    // was.
    if (kind != u"no base data in the product" && kind != u"registry store unwritable")
        QCOMPARE(treeSnapshot(shared, true), before);
    // Nothing made anywhere: no data directory in place of the missing one, none below the
    // working directory from the placeholder, no registry store.
    if (exitCode == SharedDataUnreachable || exitCode == ConfigFileInvalid) {
        QMap<QString, QByteArray> after = treeSnapshot(station.root(), true);
        // fileName() is the bare name, so the log entry is removed only if the log lies directly
        // in the station root.
        after.remove(QFileInfo(station.logFile()).fileName());
        QCOMPARE(after.keys(), mountPointBefore.keys());
        // The path is relative, so it is looked up in the test process's current directory.
        QVERIFY(!QFileInfo::exists(QStringLiteral("~wrong~")));
    }
}

void tst_Unattended::commandLine_data()
{
    QTest::addColumn<QStringList>("words");
    // Empty means nothing is placed there beforehand; the other values name what is made at the
    // log path.
    QTest::addColumn<QString>("log"); // what stands at the log's path beforehand
    QTest::addColumn<int>("exitCode");

    // A help request counts as a bad command line, the same as an unknown word.
    QTest::newRow("help") << QStringList{QStringLiteral("/?")} << QString() << int(BadCommandLine);
    QTest::newRow("unknown word") << QStringList{QStringLiteral("/qn")} << QString()
                                  << int(BadCommandLine);
    QTest::newRow("log path is a directory")
        << QStringList() << QStringLiteral("directory") << int(LogNotWritable);
    QTest::newRow("log path is a FIFO")
        << QStringList() << QStringLiteral("fifo") << int(LogNotWritable);
    QTest::newRow("log path links to a device")
        << QStringList() << QStringLiteral("device") << int(LogNotWritable);
}

// A bad command line or a log path that is no file: the usage or the reason on standard error,
// at once (a FIFO without a reader does not hold the run), and nothing done.
void tst_Unattended::commandLine()
{
    QFETCH(QStringList, words);
    QFETCH(QString, log);
    QFETCH(int, exitCode);
    Station station;
    QVERIFY(writeConfigFile(station.configFile(),
                            {Edition::SmallBusiness, station.sharedDir(), {}, {}, {}}));
    // mkfifo takes a C string in the local 8-bit encoding, which QFile::encodeName provides.
    const QByteArray path = QFile::encodeName(station.logFile());
    if (log == u"directory")
        QVERIFY(QDir().mkpath(station.logFile()));
    if (log == u"fifo")
        QCOMPARE(mkfifo(path.constData(), 0600), 0);
    if (log == u"device")
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), station.logFile()));

    const Run run = runQuiet(station, words);
    QVERIFY2(run.exitCode == exitCode, qPrintable(run.standardError));
    // When the log can be written, the usage must mention /personal and the log must end properly.
    // When it cannot, standard error must name the log's path instead.
    if (log.isEmpty()) {
        QVERIFY2(run.standardError.contains(QStringLiteral("/personal")),
                 qPrintable(run.standardError));
        verifyEnding(station, exitCode);
    } else {
        QVERIFY2(run.standardError.contains(station.logFile()), qPrintable(run.standardError));
    }
    // Nothing was done: no data directory stored and no base data copied in.
    QCOMPARE(station.storedDataDir(), QVariant());
    QVERIFY(!QFileInfo::exists(station.sharedDir() + kMarker));
}

// A log that fails after it was opened (here the file size limit of the process) is reported:
// the run goes on, its result and the failure go to standard error, and it ends with exit code
// 12 rather than with a gap in the log that nobody notices.
void tst_Unattended::logWriteFails()
{
    Station station;
    const QString shared = station.sharedDir();
    QVERIFY(writeJet(shared, 206));
    Station::write(shared + kMarker, "fields");
    QVERIFY(writeConfigFile(station.configFile(), {Edition::SmallBusiness, shared, {}, {}, {}}));
    // 4096 bytes of earlier content; the last check requires the run to append after them and not
    // truncate the file.
    const QByteArray earlier(4096, '#');
    Station::write(station.logFile(), earlier);
    Launch launch;
    // The limit is the earlier content plus 40 bytes, 4136 in all. Opening succeeds, but a write
    // that would pass 4136 bytes fails. SIGXFSZ is ignored because its default action would kill
    // the process; with it ignored, the write only returns an error.
    launch.childSetup = [limit = rlim_t(earlier.size() + 40)] {
        std::signal(SIGXFSZ, SIG_IGN);
        // The soft and hard limits are the same, so the process cannot raise its own limit again.
        const rlimit fileSize{limit, limit};
        setrlimit(RLIMIT_FSIZE, &fileSize);
    };

    const Run run = runQuiet(station, {}, launch);
    QVERIFY2(run.exitCode == int(LogNotWritable), qPrintable(run.standardError));
    QVERIFY2(run.standardError.contains(QStringLiteral("Die Protokolldatei '") + station.logFile() +
                                        QStringLiteral("' kann nicht mehr geschrieben werden: ")),
             qPrintable(run.standardError));
    // The setup result (code 0) still reaches standard error, followed by the final code 12.
    QVERIFY2(run.standardError.contains(QStringLiteral("Ergebnis der Einrichtung: 0: ") +
                                        kEndings.at(Complete)),
             qPrintable(run.standardError));
    QVERIFY2(run.standardError.trimmed().endsWith(QStringLiteral("Ende mit Rückgabewert 12: ") +
                                                  kEndings.at(LogNotWritable)),
             qPrintable(run.standardError));
    // The setup itself completes despite the log failure; only the exit code reports it.
    QCOMPARE(station.storedDataDir(), QVariant(shared));
    QVERIFY(readFile(station.logFile()).startsWith(earlier));
}

// A driver's message that repeats the one-letter password of KTClient.cfg among other text: the
// log masks it there and nowhere else, and names server, login and driver.
void tst_Unattended::passwordRepeatedByTheDriver()
{
    LoginRefusingServer server(true);
    Station station;
    station.settings("[Database]\nSqlServerDriver=FreeTDS\n");
    const QString shared = station.sharedDir();
    Station::write(shared + kMarker, "fields");
    // "host,port" is the SQL Server form of an address with a port.
    const QString address = QStringLiteral("127.0.0.1,") + QString::number(server.port());
    QVERIFY(writeConfigFile(station.configFile(), {Edition::Professional, shared, address,
                                                   QStringLiteral("sa"), QStringLiteral("e")}));

    const Run run = runQuiet(station);
    QVERIFY2(run.exitCode == int(SqlServerRefused), qPrintable(run.standardError));
    // The server received the real password, so masking happens only when text is written out, not
    // in the login.
    QCOMPARE(server.lastLogin().password, QStringLiteral("e"));
    verifyEnding(station, SqlServerRefused);
    const QString log = readText(station.logFile());
    QVERIFY2(!logLine(log, QStringLiteral("SQL Server prüfen: Server '") + address +
                               QStringLiteral("', Datenbank 'Kontora', Anmeldung 'sa', "
                                              "ODBC-Treiber 'FreeTDS'"))
                  .isEmpty(),
             qPrintable(log));
    const QString outcome =
        logLine(log, QStringLiteral("SQL Server: keine Verbindung: [SQLSTATE "));
    // The driver's message keeps its text, with only the password replaced by ***.
    QVERIFY2(outcome.contains(QStringLiteral("Login failed for user 'sa'. Password '***' not "
                                             "accepted (reason: the password does not match).")),
             qPrintable(log));
    verifyMessage(station, run, QStringLiteral("sql.keineverbindung"),
                  QStringLiteral("Login failed for user 'sa'. Password '***' not accepted"));
    // The password is searched for with its quotes because a bare "e" occurs in almost any text.
    QVERIFY(!log.contains(QStringLiteral("'e'")));
    QVERIFY(!run.standardError.contains(QStringLiteral("'e'")));
}

void tst_Unattended::personal_data()
{
    QTest::addColumn<bool>("earlierVersion");
    QTest::addColumn<bool>("testEnvironment");
    QTest::addColumn<bool>("setUpBefore");
    QTest::addColumn<int>("exitCode");

    // Each row sets: an earlier version's folder, /testumgebung on the command line, and an
    // existing personal directory.
    QTest::newRow("first set-up") << false << false << false << int(Complete);
    QTest::newRow("earlier version, refused")
        << true << false << false << int(TestEnvironmentRefused);
    QTest::newRow("earlier version, test environment") << true << true << false << int(Complete);
    QTest::newRow("set up before") << false << false << true << int(AlreadySetUp);
    // Same flags as the first set-up; the leftover work folders for this row are chosen by its
    // data tag in personal().
    QTest::newRow("work folders left") << false << false << false << int(Complete);
}

void tst_Unattended::personal()
{
    QFETCH(bool, earlierVersion);
    QFETCH(bool, testEnvironment);
    QFETCH(bool, setUpBefore);
    QFETCH(int, exitCode);
    Station station;
    // This folder stands for an installed earlier version; without /testumgebung the run must
    // refuse and change nothing.
    if (earlierVersion)
        QDir().mkpath(station.baseFolder() + QStringLiteral("Kontora17"));
    if (setUpBefore)
        QDir().mkpath(station.personalDir());
    // Work folders of killed runs: of a process that has ended, of one that still runs, and
    // one of another program's making.
    const bool leftovers = QByteArray(QTest::currentDataTag()) == "work folders left";
    // Work folder names share the '~'-separated layout of Platform::ownedName's result. Everything
    // from the fourth field on is taken as the host part; from "N~12~0~h" this yields "h".
    const QString host = Platform::ownedName(QStringLiteral("Kontora18")).section(u'~', 3);
    const auto workFolder = [&](qint64 processId) -> QString {
        return station.baseFolder() + QStringLiteral(".Kontora18~") + QString::number(processId) +
               QStringLiteral("~0~") + host;
    };
    // Without the '~' layout this folder does not belong to the program and must survive the run.
    const QString foreign = station.baseFolder() + QStringLiteral(".Kontora18-fremd");
    QString ended;
    if (leftovers) {
        // The pid of a process that has surely ended by waitForFinished; its work folder is the
        // one the run must remove.
        QProcess process;
        process.start(QStringLiteral("true"), {});
        QVERIFY(process.waitForStarted());
        ended = workFolder(process.processId());
        QVERIFY(process.waitForFinished());
        // The test's parent process is still running during the run, so its folder must be kept.
        // Each folder gets a half-written file.
        for (const QString &folder : {ended, workFolder(::getppid()), foreign})
            Station::write(folder + QStringLiteral("/Daten/NewCont.fdb"), "halb");
    }
    // Taken after the leftovers are made, so rows that must change nothing are compared against a
    // tree that includes them.
    const QMap<QString, QByteArray> before = treeSnapshot(station.baseFolder(), true);
    QStringList words{QStringLiteral("/personal")};
    if (testEnvironment)
        words.append(QStringLiteral("/testumgebung"));

    const Run run = runQuiet(station, words);
    QVERIFY2(run.exitCode == exitCode, qPrintable(run.standardError));
    // The run logs the earlier-version question and the answer it assumed: "Ja" with
    // /testumgebung, otherwise "Nein".
    if (earlierVersion)
        verifyMessage(station, run, QStringLiteral("personal.testumgebung"),
                      QStringLiteral("Eine Vorgängerversion von Kontora wurde gefunden:"),
                      testEnvironment ? QStringLiteral("Ja") : QStringLiteral("Nein"));
    verifyEnding(station, exitCode);
    if (leftovers) {
        QVERIFY(!QFileInfo::exists(ended));
        QVERIFY(QFileInfo::exists(workFolder(::getppid()) + QStringLiteral("/Daten/NewCont.fdb")));
        QVERIFY(QFileInfo::exists(foreign + QStringLiteral("/Daten/NewCont.fdb")));
    }
    if (exitCode == Complete) {
        QCOMPARE(readText(station.personalDir() + u'/' + kMarker), QStringLiteral("fields"));
        // After a set-up, the stored path ends in '/'; after an earlier one, the existing path is
        // stored without it.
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
    // Both stations use the first station's shared directory. No marker is written, so each run
    // must copy the base data.
    const QString shared = first.sharedDir();
    QVERIFY(writeJet(shared, 206));
    for (const Station *station : {&first, &second})
        QVERIFY(
            writeConfigFile(station->configFile(), {Edition::SmallBusiness, shared, {}, {}, {}}));

    // Both processes are started before either is waited for, so the two runs overlap in time.
    QProcess *one = startQuiet(first, {});
    QProcess *two = startQuiet(second, {});
    const Run runOne = finish(one);
    const Run runTwo = finish(two);
    QCOMPARE(runOne.exitCode, int(Complete));
    QCOMPARE(runTwo.exitCode, int(Complete));
    QCOMPARE(first.storedDataDir(), QVariant(shared));
    QCOMPARE(second.storedDataDir(), QVariant(shared));
    QCOMPARE(readText(shared + kMarker), QStringLiteral("fields"));
    // The Jet database must survive the two copies into the same directory.
    QVERIFY(QFileInfo::exists(shared + QStringLiteral("Daten/Contact.fdb")));
}

void tst_Unattended::boundedWaits_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("outcome");
    // The longest the check and the exit may take. Where a wait without bound would end soon
    // after the 5 seconds, the margin is small; where it would never end, it is wide, so that a
    // loaded machine cannot fail the test.
    QTest::addColumn<int>("checkLimitMs");
    QTest::addColumn<int>("exitLimitMs");
    // The name server does not answer; the look-up thread is left waiting, and the exit must
    // not wait for it.
    QTest::newRow("silent name server")
        << QStringLiteral("name server") << int(SqlServerRefused)
        << QStringLiteral("SQL Server: keine Verbindung: Der Name des Rechners "
                          "'SQLSERVER.KONTORA.TEST' wurde nicht rechtzeitig aufgelöst")
        << 5500 << 2000;
    // The format query waits for the lock, which is held until the run has ended; it is
    // cancelled at the timeout, and an unreadable build counts as 0, which passes.
    QTest::newRow("locked Konfig table")
        << QStringLiteral("lock") << int(Complete)
        << QStringLiteral("SQL Server: verbunden; Format-Build nicht lesbar, gilt als 0: ") << 15000
        << 15000;
    // The browser names the port just before the timeout, too late for a whole second of login
    // at a server that never answers.
    QTest::newRow("late browser answer")
        << QStringLiteral("browser") << int(SqlServerRefused)
        << QStringLiteral("SQL Server: keine Verbindung: ") << 5500 << 2000;
}

void tst_Unattended::boundedWaits()
{
    QFETCH(QString, kind);
    QFETCH(int, exitCode);
    QFETCH(QString, outcome);
    QFETCH(int, checkLimitMs);
    QFETCH(int, exitLimitMs);
    Launch launch;
    // Every helper is declared up front so it outlives the run. silentServer exists in every row,
    // but only the browser row names its port.
    std::unique_ptr<SilentNameServer> nameServer;
    std::unique_ptr<TestPostgres::KonfigLock> lock;
    SilentServer silentServer;
    std::unique_ptr<FakeSqlBrowser> browser;
    QByteArray driver = "FreeTDS";
    QString server;
    if (kind == u"name server") {
        // geteuid is checked because adding a network namespace needs root; other users skip only
        // this row.
        if (geteuid() != 0)
            QSKIP("needs root for a network namespace with a name server that never answers");
        nameServer = std::make_unique<SilentNameServer>();
        QVERIFY(nameServer->isReady());
        launch.wrapper = nameServer->wrapper();
        // A name only the silent name server could resolve, so the look-up never gets an answer.
        server = QStringLiteral("sqlserver.kontora.test");
    } else if (kind == u"lock") {
        driver = TestPostgres::driver().toUtf8();
        lock = std::make_unique<TestPostgres::KonfigLock>();
        // Waits up to 30 s until the lock is actually held, so the run cannot reach the Konfig
        // table before it.
        QTRY_VERIFY_WITH_TIMEOUT(TestPostgres::KonfigLock::held(), 30000);
        server = TestPostgres::server();
    } else {
        // The answer names instance KONTORA on silentServer's TCP port and is sent after 4700 ms.
        // UDP 1434 is the SQL Server Browser's port, so binding it can fail.
        browser = std::make_unique<FakeSqlBrowser>(
            FakeSqlBrowser::answer(QStringLiteral("ServerName;SRV;InstanceName;KONTORA;tcp;") +
                                   QString::number(silentServer.port()) + QStringLiteral(";;")),
            quint16(1434), std::chrono::milliseconds(4700));
        if (!browser->isListening())
            QSKIP("The browser's UDP port 1434 is taken or needs more rights.");
        // "host\instance" makes the driver ask the browser for the instance's port.
        server = QStringLiteral("127.0.0.1\\KONTORA");
    }
    Station station;
    station.settings("[Database]\nSqlServerDriver=" + driver + '\n');
    const QString shared = station.sharedDir();
    Station::write(shared + kMarker, "fields");
    QVERIFY(
        writeConfigFile(station.configFile(), {Edition::Professional, shared, server,
                                               TestPostgres::login(), TestPostgres::password()}));

    const Run run = runQuiet(station, {}, launch);
    // Releasing the lock right after the run lets the held transaction end before the assertions.
    lock.reset();
    QVERIFY2(run.exitCode == exitCode, qPrintable(run.standardError));
    verifyEnding(station, exitCode);
    // Exactly one request: the run must not retry the browser and so extend the wait.
    if (browser)
        QCOMPARE(browser->requests().size(), 1);
    const QString log = readText(station.logFile());
    const QString tried = logLine(log, QStringLiteral("SQL Server prüfen: "));
    const QString ended = logLine(log, outcome);
    QVERIFY2(!tried.isEmpty() && !ended.isEmpty(), qPrintable(log));
    // Both times come from the log's own timestamps. For a check line at 10:00:00.100 and an
    // outcome line at 10:00:05.300, checkMs is 5200, within 5500.
    const qint64 checkMs = lineTime(tried).msecsTo(lineTime(ended));
    // The process's end is measured from the log's last line to run.endedAt, so a slow start of
    // the process does not count.
    const qint64 exitMs = lineTime(log.trimmed().section(u'\n', -1)).msecsTo(run.endedAt);
    // The measured times are printed even when the row passes, so the limits can be judged against
    // real runs.
    qInfo("%s: the check took %lld ms, the process ended %lld ms after its last line",
          QTest::currentDataTag(), checkMs, exitMs);
    QVERIFY2(checkMs <= checkLimitMs, qPrintable(QString::number(checkMs)));
    QVERIFY2(exitMs <= exitLimitMs, qPrintable(QString::number(exitMs)));
}

// The test runs with a QCoreApplication and no GUI, like the unattended program itself.
QTEST_GUILESS_MAIN(tst_Unattended)
#include "tst_unattended.moc"
