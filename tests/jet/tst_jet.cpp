// The Jet 4 writer, checked by reading its files back the ways the product's Linux side does:
// the mdbtools commands and the MDBTools ODBC driver. Also the password kept in the header.
#include "database/jetheader.h"
#include "jetwriter.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sql.h>
#include <sqlext.h>

#include <limits>
#include <memory>

using namespace Qt::StringLiterals;
using Builds = QList<std::optional<qint32>>;

// Registering both types lets QTest data columns and QFETCH carry them, since Builds and
// JetContent are used as column types below.
Q_DECLARE_METATYPE(std::optional<qint32>)
Q_DECLARE_METATYPE(JetContent)

namespace {

// The command-line writer that command() runs, with its path fixed at build time through
// JETWRITE_PATH.
const QString kJetWrite = QString::fromUtf8(JETWRITE_PATH);
// The ends of the Long Integer range, used in the "extremes" row so both limits must survive
// writing and reading back.
constexpr qint32 kMin = std::numeric_limits<qint32>::min();
constexpr qint32 kMax = std::numeric_limits<qint32>::max();

// A program that does not finish within 60 s or does not exit normally leaves the defaults:
// exitCode -1 and empty output, so comparisons fail instead of hanging.
struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

// Standard output and error are decoded as UTF-8 only after the process has finished.
Run run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// The builds as mdb-export prints them: a header line, then one line per row, empty for null.
QString exported(const Builds &builds)
{
    // For {5, nullopt, -1} the text is "Build\n5\n\n-1\n", which readBack compares with
    // mdb-export's output byte for byte.
    QString text = u"Build\n"_s;
    for (const std::optional<qint32> &build : builds)
        text += (build ? QString::number(*build) : QString()) + u'\n';
    return text;
}

// What a SELECT through the MDBTools ODBC driver gives: the rows, or why it failed.
struct Selection
{
    bool ok = false;
    Builds builds;
    QString error;
};

// Only the first diagnostic record is read; SQLSTATE is five characters plus the terminator, and
// longer messages are cut at 512 bytes.
QString diagnostic(SQLSMALLINT type, SQLHANDLE handle)
{
    SQLCHAR state[6] = {};
    SQLCHAR text[512] = {};
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    if (!SQL_SUCCEEDED(SQLGetDiagRec(type, handle, 1, state, &native, text, sizeof text, &length)))
        return u"no diagnostic"_s;
    return QString::fromLatin1(reinterpret_cast<const char *>(state)) + u' ' +
           QString::fromUtf8(reinterpret_cast<const char *>(text));
}

// Connects without a DSN by naming the MDBTools driver and the file, runs the SELECT and fetches
// each row as a signed 32-bit integer. ok is true only if execution and every SQLGetData
// succeeded; a missing table fails at execution. Each handle sits in a unique_ptr whose deleter
// calls SQLFreeHandle, so every return path frees them in reverse order.
Selection selectBuilds(const QString &path)
{
    // decltype(release(0)) names one closure type, which fits the deleters for all three handle
    // kinds.
    const auto release = [](SQLSMALLINT type) {
        return [type](SQLHANDLE handle) { SQLFreeHandle(type, handle); };
    };
    Selection result;
    SQLHANDLE raw = SQL_NULL_HANDLE;
    SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &raw);
    const std::unique_ptr<void, decltype(release(0))> env(raw, release(SQL_HANDLE_ENV));
    // ODBC needs the version on the environment before a connection handle can be allocated from
    // it.
    SQLSetEnvAttr(env.get(), SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    raw = SQL_NULL_HANDLE;
    SQLAllocHandle(SQL_HANDLE_DBC, env.get(), &raw);
    const std::unique_ptr<void, decltype(release(0))> dbc(raw, release(SQL_HANDLE_DBC));
    // QFile::encodeName gives the path in the local 8-bit encoding; the semicolon ends the DBQ
    // attribute.
    QByteArray connection = "Driver=MDBTools;DBQ=" + QFile::encodeName(path) + ';';
    if (!SQL_SUCCEEDED(SQLDriverConnect(dbc.get(), nullptr,
                                        reinterpret_cast<SQLCHAR *>(connection.data()), SQL_NTS,
                                        nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT))) {
        result.error = u"connect: "_s + diagnostic(SQL_HANDLE_DBC, dbc.get());
        // The early return frees the connection and environment through their unique_ptrs without
        // any SQLDisconnect.
        return result;
    }
    raw = SQL_NULL_HANDLE;
    SQLAllocHandle(SQL_HANDLE_STMT, dbc.get(), &raw);
    {
        // The inner scope frees the statement before SQLDisconnect below runs on its connection.
        const std::unique_ptr<void, decltype(release(0))> stmt(raw, release(SQL_HANDLE_STMT));
        QByteArray query = "SELECT Build FROM Konfig";
        if (SQL_SUCCEEDED(
                SQLExecDirect(stmt.get(), reinterpret_cast<SQLCHAR *>(query.data()), SQL_NTS))) {
            result.ok = true;
            // The loop ends at SQL_NO_DATA, which SQL_SUCCEEDED counts as failure; a fetch error
            // also just ends it.
            while (SQL_SUCCEEDED(SQLFetch(stmt.get()))) {
                SQLINTEGER value = 0;
                SQLLEN indicator = 0;
                if (!SQL_SUCCEEDED(
                        SQLGetData(stmt.get(), 1, SQL_C_SLONG, &value, sizeof value, &indicator))) {
                    result.ok = false;
                    result.error = u"get data: "_s + diagnostic(SQL_HANDLE_STMT, stmt.get());
                    break;
                }
                // SQL_NULL_DATA in the indicator marks a null row; otherwise value holds the
                // column.
                result.builds.append(indicator == SQL_NULL_DATA ? std::nullopt
                                                                : std::optional<qint32>(value));
            }
        } else {
            result.error = u"execute: "_s + diagnostic(SQL_HANDLE_STMT, stmt.get());
        }
    }
    SQLDisconnect(dbc.get());
    return result;
}

// Row i is null when i % 7 == 3, else i * 37 - 5000: i = 0 gives -5000, i = 3 null, i = 4 gives
// -4852. Even 300000 rows stay far inside qint32.
Builds manyBuilds(int count)
{
    Builds builds;
    for (int i = 0; i < count; ++i)
        builds.append(i % 7 == 3 ? std::nullopt : std::optional<qint32>(i * 37 - 5000));
    return builds;
}

} // namespace

