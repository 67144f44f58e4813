// The Windows product as it is laid out for a Windows machine, run in Wine: its folder alone (no
// Qt or compiler runtime on the path), HKEY_CURRENT_USER checked with the system's own reg.exe,
// Windows paths with drive letters and backslashes, and the database reached through the
// system's ODBC, with PostgreSQL's driver in the SQL Server driver's place.

#include "app/assistantmain.h"
#include "basedatainstallation.h"
#include "config/cipher.h"
#include "formteardown.h"
#include "startup/global.h"
#include "startup/registryaccess.h"
#include "testmodule.h"
#include "testpostgres.h"
#include "treesnapshot.h"

#include <QDirIterator>
#include <QProcess>
#include <QTest>

namespace {

const QString kServerKey = QStringLiteral("HKCU\\SOFTWARE\\KTInst18");
const QString kProductKey = QStringLiteral("HKCU\\SOFTWARE\\Norvell\\Kontora18");

struct Run
{
    int exitCode = -1;
    QString output;
};

Run run(const QString &program, const QStringList &arguments,
        const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    Run result;
    if (process.waitForFinished(90000) && process.exitStatus() == QProcess::NormalExit)
        result.exitCode = process.exitCode();
    result.output = QString::fromLocal8Bit(process.readAll());
    return result;
}

// A text value as reg.exe shows it; empty when the value is absent.
QString regQuery(const QString &key, const QString &name)
{
    const Run query =
        run(QStringLiteral("reg"), {QStringLiteral("query"), key, QStringLiteral("/v"), name});
    for (const QString &line : query.output.split(u'\n')) {
        const QString trimmed = line.trimmed();
        const QString prefix = name + QStringLiteral("    REG_SZ    ");
        if (trimmed.startsWith(prefix))
            return trimmed.mid(prefix.size());
    }
    return {};
}

void regDelete(const QString &key)
{
    run(QStringLiteral("reg"), {QStringLiteral("delete"), key, QStringLiteral("/f")});
}

// Copies a folder with everything below it.
bool copyTree(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = to + u'/' + QDir(from).relativeFilePath(file);
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(file, target))
            return false;
    }
    return true;
}

// A workstation with the Windows product folder as `cmake --install` lays it out.
class Station : public BaseDataInstallation
{
public:
    Station()
    {
        copied = copyTree(qEnvironmentVariable("KONTORA_WINDOWS_CLIENT_FOLDER"), clientFolder());
    }

    bool copied = false;

    // The program as an administrator starts it: no Qt platform named, and on the path only the
    // system's folders, so that every library must come from the product folder.
    Run runQuiet() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"QT_QPA_PLATFORM", "QT_QPA_FONTDIR", "QT_PLUGIN_PATH"})
            environment.remove(QLatin1String(name));
        environment.insert(QStringLiteral("PATH"),
                           QStringLiteral("C:\\windows\\system32;C:\\windows"));
        return run(clientFolder() + QStringLiteral("/InstAssist.exe"),
                   {QStringLiteral("~zeigeform"), QStringLiteral("/quiet")}, environment);
    }
};

// Letter case aside, as Windows compares names: the copy writes its folders in upper case.
QMap<QString, QByteArray> foldedSnapshot(const QString &root)
{
    QMap<QString, QByteArray> folded;
    const auto snapshot = treeSnapshot(root, false);
    for (auto entry = snapshot.cbegin(); entry != snapshot.cend(); ++entry)
        folded.insert(entry.key().toUpper(), entry.value());
    return folded;
}

} // namespace

class tst_WindowsProduct : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void registryValues();
    void professionalFurtherWorkstation_data();
    void professionalFurtherWorkstation();
    void missingConfigFile();
};

void tst_WindowsProduct::init()
{
    regDelete(kServerKey);
    regDelete(kProductKey);
    resetGlobal();
}

void tst_WindowsProduct::cleanup()
{
    closeLeftoverForm();
    resetGlobal();
    regDelete(kServerKey);
    regDelete(kProductKey);
}

