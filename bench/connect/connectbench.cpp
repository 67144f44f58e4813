// Times the open of the SQL Server connection test as the form runs it (SqlConnectionCheck::open:
// open, read the build, close) in the cases that must fail within the 5-second timeout - a
// closed port, a server that never answers, a named instance whose host does not answer - and
// in a successful open of the test PostgreSQL server through psqlODBC, against a bare ODBC open
// of the same data source that reads the same value, in the same run.
#include "database/sqlconnectioncheck.h"
#include "median.h"
#include "sqlserverstandins.h"
#include "testpostgres.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <sql.h>
#include <sqlext.h>

#include <array>

namespace {

constexpr double kTimeoutS = 5.0;
constexpr double kFailingGoalS = 5.5;
constexpr double kOpenGoalRatio = 1.2;

double openMs(const SqlConnectionCheck::Request &request, bool *opened)
{
    QElapsedTimer clock;
    clock.start();
    *opened = SqlConnectionCheck::open(request).opened;
    return clock.nsecsElapsed() / 1e6;
}

// The same work with nothing but the driver manager: connect, read the first field, disconnect.
double bareOpenMs(const QString &connectionString, bool *opened)
{
    QByteArray text = connectionString.toUtf8();
    QElapsedTimer clock;
    clock.start();
    SQLHENV env = SQL_NULL_HENV;
    SQLHDBC dbc = SQL_NULL_HDBC;
    SQLHSTMT statement = SQL_NULL_HSTMT;
    SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env);
    SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQLULEN(SQL_OV_ODBC3)),
                  0);
    SQLAllocHandle(SQL_HANDLE_DBC, env, &dbc);
    SQLSetConnectAttr(dbc, SQL_ATTR_LOGIN_TIMEOUT, reinterpret_cast<SQLPOINTER>(SQLULEN(5)),
                      SQL_IS_UINTEGER);
    *opened = SQL_SUCCEEDED(SQLDriverConnect(dbc, nullptr, reinterpret_cast<SQLCHAR *>(text.data()),
                                             SQL_NTS, nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT));
    if (*opened) {
        SQLAllocHandle(SQL_HANDLE_STMT, dbc, &statement);
        QByteArray query("SELECT Build FROM Konfig");
        std::array<char, 64> value{};
        SQLLEN indicator = 0;
        *opened = SQL_SUCCEEDED(SQLExecDirect(statement, reinterpret_cast<SQLCHAR *>(query.data()),
                                              SQL_NTS)) &&
                  SQL_SUCCEEDED(SQLFetch(statement)) &&
                  SQL_SUCCEEDED(SQLGetData(statement, 1, SQL_C_CHAR, value.data(),
                                           SQLLEN(value.size()), &indicator));
        SQLFreeHandle(SQL_HANDLE_STMT, statement);
        SQLDisconnect(dbc);
    }
    SQLFreeHandle(SQL_HANDLE_DBC, dbc);
    SQLFreeHandle(SQL_HANDLE_ENV, env);
    return clock.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Connection test: failing cases against the timeout, a successful open "
                       "against a bare ODBC open."));
    parser.addHelpOption();
    const QCommandLineOption rounds(QStringLiteral("rounds"),
                                    QStringLiteral("Successful opens of each kind, alternating."),
                                    QStringLiteral("n"), QStringLiteral("31"));
    const QCommandLineOption freeTds(QStringLiteral("freetds"),
                                     QStringLiteral("The FreeTDS driver's name or library."),
                                     QStringLiteral("driver"), QStringLiteral("FreeTDS"));
    parser.addOptions({rounds, freeTds});
    parser.process(app);

    if (!TestPostgres::available()) {
        out << "no PostgreSQL server described in KONTORA_TEST_PG_*; bench/run.sh starts one\n";
        return 1;
    }
    // psqlODBC takes the port from libpq's environment when the server name has none.
    TestPostgres::pointAt(TestPostgres::port());

    // The failing cases, each once: they take seconds, not milliseconds.
    const SilentServer silent;
    const QString driver = parser.value(freeTds);
    const struct
    {
        const char *name;
        QString server;
    } failing[] = {
        {"closed port", QStringLiteral("127.0.0.1,") + QString::number(closedPort())},
        {"silent server", QStringLiteral("127.0.0.1,") + QString::number(silent.port())},
        {"instance, host silent", QStringLiteral("127.0.0.1\\KONTORA")},
    };
    bool allFast = true;
    for (const auto &failure : failing) {
        bool opened = false;
        const double seconds =
            openMs({failure.server, QStringLiteral("sa"), QStringLiteral("x"), driver}, &opened) /
            1000.0;
        allFast = allFast && !opened && seconds <= kFailingGoalS;
        out << failure.name << ": " << Qt::fixed << qSetRealNumberPrecision(2) << seconds
            << " s (timeout " << kTimeoutS << " s, goal: at most " << kFailingGoalS << " s)"
            << (opened ? " - opened?" : "") << "\n";
        out.flush();
    }

    const SqlConnectionCheck::Request request{TestPostgres::server(), TestPostgres::login(),
                                              TestPostgres::password(), TestPostgres::driver()};
    AdoConnection configured({request.driver, {}});
    SqlConnectionCheck::configure(configured, request);
    const QString connectionString = configured.connectionString();

    QList<double> checkMs;
    QList<double> bareMs;
    const int roundCount = qMax(1, parser.value(rounds).toInt());
    for (int round = 0; round < roundCount; ++round) {
        bool checkOpened = false;
        bool bareOpened = false;
        // Alternating the order keeps a warming server from favouring one side.
        if (round % 2) {
            bareMs.append(bareOpenMs(connectionString, &bareOpened));
            checkMs.append(openMs(request, &checkOpened));
        } else {
            checkMs.append(openMs(request, &checkOpened));
            bareMs.append(bareOpenMs(connectionString, &bareOpened));
        }
        if (!checkOpened || !bareOpened) {
            out << "round " << round + 1 << ": the PostgreSQL open failed\n";
            return 1;
        }
    }
    const double ratio = median(checkMs) / median(bareMs);
    out << "successful open, median of " << roundCount << ": SqlConnectionCheck::open "
        << qSetRealNumberPrecision(1) << median(checkMs) << " ms, bare ODBC " << median(bareMs)
        << " ms\n"
        << "ratio open / bare ODBC: " << qSetRealNumberPrecision(2) << ratio << " (goal: at most "
        << kOpenGoalRatio << ")\n";
    if (!allFast)
        out << "a failing case took longer than " << kFailingGoalS << " s or opened\n";
    return 0;
}