// Every test writes into the one temporary directory m_dir, reusing file names across data rows,
// so each write replaces the file of the row before.
class tst_Jet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readBack_data();
    void readBack();
    void password_data();
    void password();
    void refused_data();
    void refused();
    void unwritablePathKeepsNothing();
    void passwordOfOtherFiles_data();
    void passwordOfOtherFiles();
    void command();

private:
    QTemporaryDir m_dir;
};

void tst_Jet::readBack_data()
{
    QTest::addColumn<bool>("konfigTable");
    QTest::addColumn<Builds>("builds");

    QTest::newRow("one build") << true << Builds{206};
    QTest::newRow("several builds, first counts") << true << Builds{100, 99, 205};
    QTest::newRow("null") << true << Builds{std::nullopt};
    QTest::newRow("null among builds") << true << Builds{std::nullopt, 18, std::nullopt};
    QTest::newRow("extremes") << true << Builds{kMin, -1, 0, 255, 256, kMax};
    QTest::newRow("empty table") << true << Builds{};
    // Without the table, mdb-tables lists nothing, mdb-export fails and the ODBC select fails with
    // no rows.
    QTest::newRow("no table") << false << Builds{};
    // More rows than one data page holds: the reader must follow the usage map.
    QTest::newRow("several pages") << true << manyBuilds(2000);
}