// The server set-up's values, put there by reg.exe, reach the start-up; KTPfad written by the
// assistant is what reg.exe then shows.
void tst_WindowsProduct::registryValues()
{
    TestModule dialogs;
    const ProductInstallation installation;
    const CipherKey key = Settings::defaults().startupKey;
    const std::optional<QString> server = CodiereText(QStringLiteral("SRV01\\SQLEXPRESS"), key);
    const std::optional<QString> login = CodiereText(QStringLiteral("kontora_sa"), key);
    QVERIFY(server && login);
    // Scrambled text may hold any character; as hex(1) the file carries it as it is.
    QString file =
        QStringLiteral("Windows Registry Editor Version 5.00\r\n\r\n[") +
        QString(kServerKey).replace(QStringLiteral("HKCU"), QStringLiteral("HKEY_CURRENT_USER")) +
        QStringLiteral("]\r\n");
    for (const auto &[name, data] : {std::pair{QStringLiteral("SQLAdm_CS"), *server},
                                     std::pair{QStringLiteral("SQLAdm_CU"), *login}}) {
        QByteArray utf16(reinterpret_cast<const char *>(data.utf16()), data.size() * 2);
        utf16.append(2, '\0');
        file += u'"' + name + QStringLiteral("\"=hex(1):") + QString::fromLatin1(utf16.toHex(',')) +
                QStringLiteral("\r\n");
    }
    const QString regFile = installation.root() + QStringLiteral("/server.reg");
    ProductInstallation::write(
        regFile, QByteArray("\xff\xfe") +
                     QByteArray(reinterpret_cast<const char *>(file.utf16()), file.size() * 2));
    const Run import =
        run(QStringLiteral("reg"), {QStringLiteral("import"), QDir::toNativeSeparators(regFile)});
    QVERIFY2(import.exitCode == 0, qPrintable(import.output));

    showAssistant(QStringLiteral("~zeigeform"), installation.programFolder());
    QCOMPARE(global().storedSqlServer, QStringLiteral("SRV01\\SQLEXPRESS"));
    QCOMPARE(global().storedSqlLogin, QStringLiteral("kontora_sa"));

    const QString dataDir = QStringLiteral("C:\\NETZ\\KONTORA 18\\");
    QVERIFY(SchreibeRegistry(QStringLiteral("KTPfad"), dataDir, 0));
    QCOMPARE(regQuery(kProductKey, QStringLiteral("KTPfad")), dataDir);
    QVERIFY(dialogs.requests().isEmpty());
}

void tst_WindowsProduct::professionalFurtherWorkstation_data()
{
    QTest::addColumn<bool>("rightPassword");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("base data missing: copied") << true << 0;
    QTest::newRow("wrong password") << false << 5;
}

// A Professional further workstation whose shared data directory lacks the base data, as a copy
// of the first workstation that stopped after its first file left it: the connection test
// through the system's ODBC, then the copy and KTPfad, or nothing at all.
void tst_WindowsProduct::professionalFurtherWorkstation()
{
    QFETCH(bool, rightPassword);
    QFETCH(int, exitCode);
    QVERIFY2(TestPostgres::available(), "needs the test command's PostgreSQL server");
    Station station;
    QVERIFY(station.copied);
    QVERIFY(station.writeSettings(
        {}, "[Database]\nSqlServerDriver=" + TestPostgres::driver().toUtf8() + '\n'));
    const QString shared = QDir::toNativeSeparators(station.sharedDir());
    QVERIFY(shared.at(1) == u':' && shared.endsWith(u'\\'));
    Station::write(station.sharedDir() + QStringLiteral("Kontora.ini"),
                   "[Kontora]\r\nVersion=18\r\n");
    const QMap<QString, QByteArray> before = treeSnapshot(station.sharedDir(), true);
    const QString password = rightPassword ? TestPostgres::password() : QStringLiteral("Falsch;42");
    QVERIFY(writeConfigFile(
        station.configFile(),
        {Edition::Professional, shared, TestPostgres::server(), TestPostgres::login(), password}));

    const Run quiet = station.runQuiet();
    QVERIFY2(quiet.exitCode == exitCode, qPrintable(quiet.output));
    QVERIFY(!quiet.output.contains(password));
    if (exitCode != 0) {
        QVERIFY(regQuery(kProductKey, QStringLiteral("KTPfad")).isEmpty());
        QCOMPARE(treeSnapshot(station.sharedDir(), true), before);
        return;
    }
    // The Professional edition keeps no template databases.
    QMap<QString, QByteArray> expected = foldedSnapshot(station.konfig());
    expected.remove(QStringLiteral("DATEN/NEWCONT.FDB"));
    expected.remove(QStringLiteral("DATEN/NEWLOG.FDB"));
    QCOMPARE(foldedSnapshot(station.sharedDir()), expected);
    QCOMPARE(regQuery(kProductKey, QStringLiteral("KTPfad")), shared.toUpper());
}

void tst_WindowsProduct::missingConfigFile()
{
    Station station;
    QVERIFY(station.copied);

    const Run quiet = station.runQuiet();
    QVERIFY2(quiet.exitCode == 3, qPrintable(quiet.output));
    QVERIFY2(quiet.output.contains(QDir::toNativeSeparators(station.productDir())),
             qPrintable(quiet.output));
    QVERIFY(regQuery(kProductKey, QStringLiteral("KTPfad")).isEmpty());
}

QTEST_MAIN(tst_WindowsProduct)
#include "tst_windowsproduct.moc"
