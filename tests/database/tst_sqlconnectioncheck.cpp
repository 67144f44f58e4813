// The SQL Server connection test without a window: its input checks, the attributes it hands
// to the driver, and its outcomes against the fixture's PostgreSQL server (through
// psqlODBC in the SQL Server driver's place) and a FreeTDS login refusal, each open on a
// worker thread as the form runs it.
#include "common/offthread.h"
#include "database/sqlconnectioncheck.h"
#include "sqlserverstandins.h"
#include "testmodule.h"
#include "testpostgres.h"

#include <QTest>

using namespace Qt::StringLiterals;
using Platform::Request;

// Lets a QTest data column carry the expected CheckResult.
Q_DECLARE_METATYPE(CheckResult)

namespace {

const QString kFreeTds = QStringLiteral("FreeTDS");

// Runs the open on a worker, as the form does, and hands its Outcome back to the test thread.
SqlConnectionCheck::Outcome openOnWorker(const SqlConnectionCheck::Request &request)
{
    return runOffThread([&] { return SqlConnectionCheck::open(request); });
}

// A request for the fixture's server, login and driver in which only the password can be swapped;
// openFailures also replaces the login afterwards.
SqlConnectionCheck::Request postgresRequest(const QString &password = TestPostgres::password())
{
    return {TestPostgres::server(), TestPostgres::login(), password, TestPostgres::driver()};
}

} // namespace

class tst_SqlConnectionCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void refusedInput_data();
    void refusedInput();
    void acceptedInput_data();
    void acceptedInput();
    void attributes_data();
    void attributes();

    void builds_data();
    void builds();
    void openFailures_data();
    void openFailures();
    void missingDatabase();
    void loginRefusedByFreeTds();

private:
    void verifyNoPassword(const QList<Request> &messages, const QString &password);
};

namespace {

// The one message that was shown.
void verifyMessage(const TestModule &dialogs, const QString &id, const QString &title, int style,
                   const QString &text)
{
    QCOMPARE(dialogs.requests().size(), 1);
    const Request &message = dialogs.requests().first();
    QCOMPARE(message.id, id);
    QCOMPARE(message.title, title);
    QCOMPARE(message.style, style);
    QCOMPARE(message.text, text);
}

} // namespace

void tst_SqlConnectionCheck::initTestCase()
{
    QVERIFY2(TestPostgres::available(), TestPostgres::kMissing);
    TestPostgres::pointAt(TestPostgres::port());
}

// Runs after each row and each test function, putting Konfig back to a single integer 206, a build
// that passes, so no row's table leaks into the next.
void tst_SqlConnectionCheck::cleanup()
{
    QVERIFY(TestPostgres::setKonfig(u"integer"_s, {u"206"_s}));
}

// Fails with the message id when any recorded message holds the password in its text or its title.
void tst_SqlConnectionCheck::verifyNoPassword(const QList<Request> &messages,
                                              const QString &password)
{
    for (const Request &message : messages) {
        QVERIFY2(!message.text.contains(password), qPrintable(message.id));
        QVERIFY2(!message.title.contains(password), qPrintable(message.id));
    }
}