// Writes the file once, then reads it back through mdb-ver, mdb-tables, mdb-schema, mdb-export and
// the ODBC driver, each of which must agree with the content.
void tst_Jet::readBack()
{
    QFETCH(bool, konfigTable);
    QFETCH(Builds, builds);
    const QString path = m_dir.filePath(u"readback.mdb"_s);
    JetContent content;
    content.konfigTable = konfigTable;
    content.builds = builds;
    QString error;
    QVERIFY2(writeJetDatabase(path, content, &error), qPrintable(error));

    const Run version = run(u"mdb-ver"_s, {path});
    QCOMPARE(version.out, u"JET4\n"_s);

    const Run tables = run(u"mdb-tables"_s, {u"-1"_s, path});
    QCOMPARE(tables.exitCode, 0);
    QCOMPARE(tables.out, konfigTable ? u"Konfig\n"_s : QString());
    const Run systemTables = run(u"mdb-tables"_s, {u"-1"_s, u"-S"_s, path});
    // -S adds the system tables, and MSysObjects must come before Konfig.
    QCOMPARE(systemTables.out, konfigTable ? u"MSysObjects\nKonfig\n"_s : u"MSysObjects\n"_s);

    const Run schema = run(u"mdb-schema"_s, {path});
    QCOMPARE(schema.exitCode, 0);
    QCOMPARE(schema.out.contains(u"CREATE TABLE [Konfig]\n (\n\t[Build]\t\t\tLong Integer\n);"_s),
             konfigTable);

    const Run exportRun = run(u"mdb-export"_s, {path, u"Konfig"_s});
    if (konfigTable) {
        QCOMPARE(exportRun.exitCode, 0);
        QCOMPARE(exportRun.out, exported(builds));
        QCOMPARE(exportRun.err, QString());
    } else {
        QVERIFY(exportRun.exitCode != 0);
    }

    const Selection selection = selectBuilds(path);
    QVERIFY2(selection.ok == konfigTable, qPrintable(selection.error));
    QCOMPARE(selection.builds, builds);
}

void tst_Jet::password_data()
{
    QTest::addColumn<QString>("password");

    // The rows cover no password, case, the 20-character longest (21 is refused below) and
    // characters that matter in connection strings.
    QTest::newRow("none") << QString();
    QTest::newRow("product default") << u"k7vq2mzt"_s;
    QTest::newRow("case differs") << u"K7VQ2MZT"_s;
    QTest::newRow("longest") << u"abcdefghij0123456789"_s;
    QTest::newRow("umlauts and separators") << u"Grüße;}= \"x'"_s;
}

void tst_Jet::password()
{
    QFETCH(QString, password);
    const QString path = m_dir.filePath(u"password.mdb"_s);
    JetContent content;
    content.builds = {218};
    content.password = password;
    QString error;
    QVERIFY2(writeJetDatabase(path, content, &error), qPrintable(error));

    // No password must read back as an empty string, not as nullopt, which passwordOfOtherFiles
    // expects for files that are not Jet 4.
    QCOMPARE(readJetDatabasePassword(path), std::optional<QString>(password));
    // The password changes nothing for readers that ignore it.
    QCOMPARE(run(u"mdb-export"_s, {path, u"Konfig"_s}).out, exported({218}));
    QCOMPARE(selectBuilds(path).builds, Builds{218});
    // The password is not in the file in the clear, in any of its likely encodings.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Passwords of one or two characters could turn up among the file's other bytes by chance, and
    // an empty one always would. Longer ones are checked as UTF-8 and as the string's UTF-16 code
    // units in memory order.
    if (password.size() > 2) {
        QVERIFY(!bytes.contains(password.toUtf8()));
        QVERIFY(!bytes.contains(
            QByteArray(reinterpret_cast<const char *>(password.utf16()), password.size() * 2)));
    }
}

