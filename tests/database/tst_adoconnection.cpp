// The database connection over ODBC with real drivers: FreeTDS against loopback stand-ins of a
// SQL Server, psqlODBC against the fixture's PostgreSQL server in the SQL Server
// provider's place, and the SQL Server Browser look-up of named instances.
#include "common/offthread.h"
#include "database/adoconnection.h"
#include "database/odbcvalue.h"
#include "database/sqlbrowser.h"
#include "database/sqlconnectioncheck.h"
#include "sqlserverstandins.h"
#include "testpostgres.h"

#include <QElapsedTimer>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// Both declarations let QTest data columns carry these types: the expected value of
// postgresExecute and the expected look-up result of instanceLookUp.
Q_DECLARE_METATYPE(std::optional<QVariant>)
Q_DECLARE_METATYPE(InstancePort::Result)

namespace {

// FreeTDS's own instance look-up takes about 16 seconds; the login timeout is 5.
constexpr qint64 kTimeoutBoundMs = 10000;
// Refused at once: far below the timeout.
constexpr qint64 kAtOnceBoundMs = 3000;

// Driver name used as the connection's SQL Server driver and in each configure request; it appears
// in the written string as DRIVER={FreeTDS}.
const QString kFreeTds = QStringLiteral("FreeTDS");
// Provider name that callsOnAClosedConnection sets on a connection built without drivers, so the
// open finds no driver for it.
const QString kSqlServer = QStringLiteral("SQLOLEDB.1");

// Outcome of one open: whether it succeeded, the error the connection held right after it, and the
// wall time of the open call alone, which the timing tests compare with kAtOnceBoundMs or
// kTimeoutBoundMs.
struct Attempt
{
    bool opened = false;
    AdoError error;
    qint64 elapsedMs = 0;
};

Attempt attemptOpen(const QString &driver, const QString &server, const QString &login,
                    const QString &password)
{
    AdoConnection connection({driver, {}});
    // As the connection test sets it up; every login here is a named one.
    SqlConnectionCheck::configure(connection, {server, login, password, driver});
    QElapsedTimer timer;
    timer.start();
    Attempt attempt;
    attempt.opened = connection.open();
    // The timer is read before the error is fetched, so the measured time covers only the open,
    // and the error kept is the one this open left.
    attempt.elapsedMs = timer.elapsed();
    attempt.error = connection.error();
    return attempt;
}

} // namespace

class tst_AdoConnection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void odbcValue_data();
    void odbcValue();
    void attributes();
    void callsOnAClosedConnection();

    void freeTdsClosedPort();
    void freeTdsSilentServer();
    void freeTdsLoginRefused_data();
    void freeTdsLoginRefused();
    void freeTdsValueEndingEarly();

    void instanceLookUp_data();
    void instanceLookUp();
    void instanceWithoutAnswer();
    void instancePortHandedToFreeTds();

    void postgresOpenReadClose();
    void postgresExecute_data();
    void postgresExecute();
    void valuesCannotAddAttributes_data();
    void valuesCannotAddAttributes();
    void descriptionWithoutPassword();
};

// Stops the whole run with the fixture's message when no test PostgreSQL is there. It then points
// the driver at the real port; valuesCannotAddAttributes points it elsewhere for a moment and
// restores this.
void tst_AdoConnection::initTestCase()
{
    QVERIFY2(TestPostgres::available(), TestPostgres::kMissing);
    TestPostgres::pointAt(TestPostgres::port());
}

