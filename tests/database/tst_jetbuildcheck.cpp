// The format-build check of a shared data directory's Jet database without a window: files
// from the Jet writer in a temporary data directory, read through the MDBTools driver.
#include "common/offthread.h"
#include "database/jetbuildcheck.h"
#include "filesystemfaults.h"
#include "jetwriter.h"
#include "testmodule.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;
using Builds = QList<std::optional<qint32>>;

Q_DECLARE_METATYPE(CheckResult)
Q_DECLARE_METATYPE(JetContent)

namespace {

const QString kPassword = u"k7vq2mzt"_s;

// A data directory, by default with a blank and an umlaut in its name, with "Daten/Contact.fdb"
// when written.
class DataDirectory
{
public:
    explicit DataDirectory(const QString &name = u"Gemeinsame Daten ä"_s)
        : m_name(name)
    {
        QDir(path()).mkpath(u"Daten"_s);
    }
    QString path() const { return m_root.filePath(m_name) + u'/'; }
    QString database() const { return path() + u"Daten/Contact.fdb"_s; }
    bool write(const JetContent &content) const
    {
        QString error;
        return writeJetDatabase(database(), content, &error);
    }

private:
    QTemporaryDir m_root;
    QString m_name;
};

JetBuildCheck::Request request(const QString &dataDir)
{
    return {dataDir, u"MDBTools"_s, kPassword};
}

JetBuildCheck::Outcome readOnWorker(const QString &dataDir)
{
    return runOffThread([&] { return JetBuildCheck::readBuild(request(dataDir)); });
}

// The build read, -1 when the database is there but does not open.
int buildOf(const JetBuildCheck::Outcome &outcome)
{
    return !outcome.reading.opened && outcome.databaseExists ? -1 : int(outcome.reading.build);
}

// The one message of a refusal: its id, title and style, and never the password.
void verifyMessage(const TestModule &dialogs, const QString &id, const QString &title)
{
    QCOMPARE(dialogs.requests().size(), 1);
    const Platform::Request &message = dialogs.requests().first();
    QCOMPARE(message.id, id);
    QCOMPARE(message.title, title);
    QCOMPARE(message.style, 48);
    QVERIFY(!message.text.contains(kPassword));
}

} // namespace

class tst_JetBuildCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void builds_data();
    void builds();
    void pathNamingADataSource();
    void unreadableDatabases_data();
    void unreadableDatabases();
};

void tst_JetBuildCheck::builds_data()
{
    QTest::addColumn<JetContent>("content");
    QTest::addColumn<int>("build");
    QTest::addColumn<CheckResult>("result");
    const CheckResult passed = CheckResult::Passed;
    const CheckResult old = CheckResult::OldFormat;
    QTest::newRow("99") << JetContent{{99}, true, kPassword} << 99 << passed;
    QTest::newRow("100") << JetContent{{100}, true, kPassword} << 100 << old;
    QTest::newRow("205") << JetContent{{205}, true, kPassword} << 205 << old;
    QTest::newRow("206") << JetContent{{206}, true, kPassword} << 206 << passed;
    QTest::newRow("null") << JetContent{{std::nullopt}, true, kPassword} << 0 << passed;
    QTest::newRow("empty table") << JetContent{{}, true, kPassword} << 0 << passed;
    QTest::newRow("no table") << JetContent{{}, false, kPassword} << 0 << passed;
    QTest::newRow("first record") << JetContent{{100, 206}, true, kPassword} << 100 << old;
    QTest::newRow("beyond a byte") << JetContent{{356}, true, kPassword} << 0 << passed;
    QTest::newRow("no password") << JetContent{{100}, true, {}} << 100 << old;
    // A database the workstation cannot open is no current one.
    const CheckResult failed = CheckResult::Failed;
    QTest::newRow("other password") << JetContent{{100}, true, u"anderes"_s} << -1 << failed;
    QTest::newRow("password in other case")
        << JetContent{{100}, true, kPassword.toUpper()} << -1 << failed;
}

void tst_JetBuildCheck::builds()
{
    QFETCH(JetContent, content);
    QFETCH(int, build);
    QFETCH(CheckResult, result);
    DataDirectory directory;
    QVERIFY(directory.write(content));
    TestModule dialogs;
    const JetBuildCheck::Outcome outcome = readOnWorker(directory.path());
    QCOMPARE(buildOf(outcome), build);
    QCOMPARE(JetBuildCheck::finish(request(directory.path()), outcome), result);
    if (result == CheckResult::OldFormat)
        verifyMessage(dialogs, u"jet.altesformat"_s, u"Eine Vorgängerversion wurde gefunden!"_s);
    else if (result == CheckResult::Failed)
        verifyMessage(dialogs, u"jet.nichtgeoeffnet"_s, u"Fehler beim Öffnen der Datenbank!"_s);
    else
        QVERIFY(dialogs.requests().isEmpty());
}

void tst_JetBuildCheck::pathNamingADataSource()
{
    // MDBTools takes the first "DSN" anywhere in the connection string for a data source name.
    DataDirectory directory(u"DSN Kontora"_s);
    QVERIFY(directory.write({{100}, true, kPassword}));
    QCOMPARE(buildOf(readOnWorker(directory.path())), 100);
}

void tst_JetBuildCheck::unreadableDatabases_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("opens"); // false: a database is there but does not open
    // No database: the base data bring it.
    QTest::newRow("no trailing separator") << u"no trailing separator"_s << true;
    QTest::newRow("no file") << u"no file"_s << true;
    QTest::newRow("not a database") << u"not a database"_s << false;
    QTest::newRow("folder in its place") << u"folder in its place"_s << false;
    QTest::newRow("no permission") << u"no permission"_s << false;
}

void tst_JetBuildCheck::unreadableDatabases()
{
    // Each would be refused as an old format if it could be read.
    QFETCH(QString, kind);
    QFETCH(bool, opens);
    DataDirectory directory;
    QVERIFY(directory.write({{100}, true, kPassword}));
    QString dataDir = directory.path();
    std::optional<WithoutOverrideRights> rights;
    if (kind == u"no trailing separator") {
        dataDir.chop(1);
    } else if (kind == u"no file") {
        QVERIFY(QFile::remove(directory.database()));
    } else if (kind == u"not a database") {
        QFile file(directory.database());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray(8192, 'x'));
    } else if (kind == u"folder in its place") {
        QVERIFY(QFile::remove(directory.database()));
        QVERIFY(QDir().mkdir(directory.database()));
    } else {
        QVERIFY(QFile::setPermissions(directory.database(), QFileDevice::WriteOwner));
        // Root reads past permission bits; the worker thread inherits this thread's rights.
        rights.emplace();
        if (!rights->isActive())
            QSKIP("Cannot take away the rights that pass over permission bits.");
    }
    TestModule dialogs;
    const JetBuildCheck::Outcome outcome = readOnWorker(dataDir);
    QCOMPARE(buildOf(outcome), opens ? 0 : -1);
    QCOMPARE(JetBuildCheck::finish(request(dataDir), outcome),
             opens ? CheckResult::Passed : CheckResult::Failed);
    if (opens)
        QVERIFY(dialogs.requests().isEmpty());
    else
        verifyMessage(dialogs, u"jet.nichtgeoeffnet"_s, u"Fehler beim Öffnen der Datenbank!"_s);
}

QTEST_GUILESS_MAIN(tst_JetBuildCheck)
#include "tst_jetbuildcheck.moc"