// Each row is content the writer must refuse: a 21-character password, rows while konfigTable is
// false, and 300000 rows.
void tst_Jet::refused_data()
{
    QTest::addColumn<JetContent>("content");

    JetContent longPassword;
    longPassword.password = u"abcdefghij0123456789x"_s;
    QTest::newRow("password too long") << longPassword;
    JetContent rowsWithoutTable;
    rowsWithoutTable.konfigTable = false;
    rowsWithoutTable.builds = {1};
    QTest::newRow("rows without the table") << rowsWithoutTable;
    JetContent tooManyRows;
    tooManyRows.builds = manyBuilds(300000);
    QTest::newRow("more rows than the usage map covers") << tooManyRows;
}

// A refused write leaves an existing file as it was.
void tst_Jet::refused()
{
    // The file is filled with known bytes first, so any partial write of the refused content would
    // show in the final comparison.
    QFETCH(JetContent, content);
    const QString path = m_dir.filePath(u"kept.mdb"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("earlier content");
    file.close();
    QString error;
    QVERIFY(!writeJetDatabase(path, content, &error));
    QVERIFY(!error.isEmpty());
    // The same QFile is opened again after close to read what the failed write left.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("earlier content"));
}

// The folders on the path do not exist; the write must fail, name the path in its error and leave
// no file behind.
void tst_Jet::unwritablePathKeepsNothing()
{
    const QString path = m_dir.filePath(u"missing/folder/Contact.fdb"_s);
    QString error;
    QVERIFY(!writeJetDatabase(path, JetContent(), &error));
    QVERIFY(error.contains(path));
    QVERIFY(!QFile::exists(path));
}

void tst_Jet::passwordOfOtherFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // Neither an empty file, text merely containing "Standard Jet DB", nor a Jet 3 header with
    // that string at offset 4 yields a password.
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("text file") << QByteArray("Standard Jet DB is what this is not").repeated(200);
    QByteArray jet3(2048, '\0');
    jet3.replace(4, 15, "Standard Jet DB");
    QTest::newRow("Jet 3 header") << jet3;
}

void tst_Jet::passwordOfOtherFiles()
{
    QFETCH(QByteArray, bytes);
    const QString path = m_dir.filePath(u"other.mdb"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    QVERIFY(!readJetDatabasePassword(path));
    // A file that does not exist gives nullopt as well.
    QVERIFY(!readJetDatabasePassword(m_dir.filePath(u"does-not-exist.mdb"_s)));
}

void tst_Jet::command()
{
    const QString path = m_dir.filePath(u"NewCont.fdb"_s);
    // "--" ends the options, so "-3" is read as a build rather than an option, and "null" writes a
    // null row.
    const Run written = run(
        kJetWrite, {u"--password"_s, u"k7vq2mzt"_s, path, u"--"_s, u"-3"_s, u"null"_s, u"218"_s});
    QCOMPARE(written.err, QString());
    QCOMPARE(written.exitCode, 0);
    QCOMPARE(run(u"mdb-export"_s, {path, u"Konfig"_s}).out, exported({-3, std::nullopt, 218}));
    QCOMPARE(readJetDatabasePassword(path), std::optional<QString>(u"k7vq2mzt"_s));

    const QString noTable = m_dir.filePath(u"NewLog.fdb"_s);
    // --no-table writes a database without Konfig, so mdb-tables lists nothing.
    QCOMPARE(run(kJetWrite, {u"--no-table"_s, noTable}).exitCode, 0);
    QCOMPARE(run(u"mdb-tables"_s, {u"-1"_s, noTable}).out, QString());

    // A build that is not a number ends the command with exit code 2 and an error naming the
    // argument.
    const Run wrong = run(kJetWrite, {path, u"12x"_s});
    QCOMPARE(wrong.exitCode, 2);
    QVERIFY(wrong.err.contains(u"12x"_s));
}

QTEST_GUILESS_MAIN(tst_Jet)
#include "tst_jet.moc"