// validate checks the server first, so a blank-only server is refused before the passwords are
// compared.
void tst_SqlConnectionCheck::refusedInput_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("repeated");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    const QString noServer =
        u"Bitte tragen Sie den Namen des SQL Server und ggf. dessen Instanz ein.\r\rDer Name des "
        "SQL Server ist der PC-Name des Rechners, auf dem der SQL Server installiert wurde."_s;
    const QString differ = u"Die Inhalte der beiden Kennwortfelder müssen identisch sein.\r\r"
                           "Bitte wiederholen Sie Ihre Einganbe."_s;
    QTest::newRow("empty server") << QString() << u"a"_s << u"a"_s << u"sql.keinserver"_s
                                  << u"Kein SQL Server eingetragen!"_s << noServer;
    QTest::newRow("blanks only") << u"   "_s << u"a"_s << u"a"_s << u"sql.keinserver"_s
                                 << u"Kein SQL Server eingetragen!"_s << noServer;
    // Both the server and the passwords are wrong here, yet only the server message appears.
    QTest::newRow("server before passwords") << u" "_s << u"a"_s << u"b"_s << u"sql.keinserver"_s
                                             << u"Kein SQL Server eingetragen!"_s << noServer;
    // Passwords are compared with letter case, so Geheim and geheim differ.
    QTest::newRow("letter case") << u"SRV"_s << u"Geheim"_s << u"geheim"_s << u"sql.kennwort"_s
                                 << u"Die Kennwörter unterscheiden sich!"_s << differ;
    // An empty repetition differs from a filled password.
    QTest::newRow("one empty") << u"SRV"_s << u"Geheim"_s << QString() << u"sql.kennwort"_s
                               << u"Die Kennwörter unterscheiden sich!"_s << differ;
}

void tst_SqlConnectionCheck::refusedInput()
{
    QFETCH(QString, server);
    QFETCH(QString, password);
    QFETCH(QString, repeated);
    QFETCH(QString, id);
    QFETCH(QString, title);
    QFETCH(QString, text);
    TestModule dialogs;
    // A refused input returns nullopt and shows exactly one message, with the same style in every
    // case.
    QVERIFY(!SqlConnectionCheck::validate(server, u"sa"_s, password, repeated, kFreeTds));
    verifyMessage(dialogs, id, title, 48, text);
}

// An accepted server name is upper-cased, umlauts included, while the blanks around it are kept as
// typed.
void tst_SqlConnectionCheck::acceptedInput_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("used");
    QTest::newRow("instance in lower case") << u"srv01\\sqlexpress"_s << u"SRV01\\SQLEXPRESS"_s;
    QTest::newRow("blanks kept") << u"  srv01 "_s << u"  SRV01 "_s;
    QTest::newRow("umlaut") << u"müller-pc"_s << u"MÜLLER-PC"_s;
}

void tst_SqlConnectionCheck::acceptedInput()
{
    QFETCH(QString, server);
    QFETCH(QString, used);
    TestModule dialogs;
    const std::optional<SqlConnectionCheck::Request> request =
        SqlConnectionCheck::validate(server, u"sa"_s, u"Ge;heim"_s, u"Ge;heim"_s, kFreeTds);
    QVERIFY(request);
    QCOMPARE(request->serverName, used);
    QCOMPARE(request->login, u"sa"_s);
    QCOMPARE(request->password, u"Ge;heim"_s);
    QCOMPARE(request->driver, kFreeTds);
    QVERIFY(dialogs.requests().isEmpty());
}

// configure writes Trusted_Connection=Yes only when both login and password are empty. Once either
// is given, UID and PWD are both written, empty or not. The database name is the same in every
// row.
void tst_SqlConnectionCheck::attributes_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("attributes");
    const QString start = u"DRIVER={FreeTDS};SERVER=SRV;DATABASE=Kontora;"_s;
    const QString end = u";TDS_Version=7.4;ClientCharset=UTF-8"_s;
    QTest::newRow("trusted") << QString() << QString() << start + u"Trusted_Connection=Yes"_s + end;
    QTest::newRow("empty user") << QString() << u"pw"_s << start + u"UID=;PWD=pw"_s + end;
    QTest::newRow("empty password") << u"sa"_s << QString() << start + u"UID=sa;PWD="_s + end;
    // Worked: "x}=;" holds a semicolon, so it is braced and its "}" doubled, giving "{x}}=;}".
    QTest::newRow("both") << u"sa"_s << u"x}=;"_s << start + u"UID=sa;PWD={x}}=;}"_s + end;
}