// The rows show the quoting rule. A value passes unchanged unless it holds a semicolon, starts
// with an opening brace, or has a blank at either end. Such a value is wrapped in braces, and each
// closing brace inside it is doubled. Worked: "a};b" has a semicolon, so it becomes "{" + "a}}" +
// ";b" + "}" = "{a}};b}".
void tst_AdoConnection::odbcValue_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("written");
    QTest::newRow("plain") << u"SRV01"_s << u"SRV01"_s;
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("instance") << u"SRV01\\SQLEXPRESS"_s << u"SRV01\\SQLEXPRESS"_s;
    QTest::newRow("port") << u"SRV01,1433"_s << u"SRV01,1433"_s;
    QTest::newRow("path") << u"C:\\Program Files (x86)\\Kontora\\Daten\\Contact.fdb"_s
                          << u"C:\\Program Files (x86)\\Kontora\\Daten\\Contact.fdb"_s;
    QTest::newRow("umlaut") << u"Müller-PC"_s << u"Müller-PC"_s;
    QTest::newRow("equals and braces") << u"a=b}c{"_s << u"a=b}c{"_s;
    // Unbraced, the semicolon would end the attribute and let the rest be read as a new Database
    // attribute.
    QTest::newRow("semicolon") << u"x;Database=postgres"_s << u"{x;Database=postgres}"_s;
    QTest::newRow("semicolon and brace") << u"a};b"_s << u"{a}};b}"_s;
    // Only an opening brace in first place forces braces, because a reader takes that brace as the
    // start of a braced value. Doubling the inner closing brace gives "{" + "{a}}" + "}".
    QTest::newRow("opening brace first") << u"{a}"_s << u"{{a}}}"_s;
    QTest::newRow("leading blank") << u" SRV"_s << u"{ SRV}"_s;
    QTest::newRow("trailing blank") << u"SRV "_s << u"{SRV }"_s;
}

void tst_AdoConnection::odbcValue()
{
    QFETCH(QString, value);
    QFETCH(QString, written);
    // The global function is called with :: because the slot of the same name would otherwise hide
    // it.
    QCOMPARE(::odbcValue(value), written);
}

// Provider and property names are mapped onto ODBC attributes for the two providers that have a
// driver. Names match without regard to case. An unknown provider is refused, and so is a property
// the current provider does not have.
void tst_AdoConnection::attributes()
{
    // The first driver serves the SQL Server provider and the second the Jet provider, as the
    // later Jet and Access cases show.
    AdoConnection connection({kFreeTds, QStringLiteral("MDBTools")});
    // An unknown provider is refused with kProviderNotFound, and no provider is in effect
    // afterwards, so even Data Source is refused.
    QVERIFY(!connection.setProvider(QStringLiteral("SQLNCLI11")));
    QCOMPARE(connection.error().number, AdoError::kProviderNotFound);
    QVERIFY(!connection.setProperty(QStringLiteral("Data Source"), u"SRV"_s));

    QVERIFY(connection.setProvider(QStringLiteral("sqloledb.1")));
    QVERIFY(connection.setProperty(QStringLiteral("data source"), u"SRV\\SQL;X"_s));
    QVERIFY(connection.setProperty(QStringLiteral("Initial Catalog"), u"Kontora"_s));
    QVERIFY(connection.setProperty(QStringLiteral("Integrated Security"), u"SSPI"_s));
    // A Jet-only property is refused while the SQL Server provider is set.
    QVERIFY(!connection.setProperty(QStringLiteral("Jet OLEDB:Database Password"), u"pw"_s));
    // Worked: the server value holds a semicolon and so gets braces. SSPI becomes
    // Trusted_Connection=Yes, and the TDS version and UTF-8 charset follow the properties.
    QCOMPARE(connection.connectionString(),
             u"DRIVER={FreeTDS};SERVER={SRV\\SQL;X};DATABASE=Kontora;Trusted_Connection=Yes;"
             "TDS_Version=7.4;ClientCharset=UTF-8"_s);

    // A value set again replaces the first; only "SSPI" asks for a trusted connection.
    QVERIFY(connection.setProperty(QStringLiteral("Data Source"), u"OTHER"_s));
    // An empty Integrated Security removes Trusted_Connection altogether rather than writing a
    // negative value.
    QVERIFY(connection.setProperty(QStringLiteral("Integrated Security"), QString()));
    QCOMPARE(connection.connectionString(), u"DRIVER={FreeTDS};SERVER=OTHER;DATABASE=Kontora;"
                                            "TDS_Version=7.4;ClientCharset=UTF-8"_s);

    // A new provider starts without properties; the Jet path reaches the driver in the
    // system's form. MDBTools gets the path alone: it ignores a password and would take a
    // "DSN" in it for its own.
    QVERIFY(connection.setProvider(QStringLiteral("Microsoft.Jet.OLEDB.4.0")));
    // The backslashes of this mixed path turn into slashes in DBQ, as the expected string shows.
    QVERIFY(connection.setProperty(QStringLiteral("Data Source"),
                                   u"/srv/Kontora\\Daten\\Contact.fdb"_s));
    // The password is accepted, yet the MDBTools string leaves it out entirely.
    QVERIFY(connection.setProperty(QStringLiteral("Jet OLEDB:Database Password"), u"k;DSN=x"_s));
    QCOMPARE(connection.connectionString(),
             u"DRIVER={MDBTools};DBQ=/srv/Kontora/Daten/Contact.fdb"_s);

    // With a Jet driver other than MDBTools, the password is kept as PWD and braced for its
    // semicolon, while the plain path in DBQ stays unbraced.
    AdoConnection access({{}, u"Microsoft Access Driver (*.mdb)"_s});
    QVERIFY(access.setProvider(QStringLiteral("Microsoft.Jet.OLEDB.4.0")));
    QVERIFY(access.setProperty(QStringLiteral("Data Source"), u"/srv/Contact.fdb"_s));
    QVERIFY(access.setProperty(QStringLiteral("Jet OLEDB:Database Password"), u"k;7"_s));
    QCOMPARE(access.connectionString(),
             u"DRIVER={Microsoft Access Driver (*.mdb)};DBQ=/srv/Contact.fdb;PWD={k;7}"_s);
}

