#pragma once

#include <QFile>
#include <QHash>
#include <QProcess>
#include <QString>

// The throw-away PostgreSQL server of the database tests (tools/test-postgres.sh) with the
// database "Kontora", reached through psqlODBC in the place of the SQL Server driver. ctest
// starts it as the fixture "postgres" and describes it in the file that KONTORA_TEST_PG_FILE
// names; a KONTORA_TEST_PG_* variable of the environment (the benchmarks' server) takes
// precedence. The tests give "127.0.0.1" as the server name; psqlODBC then takes the port from
// PGPORT.
namespace TestPostgres {

inline QString setting(const char *name)
{
    // One NAME=value a line, the value as it is to the end of the line.
    static const QHash<QString, QString> described = [] {
        QHash<QString, QString> values;
        const QString path = qEnvironmentVariable("KONTORA_TEST_PG_FILE");
        QFile file(path);
        if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
            return values;
        while (!file.atEnd()) {
            QString line = QString::fromUtf8(file.readLine());
            if (line.endsWith(u'\n'))
                line.chop(1);
            const qsizetype equals = line.indexOf(u'=');
            if (equals > 0)
                values.insert(line.left(equals), line.mid(equals + 1));
        }
        return values;
    }();
    const QString fromEnvironment = qEnvironmentVariable(name);
    return fromEnvironment.isEmpty() ? described.value(QString::fromLatin1(name)) : fromEnvironment;
}

// False when no server is described: the test was started without its fixture.
inline bool available()
{
    return !setting("KONTORA_TEST_PG_PORT").isEmpty() &&
           !setting("KONTORA_TEST_PG_DRIVER").isEmpty();
}

// Why a test that needs the server fails without it.
inline const char *const kMissing =
    "No PostgreSQL server: run the test through ctest, whose fixture \"postgres\" starts one.";

inline QString server()
{
    return QStringLiteral("127.0.0.1");
}
inline QString port()
{
    return setting("KONTORA_TEST_PG_PORT");
}
inline QString driver()
{
    return setting("KONTORA_TEST_PG_DRIVER");
}
inline QString login()
{
    return setting("KONTORA_TEST_PG_USER");
}
// Holds ";", "}", "=" and quotes.
inline QString password()
{
    return setting("KONTORA_TEST_PG_PASSWORD");
}

// Where libpq, and so psqlODBC, looks for the server when it is given no port.
inline void pointAt(const QString &port)
{
    qputenv("PGPORT", port.toLatin1());
}

// Starts running sql as the server's administrator in database, in a session of its own that
// pg_stat_activity names application.
inline void start(QProcess &psql, const QString &sql,
                  const QString &database = QStringLiteral("Kontora"),
                  const QString &application = QStringLiteral("psql"))
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PGPASSWORD"), setting("KONTORA_TEST_PG_ADMIN_PASSWORD"));
    environment.insert(QStringLiteral("PGAPPNAME"), application);
    psql.setProcessEnvironment(environment);
    psql.start(setting("KONTORA_TEST_PG_PSQL"),
               {QStringLiteral("-h"), server(), QStringLiteral("-p"), port(), QStringLiteral("-U"),
                setting("KONTORA_TEST_PG_ADMIN"), QStringLiteral("-d"), database,
                QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-q"),
                QStringLiteral("-c"), sql});
}

// Runs sql as the server's administrator in database; true when every statement succeeded.
inline bool run(const QString &sql, const QString &database = QStringLiteral("Kontora"))
{
    QProcess psql;
    start(psql, sql, database);
    return psql.waitForFinished(60000) && psql.exitStatus() == QProcess::NormalExit &&
           psql.exitCode() == 0;
}

// The table konfig made anew with a column of type and the given rows (SQL literals).
inline bool setKonfig(const QString &type, const QStringList &rows)
{
    QString sql = QStringLiteral("DROP TABLE IF EXISTS konfig; CREATE TABLE konfig (build ") +
                  type + QStringLiteral(");");
    for (const QString &row : rows)
        sql += QStringLiteral("INSERT INTO konfig VALUES (") + row + QStringLiteral(");");
    return run(sql);
}

// Another session that holds the table konfig locked against every access, in an open
// transaction, while it lives.
class KonfigLock
{
public:
    KonfigLock()
    {
        start(m_psql,
              QStringLiteral("BEGIN; LOCK TABLE konfig IN ACCESS EXCLUSIVE MODE; "
                             "SELECT pg_sleep(300);"),
              QStringLiteral("Kontora"), QString(kApplication));
    }
    ~KonfigLock()
    {
        run(QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE "
                           "application_name = '") +
                kApplication + u'\'',
            QStringLiteral("postgres"));
        m_psql.waitForFinished(30000);
    }
    KonfigLock(const KonfigLock &) = delete;
    KonfigLock &operator=(const KonfigLock &) = delete;

    // Whether the lock is granted by now.
    static bool held()
    {
        return run(QStringLiteral(
            "DO $$BEGIN IF NOT EXISTS (SELECT 1 FROM pg_locks l JOIN pg_class c ON c.oid = "
            "l.relation WHERE c.relname = 'konfig' AND l.mode = 'AccessExclusiveLock' AND "
            "l.granted) THEN RAISE EXCEPTION 'not locked'; END IF; END$$;"));
    }

private:
    static constexpr QLatin1StringView kApplication{"kontora-sperre"};
    QProcess m_psql;
};

} // namespace TestPostgres