void tst_SqlConnectionCheck::attributes()
{
    QFETCH(QString, login);
    QFETCH(QString, password);
    QFETCH(QString, attributes);
    AdoConnection connection({kFreeTds, {}});
    SqlConnectionCheck::configure(connection, {u"SRV"_s, login, password, kFreeTds});
    QCOMPARE(connection.connectionString(), attributes);
}

// The build is read from the first row's text the way buildFromText reads it. Numeric 99.5 rounds
// to the even 100 and is old. The text ' 1 01 Build' drops its blanks and stops at B, giving 101.
void tst_SqlConnectionCheck::builds_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("build");
    QTest::addColumn<CheckResult>("result");
    const CheckResult passed = CheckResult::Passed;
    const CheckResult old = CheckResult::OldFormat;
    QTest::newRow("99") << u"integer"_s << QStringList{u"99"_s} << 99 << passed;
    QTest::newRow("100") << u"integer"_s << QStringList{u"100"_s} << 100 << old;
    QTest::newRow("205") << u"integer"_s << QStringList{u"205"_s} << 205 << old;
    QTest::newRow("206") << u"integer"_s << QStringList{u"206"_s} << 206 << passed;
    QTest::newRow("null") << u"integer"_s << QStringList{u"NULL"_s} << 0 << passed;
    QTest::newRow("empty table") << u"integer"_s << QStringList() << 0 << passed;
    QTest::newRow("first record") << u"integer"_s << QStringList{u"206"_s, u"100"_s} << 206
                                  << passed;
    // 300 is beyond a byte and reads as 0, which passes.
    QTest::newRow("beyond a byte") << u"integer"_s << QStringList{u"300"_s} << 0 << passed;
    QTest::newRow("half to even below") << u"numeric"_s << QStringList{u"99.5"_s} << 100 << old;
    QTest::newRow("half to even above") << u"numeric"_s << QStringList{u"205.5"_s} << 206 << passed;
    QTest::newRow("text") << u"text"_s << QStringList{u"' 1 01 Build'"_s} << 101 << old;
}

void tst_SqlConnectionCheck::builds()
{
    QFETCH(QString, type);
    QFETCH(QStringList, rows);
    QFETCH(int, build);
    QFETCH(CheckResult, result);
    QVERIFY(TestPostgres::setKonfig(type, rows));
    TestModule dialogs;
    const SqlConnectionCheck::Outcome outcome = openOnWorker(postgresRequest());
    // Every row must open. The build read and the verdict of finish are then checked, and only an
    // old format may show a message.
    QVERIFY2(outcome.opened, qPrintable(outcome.error.description));
    QCOMPARE(int(outcome.build), build);
    QCOMPARE(SqlConnectionCheck::finish(outcome), result);
    if (result == CheckResult::OldFormat) {
        QCOMPARE(dialogs.requests().size(), 1);
        QCOMPARE(dialogs.requests().first().id, u"sql.altesformat"_s);
        QCOMPARE(dialogs.requests().first().title, u"Bitte aktualisieren Sie die Datenbank!"_s);
    } else {
        QVERIFY(dialogs.requests().isEmpty());
    }
}