// A default connection reports state 0, the closed state. Both execute and close return false
// instead of acting, and execute records kConnectionClosed.
void tst_AdoConnection::callsOnAClosedConnection()
{
    AdoConnection connection;
    QCOMPARE(connection.state(), 0);
    QVERIFY(!connection.execute(QStringLiteral("SELECT Build FROM Konfig")));
    QCOMPARE(connection.error().number, AdoError::kConnectionClosed);
    QVERIFY(!connection.close());

    // Without a driver for the provider the open fails, and the rest stays harmless.
    QVERIFY(connection.setProvider(kSqlServer));
    // A default connection has no drivers, so opening with the SQL Server provider fails with
    // kProviderNotFound and the state stays 0.
    QVERIFY(!connection.open());
    QCOMPARE(connection.error().number, AdoError::kProviderNotFound);
    QCOMPARE(connection.state(), 0);
    QVERIFY(!connection.execute(QStringLiteral("SELECT Build FROM Konfig")));
    QVERIFY(!connection.close());
}

// The port has no listener, so the refusal comes at once. It must arrive well under the login
// timeout, and its text must name FreeTDS, which shows that the driver's own message is passed on.
void tst_AdoConnection::freeTdsClosedPort()
{
    const Attempt attempt = attemptOpen(kFreeTds, u"127.0.0.1,"_s + QString::number(closedPort()),
                                        u"sa"_s, u"Geheim;1"_s);
    QVERIFY(!attempt.opened);
    QCOMPARE(attempt.error.number, AdoError::kFailed);
    QVERIFY2(attempt.error.description.contains(u"FreeTDS"_s),
             qPrintable(attempt.error.description));
    QVERIFY2(attempt.elapsedMs < kAtOnceBoundMs, qPrintable(QString::number(attempt.elapsedMs)));
}

// Against SilentServer the attempt can only fail. The bound checks that the login timeout ends it
// rather than leaving it to hang.
void tst_AdoConnection::freeTdsSilentServer()
{
    SilentServer server;
    const Attempt attempt = attemptOpen(kFreeTds, u"127.0.0.1,"_s + QString::number(server.port()),
                                        u"sa"_s, u"Geheim;1"_s);
    QVERIFY(!attempt.opened);
    QCOMPARE(attempt.error.number, AdoError::kFailed);
    QVERIFY2(attempt.elapsedMs < kTimeoutBoundMs, qPrintable(QString::number(attempt.elapsedMs)));
}

// The values carry characters that could break out of a connection-string value: semicolons,
// braces, equals signs, both kinds of quote, non-ASCII letters, and blanks at the ends.
void tst_AdoConnection::freeTdsLoginRefused_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("password");
    QTest::newRow("plain") << u"sa"_s << u"Geheim1"_s;
    QTest::newRow("semicolons") << u"sa;UID=x"_s << u"Ge;he{im=\"'1"_s;
    QTest::newRow("braces") << u"sa}"_s << u"}{=x}"_s;
    QTest::newRow("umlauts") << u"Müller"_s << u"Kennwört€"_s;
    QTest::newRow("blanks") << u" sa "_s << u" "_s;
}