void tst_SqlConnectionCheck::missingDatabase()
{
    // Sessions on the database are ended before the rename, since PostgreSQL refuses to rename a
    // database that has connections. The statements run against the postgres database, because the
    // renamed one cannot be the session's own.
    const auto rename = [](const QString &from, const QString &to) {
        return TestPostgres::run(u"SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                                 "WHERE datname = '"_s +
                                     from + u"';ALTER DATABASE \""_s + from + u"\" RENAME TO \""_s +
                                     to + u"\";"_s,
                                 u"postgres"_s);
    };
    QVERIFY(rename(u"Kontora"_s, u"Kontora-weg"_s));
    TestModule dialogs;
    const SqlConnectionCheck::Outcome outcome = openOnWorker(postgresRequest());
    // The name is restored before any check, so a failing check cannot leave the database renamed
    // for the tests after it.
    QVERIFY(rename(u"Kontora-weg"_s, u"Kontora"_s));

    QVERIFY(!outcome.opened);
    QCOMPARE(outcome.error.number, AdoError::kFailed);
    QVERIFY2(outcome.error.description.contains(u"\"Kontora\" does not exist"_s),
             qPrintable(outcome.error.description));
    QCOMPARE(SqlConnectionCheck::finish(outcome), CheckResult::Failed);
    // The message text opens with the driver's description and adds the advice after two carriage
    // returns. The title starts with a fixed number prefix.
    verifyMessage(dialogs, u"sql.nichtgefunden"_s,
                  u"-2147467259: Die Kontora-Datenbank wurde nicht gefunden!"_s, 65584,
                  outcome.error.description +
                      u"\r\rStellen Sie bitte sicher, dass Sie die Serverinstallation bereits "
                      "erfolgreich durchgeführt hatten. Starten Sie hierzu\rdas Microsoft SQL "
                      "Server Management Studio und prüfen, ob die Datenbank 'Kontora' "
                      "existiert."_s);
    verifyNoPassword(dialogs.requests(), TestPostgres::password());
}

void tst_SqlConnectionCheck::openFailures_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("reason");
    // psqlODBC reports a refused login with the SQLSTATE of any failure to connect.
    QTest::newRow("wrong password")
        << TestPostgres::login() << u"Falsch;}=1"_s << u"password authentication failed"_s;
    // The password is compared with case, so its lower-case form fails too.
    QTest::newRow("password in other case")
        << TestPostgres::login() << TestPostgres::password().toLower()
        << u"password authentication failed"_s;
    // An unknown login gets the same reason as a wrong password.
    QTest::newRow("no such login")
        << u"niemand"_s << TestPostgres::password() << u"password authentication failed"_s;
}

void tst_SqlConnectionCheck::openFailures()
{
    QFETCH(QString, login);
    QFETCH(QString, password);
    QFETCH(QString, reason);
    TestModule dialogs;
    SqlConnectionCheck::Request request = postgresRequest(password);
    request.login = login;
    const SqlConnectionCheck::Outcome outcome = openOnWorker(request);
    QVERIFY(!outcome.opened);
    QVERIFY2(outcome.error.description.contains(reason), qPrintable(outcome.error.description));
    QCOMPARE(SqlConnectionCheck::finish(outcome), CheckResult::Failed);
    QCOMPARE(dialogs.requests().size(), 1);
    // Each such failure shows one message whose title has the same number prefix as in
    // missingDatabase.
    QVERIFY(dialogs.requests().first().title.startsWith(u"-2147467259: "_s));
    // Both the password sent and the real one are checked, so neither may reach the message.
    verifyNoPassword(dialogs.requests(), password);
    verifyNoPassword(dialogs.requests(), TestPostgres::password());
}

void tst_SqlConnectionCheck::loginRefusedByFreeTds()
{
    LoginRefusingServer server;
    TestModule dialogs;
    const std::optional<SqlConnectionCheck::Request> request =
        SqlConnectionCheck::validate(u"127.0.0.1,"_s + QString::number(server.port()), u"sa"_s,
                                     u"Ge;he}im"_s, u"Ge;he}im"_s, kFreeTds);
    QVERIFY(request);
    const SqlConnectionCheck::Outcome outcome = openOnWorker(*request);
    QVERIFY(!outcome.opened);
    QCOMPARE(SqlConnectionCheck::finish(outcome), CheckResult::Failed);
    verifyMessage(dialogs, u"sql.keineverbindung"_s,
                  u"-2147217843: Es konnte keine Verbindung hergestellt werden!"_s, 65584,
                  outcome.error.description + u"\r\rBitte prüfen Sie Ihre Verbindungsdaten."_s);
    verifyNoPassword(dialogs.requests(), u"Ge;he}im"_s);
}

QTEST_GUILESS_MAIN(tst_SqlConnectionCheck)
#include "tst_sqlconnectioncheck.moc"