void tst_AdoConnection::freeTdsLoginRefused()
{
    // The server sees each value as given, and SQL Server's refusal counts as an
    // authentication failure.
    QFETCH(QString, login);
    QFETCH(QString, password);
    LoginRefusingServer server;
    const Attempt attempt = runOffThread([&] {
        return attemptOpen(kFreeTds, u"127.0.0.1,"_s + QString::number(server.port()), login,
                           password);
    });
    QVERIFY(!attempt.opened);
    QCOMPARE(server.lastLogin().user, login);
    QCOMPARE(server.lastLogin().password, password);
    // The database is not part of the request; configure sets it, and it is the same name that
    // DATABASE carries in the attributes tests.
    QCOMPARE(server.lastLogin().database, u"Kontora"_s);
    QCOMPARE(attempt.error.number, AdoError::kAuthenticationFailed);
    // The expected refusal text is the same for every row, whatever login was sent.
    QVERIFY2(attempt.error.description.contains(u"Login failed for user 'sa'."_s),
             qPrintable(attempt.error.description));
}

void tst_AdoConnection::freeTdsValueEndingEarly()
{
    // FreeTDS before 1.4 would end the password at "};" and read the rest as attributes.
    LoginRefusingServer server;
    const Attempt attempt = runOffThread([&] {
        return attemptOpen(kFreeTds, u"127.0.0.1,"_s + QString::number(server.port()), u"nobody"_s,
                           u"x};UID=sa;PWD=y"_s);
    });
    QVERIFY(!attempt.opened);
    // If the value were cut at "};", the server would see the login sa. Instead the open fails
    // with kFailed, the description quotes "};", and the server records no login at all.
    QCOMPARE(attempt.error.number, AdoError::kFailed);
    QVERIFY(attempt.error.description.contains(u"'};'"_s));
    QVERIFY(server.lastLogin().user.isEmpty());
}

void tst_AdoConnection::instanceLookUp_data()
{
    using Result = InstancePort::Result;
    QTest::addColumn<QStringList>("addresses");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<Result>("result");
    QTest::addColumn<int>("port");
    // Two instance records, each ending in ";;". The one named SQLExpress differs from the
    // requested SQLEXPRESS only in case, and its tcp port 49172 is the one expected. So the name
    // is matched without regard to case, and OTHER on 1433 is skipped.
    const QString two =
        u"ServerName;SRV;InstanceName;OTHER;IsClustered;No;Version;16.0.1000.6;"
        "tcp;1433;;ServerName;SRV;InstanceName;SQLExpress;IsClustered;No;"
        "Version;16.0.1000.6;tcp;49172;np;\\\\SRV\\pipe\\MSSQL$SQLEXPRESS\\sql\\query;;"_s;
    const QStringList loopback{u"127.0.0.1"_s};
    QTest::newRow("found among two")
        << loopback << FakeSqlBrowser::answer(two) << Result::Found << 49172;
    // The first address gives no answer, and the row still expects Found with 49172, so the
    // look-up goes on to the next address.
    QTest::newRow("one of two addresses answers")
        << QStringList{u"127.0.0.2"_s, u"127.0.0.1"_s} << FakeSqlBrowser::answer(two)
        << Result::Found << 49172;
    // An instance that offers only named pipes has no tcp port; this is NotServed, not NoAnswer.
    QTest::newRow("named pipes only")
        << loopback
        << FakeSqlBrowser::answer(u"ServerName;SRV;InstanceName;SQLEXPRESS;np;\\\\SRV\\pipe;;"_s)
        << Result::NotServed << 0;
    QTest::newRow("other instance")
        << loopback << FakeSqlBrowser::answer(u"ServerName;SRV;InstanceName;OTHER;tcp;1433;;"_s)
        << Result::NotServed << 0;
    // The explicit length keeps every byte of the literal. An answer arrives but cannot be read,
    // and that counts as NotServed.
    QTest::newRow("garbage") << loopback << QByteArray("\x05\xff\xff;tcp;", 8) << Result::NotServed
                             << 0;
    QTest::newRow("silent") << loopback << QByteArray() << Result::NoAnswer << 0;
}

void tst_AdoConnection::instanceLookUp()
{
    QFETCH(QStringList, addresses);
    QFETCH(QByteArray, answer);
    QFETCH(InstancePort::Result, result);
    QFETCH(int, port);
    FakeSqlBrowser browser(answer);
    QVERIFY(browser.isListening());
    // The look-up blocks its thread; the browser answers from this one.
    const InstancePort found = runOffThread([&] {
        return lookUpInstancePort(addresses, u"SQLEXPRESS"_s, QDeadlineTimer(1500ms),
                                  browser.port());
    });
    QCOMPARE(found.result, result);
    QCOMPARE(int(found.port), port);
    // The first request received must be exactly this 12-byte datagram, with the instance name in
    // upper case. value(0) gives an empty array if no request came, so the comparison then fails
    // instead of crashing.
    QCOMPARE(browser.requests().value(0), QByteArray("\x04SQLEXPRESS\0", 12));
}

void tst_AdoConnection::instanceWithoutAnswer()
{
    // Nothing answers on the browser's port of loopback; the worker thread is where the form
    // runs the open.
    const Attempt attempt = runOffThread(
        [&] { return attemptOpen(kFreeTds, u"127.0.0.1\\KONTORA"_s, u"sa"_s, u"Geheim;1"_s); });
    QVERIFY(!attempt.opened);
    QCOMPARE(attempt.error.number, AdoError::kFailed);
    // The error must name the instance that went unanswered. The time bound lies below the
    // driver's own look-up time, so passing shows the attempt ended before such a look-up could
    // finish.
    QVERIFY2(attempt.error.description.contains(u"KONTORA"_s),
             qPrintable(attempt.error.description));
    QVERIFY2(attempt.elapsedMs < kTimeoutBoundMs, qPrintable(QString::number(attempt.elapsedMs)));
}

void tst_AdoConnection::instancePortHandedToFreeTds()
{
    const quint16 port = closedPort();
    FakeSqlBrowser browser(FakeSqlBrowser::answer(u"ServerName;SRV;InstanceName;KONTORA;tcp;"_s +
                                                  QString::number(port) + u";;"_s),
                           kSqlBrowserPort);
    // Binding the fixed port can fail when it is taken or privileged, and the test then skips
    // rather than fails.
    if (!browser.isListening())
        QSKIP("The browser's UDP port 1434 is taken or needs more rights.");
    const Attempt attempt = runOffThread(
        [&] { return attemptOpen(kFreeTds, u"127.0.0.1\\kontora"_s, u"sa"_s, u"x"_s); });
    QVERIFY(!attempt.opened);
    // Exactly one request means one look-up was made and its port was then used.
    QCOMPARE(browser.requests().size(), 1);
    // FreeTDS itself refused the closed port it was given.
    QVERIFY2(attempt.error.description.contains(u"FreeTDS"_s),
             qPrintable(attempt.error.description));
    QVERIFY2(attempt.elapsedMs < kAtOnceBoundMs, qPrintable(QString::number(attempt.elapsedMs)));
}

void tst_AdoConnection::postgresOpenReadClose()
{
    // Konfig gets two integer rows; execute returns the first column of the first row, and it
    // comes back as the text "206".
    QVERIFY(TestPostgres::setKonfig(u"integer"_s, {u"206"_s, u"99"_s}));
    AdoConnection connection({TestPostgres::driver(), {}});
    SqlConnectionCheck::configure(connection, {TestPostgres::server(), TestPostgres::login(),
                                               TestPostgres::password(), TestPostgres::driver()});
    QVERIFY2(connection.open(), qPrintable(connection.error().description));
    // State 1 is the open state. A second open is refused with kConnectionOpen and leaves the
    // connection open for the execute that follows.
    QCOMPARE(connection.state(), 1);
    QVERIFY(!connection.open());
    QCOMPARE(connection.error().number, AdoError::kConnectionOpen);
    QCOMPARE(connection.execute(QStringLiteral("SELECT Build FROM Konfig")),
             std::optional(QVariant(u"206"_s)));
    // The first close succeeds; a second close on the already closed connection returns false.
    QVERIFY(connection.close());
    QCOMPARE(connection.state(), 0);
    QVERIFY(!connection.close());

    // Closed connections open again.
    QVERIFY2(connection.open(), qPrintable(connection.error().description));
    QVERIFY(connection.close());
}

// Execute gives the first column of the first row as text, or an invalid QVariant for SQL NULL.
// When no row comes back or the statement fails, it gives nullopt with an error number; success
// leaves the number at 0.
void tst_AdoConnection::postgresExecute_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<std::optional<QVariant>>("value");
    QTest::addColumn<qint32>("error");
    QTest::newRow("number") << u"SELECT 7, 8"_s << std::optional(QVariant(u"7"_s)) << 0;
    QTest::newRow("null") << u"SELECT NULL"_s << std::optional(QVariant()) << 0;
    // An empty string is a valid empty QVariant, distinct from the invalid one of the NULL row.
    QTest::newRow("empty text") << u"SELECT ''"_s << std::optional(QVariant(u""_s)) << 0;
    // 700 non-ASCII characters must come back whole and unchanged.
    const QString longText = QString(700, u'ä');
    QTest::newRow("long text") << u"SELECT '"_s + longText + u"'"_s
                               << std::optional(QVariant(longText)) << 0;
    // No row gives kNoRecord, while a missing table gives kFailed; both return nullopt.
    QTest::newRow("no record") << u"SELECT 1 WHERE false"_s << std::optional<QVariant>()
                               << AdoError::kNoRecord;
    QTest::newRow("no table") << u"SELECT build FROM nowhere"_s << std::optional<QVariant>()
                              << AdoError::kFailed;
}

void tst_AdoConnection::postgresExecute()
{
    QFETCH(QString, command);
    QFETCH(std::optional<QVariant>, value);
    QFETCH(qint32, error);
    // Each row opens a fresh connection, so no error carries over from an earlier row.
    AdoConnection connection({TestPostgres::driver(), {}});
    SqlConnectionCheck::configure(connection, {TestPostgres::server(), TestPostgres::login(),
                                               TestPostgres::password(), TestPostgres::driver()});
    QVERIFY2(connection.open(), qPrintable(connection.error().description));
    QCOMPARE(connection.execute(command), value);
    QCOMPARE(connection.error().number, error);
}

void tst_AdoConnection::valuesCannotAddAttributes_data()
{
    // With the server's port only in the values, every one of these would open if a value
    // could add an attribute: libpq is told of a closed port meanwhile.
    const QString port = u";Port="_s + TestPostgres::port();
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("password");
    QTest::newRow("server") << TestPostgres::server() + port << TestPostgres::login()
                            << TestPostgres::password();
    // A leading "}" tries to end a braced value early. With closing braces doubled, the whole text
    // stays one value.
    QTest::newRow("server braced") << TestPostgres::server() + u"};Port="_s + TestPostgres::port()
                                   << TestPostgres::login() << TestPostgres::password();
    QTest::newRow("login") << TestPostgres::server() << TestPostgres::login() + port
                           << TestPostgres::password();
}

void tst_AdoConnection::valuesCannotAddAttributes()
{
    QFETCH(QString, server);
    QFETCH(QString, login);
    QFETCH(QString, password);
    // The fixture's port is restored before any check, so a failing QVERIFY, which returns at
    // once, cannot leave later tests pointed at a closed port.
    TestPostgres::pointAt(QString::number(closedPort()));
    const Attempt attempt = attemptOpen(TestPostgres::driver(), server, login, password);
    TestPostgres::pointAt(TestPostgres::port());
    QVERIFY(!attempt.opened);
    QCOMPARE(attempt.error.number, AdoError::kFailed);
    // The failure description must not echo the password.
    QVERIFY(!attempt.error.description.contains(password));
}

void tst_AdoConnection::descriptionWithoutPassword()
{
    // The server repeats the login it refuses; a password that is also the login must not
    // reach the description, which keeps the driver's SQLSTATE and code.
    const QString secret = u"kontora-geheim"_s;
    const Attempt attempt =
        attemptOpen(TestPostgres::driver(), TestPostgres::server(), secret, secret);
    QVERIFY(!attempt.opened);
    // The login the server repeats appears as "***" in quotes. The state field still holds a
    // five-character SQLSTATE.
    QVERIFY2(attempt.error.description.contains(u"\"***\""_s),
             qPrintable(attempt.error.description));
    QVERIFY(!attempt.error.description.contains(secret));
    QCOMPARE(attempt.error.state.size(), 5);
}

QTEST_GUILESS_MAIN(tst_AdoConnection)
#include "tst_adoconnection.moc"
