/*
 * Tests the startup rules: how the command line is read, how the product folder is derived from
 * the program folder, how the settings file is loaded and checked, and where the personal base
 * folder lies. Most tests are data-driven, so each "_data" slot declares columns and rows that
 * QTest feeds, row by row, to the slot of the same name, which fetches the columns in the declared
 * order. The settings tests write a file into a fresh temporary folder with writeSettings and pass
 * its path to Settings::load. They then check both halves of the returned SettingsFile: the
 * settings, where every unusable value keeps its default, and the list of problems that
 * problemMessage turns into text.
 */
#include "platform/systemservices.h"
#include "startup/settings.h"
#include "startup/startuprules.h"

#include <QDir>
#include <QStandardPaths>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

namespace {

// InstAssist.ini with the given bytes, in dir; its path.
QString writeSettings(const QTemporaryDir &dir, const QByteArray &content)
{
    const QString path = dir.filePath(QStringLiteral("InstAssist.ini"));
    QFile file(path);
    // When the open fails, nothing is written but the path is still returned, so the caller loads
    // a missing file instead of stopping here.
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
    return path;
}

} // namespace

// The slots take no state from each other: each settings test makes its own QTemporaryDir, which
// is removed when the slot returns.
class tst_StartupRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showFormSwitch_data();
    void showFormSwitch();
    void startedFromAdministration_data();
    void startedFromAdministration();
    void productDirectory_data();
    void productDirectory();
    void settingsDefaults();
    void settingsFromFile();
    void settingsTakenAsWritten_data();
    void settingsTakenAsWritten();
    void settingsThatCannotBeUsed_data();
    void settingsThatCannotBeUsed();
    void settingsFileThatCannotBeRead();
    void personalBaseFolder_data();
    void personalBaseFolder();
};

// Per these rows, the switch must start at the very first character and spell the whole word after
// the tilde, in any letter case, and further letters may follow. A leading blank, a shorter word
// or a missing tilde does not count.
void tst_StartupRules::showFormSwitch_data()
{
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<bool>("runs");

    QTest::newRow("empty") << QString() << false;
    QTest::newRow("switch") << QStringLiteral("~zeigeform") << true;
    QTest::newRow("capitals") << QStringLiteral("~ZEIGEFORM") << true;
    QTest::newRow("mixed case, more letters") << QStringLiteral("~ZeigeFormular") << true;
    QTest::newRow("switch and admin path")
        << QStringLiteral("~zeigeform C:\\Kontora\\KontoraAdmin.exe") << true;
    QTest::newRow("blank in front") << QStringLiteral(" ~zeigeform") << false;
    QTest::newRow("too short") << QStringLiteral("~zeigefor") << false;
    QTest::newRow("without tilde") << QStringLiteral("zeigeform") << false;
    QTest::newRow("other switch") << QStringLiteral("/S") << false;
    // The two long rows check that a line of 200000 characters neither finds a switch that is not
    // there nor hides one that starts the line; the second row pads it with a non-ASCII character.
    QTest::newRow("very long, no switch") << QString(200000, QLatin1Char('x')) << false;
    QTest::newRow("very long, switch")
        << QStringLiteral("~zeigeform") + QString(200000, QChar(0x00e4)) << true;
}

void tst_StartupRules::showFormSwitch()
{
    QFETCH(QString, commandLine);
    QFETCH(bool, runs);
    QCOMPARE(hasShowFormSwitch(commandLine), runs);
}

// Per these rows, the line must end exactly with the administration program's file name, compared
// without regard to letter case. Whatever precedes the name, a backslash, a slash or the switch
// itself, does not matter, while a trailing blank or a closing quote makes it fail.
void tst_StartupRules::startedFromAdministration_data()
{
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<bool>("fromAdmin");

    QTest::newRow("switch only") << QStringLiteral("~zeigeform") << false;
    QTest::newRow("full path") << QStringLiteral(
                                      "~zeigeform C:\\Programme\\Kontora\\KontoraAdmin.exe")
                               << true;
    QTest::newRow("any case") << QStringLiteral("~ZEIGEFORM c:\\kontora\\KONTORAADMIN.EXE") << true;
    QTest::newRow("linux path") << QStringLiteral("~zeigeform /opt/Kontora/KontoraAdmin.exe")
                                << true;
    QTest::newRow("name glued to switch") << QStringLiteral("~zeigeformKontoraAdmin.exe") << true;
    QTest::newRow("main program") << QStringLiteral("~zeigeform C:\\Kontora\\Kontora.exe") << false;
    QTest::newRow("trailing blank") << QStringLiteral("~zeigeform KontoraAdmin.exe ") << false;
    QTest::newRow("quoted") << QStringLiteral("~zeigeform \"C:\\Kontora\\KontoraAdmin.exe\"")
                            << false;
    // A line shorter than the full file name never matches, even though it is the tail of that
    // name.
    QTest::newRow("shorter than the name") << QStringLiteral("Admin.exe") << false;
}

void tst_StartupRules::startedFromAdministration()
{
    QFETCH(QString, commandLine);
    QFETCH(bool, fromAdmin);
    QCOMPARE(isStartedFromAdministration(commandLine), fromAdmin);
}

// Per these rows, each occurrence of the two-level client subfolder is cut out, case-sensitively,
// and the result ends with exactly one separator. For example "C:\A\<client>\B\<client>" becomes
// "C:\A\B\", and "/usr/local/bin" only gains the trailing "/".
void tst_StartupRules::productDirectory_data()
{
    QTest::addColumn<QString>("programFolder");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("productDir");

    const QChar win = QLatin1Char('\\');
    const QChar unix = QLatin1Char('/');
    QTest::newRow("windows install")
        << QStringLiteral("C:\\Programme\\Kontora\\RizezuduDuzuzer\\Client") << win
        << QStringLiteral("C:\\Programme\\Kontora\\");
    QTest::newRow("windows other folder")
        << QStringLiteral("D:\\Werkzeuge") << win << QStringLiteral("D:\\Werkzeuge\\");
    // The subfolder in lower case is not recognised, so the whole path is kept and only the
    // separator is added.
    QTest::newRow("windows letter case differs")
        << QStringLiteral("C:\\Kontora\\rizezududuzuzer\\client") << win
        << QStringLiteral("C:\\Kontora\\rizezududuzuzer\\client\\");
    QTest::newRow("windows network share")
        << QStringLiteral("\\\\srv\\apps\\Kontora\\RizezuduDuzuzer\\Client") << win
        << QStringLiteral("\\\\srv\\apps\\Kontora\\");
    QTest::newRow("every occurrence")
        << QStringLiteral("C:\\A\\RizezuduDuzuzer\\Client\\B\\RizezuduDuzuzer\\Client") << win
        << QStringLiteral("C:\\A\\B\\");
    QTest::newRow("linux install") << QStringLiteral("/opt/Kontora/RizezuduDuzuzer/Client") << unix
                                   << QStringLiteral("/opt/Kontora/");
    QTest::newRow("linux blanks and umlauts")
        << QStringLiteral("/srv/Programme für Büro/Kontora 18/RizezuduDuzuzer/Client") << unix
        << QStringLiteral("/srv/Programme für Büro/Kontora 18/");
    QTest::newRow("linux other folder")
        << QStringLiteral("/usr/local/bin") << unix << QStringLiteral("/usr/local/bin/");
    // Cutting the subfolder from a path that holds nothing else leaves only the root separator.
    QTest::newRow("linux client folder alone")
        << QStringLiteral("/RizezuduDuzuzer/Client") << unix << QStringLiteral("/");
}

void tst_StartupRules::productDirectory()
{
    QFETCH(QString, programFolder);
    QFETCH(QChar, separator);
    QFETCH(QString, productDir);
    QCOMPARE(productDirectoryFor(programFolder, separator), productDir);
}

// A settings file that does not exist is not a problem: loading it yields the defaults and an
// empty problem list.
void tst_StartupRules::settingsDefaults()
{
    QTemporaryDir dir;
    const SettingsFile file = Settings::load(dir.filePath(QStringLiteral("InstAssist.ini")));
    QVERIFY(file.problems.isEmpty());
    const Settings &missing = file.settings;
    const Settings defaults = Settings::defaults();
    QCOMPARE(missing.jetPassword, QStringLiteral("k7vq2mzt"));
    QCOMPARE(missing.fileKey, defaults.fileKey);
    QCOMPARE(missing.startupKey, defaults.startupKey);
    // The two default keys differ, so a loader that mixed up the file key and the startup key
    // would fail here.
    QVERIFY(!(defaults.fileKey == defaults.startupKey));
    QVERIFY(missing.personalBaseFolder.isEmpty());
    QVERIFY(missing.registryStore.isEmpty());
    // The personal folder and the registry store have empty defaults, while the host has a
    // non-empty one.
    QVERIFY(!missing.makerHost.isEmpty());
}

void tst_StartupRules::settingsFromFile()
{
    QTemporaryDir dir;
    // An absolute path as the system writes one: with its drive on Windows.
    const QString store = QDir(dir.path()).absoluteFilePath(QStringLiteral("Ablage/store.reg"));
    // The file sets one key to an empty value and leaves the SQL Server driver out, so both must
    // keep their defaults.
    const QString path =
        writeSettings(dir, "[Database]\nJetPassword=geheim\nJetDriver=Jet Test\n"
                           "[Cipher]\nFileKey=7, 1,2,3,4,5,6,7,8,9\nStartupKey=\n"
                           "[Paths]\nPersonalBaseFolder=../Dokumente\nRegistryStore=" +
                               store.toUtf8() + "\n[Web]\nMakerHost=example.test\n");

    const SettingsFile loaded = Settings::load(path);
    QVERIFY(loaded.problems.isEmpty());
    const Settings &s = loaded.settings;
    QCOMPARE(s.jetPassword, QStringLiteral("geheim"));
    QCOMPARE(s.jetDriver, QStringLiteral("Jet Test"));
    QCOMPARE(s.sqlServerDriver, Settings::defaults().sqlServerDriver);
    // A key is ten numbers, the first then nine more, and blanks after the commas are allowed;
    // nine or eleven numbers make it unusable.
    const CipherKey fileKey{7, {1, 2, 3, 4, 5, 6, 7, 8, 9}};
    QCOMPARE(s.fileKey, fileKey);
    QCOMPARE(s.startupKey, Settings::defaults().startupKey); // an empty key is no key
    // A relative folder is resolved against the settings file's own folder and cleaned, so
    // "../Dokumente" ends one level above the temporary folder.
    QCOMPARE(s.personalBaseFolder, QDir::cleanPath(dir.path() + QStringLiteral("/../Dokumente")));
    QCOMPARE(s.registryStore, store);
    QCOMPARE(s.makerHost, QStringLiteral("example.test"));
}

// Per these rows, a value is taken as written: commas, semicolons and backslashes stay, and blanks
// around it are trimmed. A matching pair of single or double quotes is removed, keeping the blanks
// inside. Names of sections and keys ignore letter case, lines starting with ";" are skipped, and
// the first value of a key wins.
void tst_StartupRules::settingsTakenAsWritten_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("jetPassword");
    QTest::addColumn<QString>("jetDriver");

    // Each row sets at most one of the two keys to its own value, so the other is expected at its
    // default.
    const QString password = Settings::defaults().jetPassword;
    const QString driver = Settings::defaults().jetDriver;
    QTest::newRow("comma in a driver name")
        << QByteArray("[Database]\nJetDriver=Microsoft Access Driver (*.mdb, *.accdb)\n")
        << password << QStringLiteral("Microsoft Access Driver (*.mdb, *.accdb)");
    QTest::newRow("semicolon and comma in a password")
        << QByteArray("[Database]\nJetPassword=k7;vq,2m\n") << QStringLiteral("k7;vq,2m") << driver;
    QTest::newRow("backslashes") << QByteArray("[Database]\nJetDriver=C:\\Treiber\\odbcjt32.dll\n")
                                 << password << QStringLiteral("C:\\Treiber\\odbcjt32.dll");
    QTest::newRow("blanks around the value")
        << QByteArray("[Database]\r\n  JetPassword =  geheim  \r\n") << QStringLiteral("geheim")
        << driver;
    QTest::newRow("quotes keep blanks") << QByteArray("[Database]\nJetPassword=\" geheim \"\n")
                                        << QStringLiteral(" geheim ") << driver;
    // The file may be UTF-8 with or without a byte order mark, UTF-16 with a mark, or, going by
    // the row name, Windows-1252 when its bytes are not valid UTF-8.
    QTest::newRow("umlauts, byte order mark")
        << QByteArray("\xef\xbb\xbf[Database]\nJetPassword=Grüße\n") << QStringLiteral("Grüße")
        << driver;
    QTest::newRow("umlauts, UTF-8 without mark")
        << QByteArray("[Database]\nJetPassword=Grüße\n") << QStringLiteral("Grüße") << driver;
    QTest::newRow("umlauts, Windows-1252") << QByteArray("[Database]\r\nJetPassword=Gr\xfc\xdf"
                                                         "e \x80\x96\r\n")
                                           << QStringLiteral("Grüße €–") << driver;
    // With WriteBom, the encoder puts the UTF-16 little-endian byte order mark in front of its
    // first output.
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    QTest::newRow("UTF-16 with byte order mark")
        << QByteArray(utf16(QStringLiteral("[Database]\r\nJetPassword=Grüße\r\n")))
        << QStringLiteral("Grüße") << driver;
    QTest::newRow("single quotes") << QByteArray("[Database]\nJetPassword=' geheim '\n")
                                   << QStringLiteral(" geheim ") << driver;
    QTest::newRow("unmatched quote kept")
        << QByteArray("[Database]\nJetPassword=\"geheim\n") << QStringLiteral("\"geheim") << driver;
    QTest::newRow("different quotes kept") << QByteArray("[Database]\nJetPassword='geheim\"\n")
                                           << QStringLiteral("'geheim\"") << driver;
    QTest::newRow("first of two equal keys counts")
        << QByteArray("[Database]\nJetPassword=erstes\njetpassword=zweites\n")
        << QStringLiteral("erstes") << driver;
    // A section that appears a second time still supplies keys not yet seen (here the driver), but
    // the keys already read from the first one are kept.
    QTest::newRow("first of two equal sections counts")
        << QByteArray("[Database]\nJetPassword=erstes\n[Web]\n[database]\nJetPassword=zweites\n"
                      "JetDriver=Treiber\n")
        << QStringLiteral("erstes") << QStringLiteral("Treiber");
    QTest::newRow("letter case of names")
        << QByteArray("[DATABASE]\njetpassword=klein\n") << QStringLiteral("klein") << driver;
    QTest::newRow("comment line") << QByteArray("[Database]\n;JetPassword=alt\nJetPassword=neu\n")
                                  << QStringLiteral("neu") << driver;
    // An empty password stays empty instead of falling back to the default, unlike the empty
    // StartupKey in settingsFromFile.
    QTest::newRow("empty value") << QByteArray("[Database]\nJetPassword=\n") << QString() << driver;
    QTest::newRow("other section")
        << QByteArray("[Web]\nJetPassword=falsch\n") << password << driver;
}

void tst_StartupRules::settingsTakenAsWritten()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, jetPassword);
    QFETCH(QString, jetDriver);
    QTemporaryDir dir;
    const SettingsFile s = Settings::load(writeSettings(dir, file));
    QVERIFY(s.problems.isEmpty());
    QCOMPARE(s.settings.jetPassword, jetPassword);
    QCOMPARE(s.settings.jetDriver, jetDriver);
}

// Each row lists the settings expected as unusable, in the order the problems come back, written
// as section and key. The third column is the expected personal base folder, where "<dir>" stands
// for the temporary folder.
void tst_StartupRules::settingsThatCannotBeUsed_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("unusable"); // "[Section] Key"
    QTest::addColumn<QString>("personalBaseFolder");

    const QByteArray key = "[Cipher]\nFileKey=";
    const QString fileKey = QStringLiteral("[Cipher] FileKey");
    const QString base = QStringLiteral("[Paths] PersonalBaseFolder");
    QTest::newRow("eleven values") << key + "7,1,2,3,4,5,6,7,8,9,10\n"
                                   << QStringList{fileKey} << QString();
    QTest::newRow("nine values") << key + "7,1,2,3,4,5,6,7,8\n"
                                 << QStringList{fileKey} << QString();
    // Each number must fit in a signed 16-bit value: 32768 and -32769 are each one past an end of
    // that range.
    QTest::newRow("outside 16 bits") << key + "7,1,2,3,4,5,6,7,8,32768\n"
                                     << QStringList{fileKey} << QString();
    QTest::newRow("below 16 bits") << key + "-32769,1,2,3,4,5,6,7,8,9\n"
                                   << QStringList{fileKey} << QString();
    QTest::newRow("not a number") << key + "7,1,2,3,4,5,6,7,8,neun\n"
                                  << QStringList{fileKey} << QString();
    QTest::newRow("empty element") << key + "7,1,2,3,4,5,6,7,8,\n"
                                   << QStringList{fileKey} << QString();
    QTest::newRow("control character in a password")
        << QByteArray("[Database]\nJetPassword=ge\x01heim\n")
        << QStringList{QStringLiteral("[Database] JetPassword")} << QString();
    // With a UTF-8 byte order mark, a byte that does not decode makes just that one setting
    // unusable; the file is not read in another encoding instead.
    QTest::newRow("bytes that do not decode")
        << QByteArray("\xef\xbb\xbf[Web]\nMakerHost=www.\xff.de\n")
        << QStringList{QStringLiteral("[Web] MakerHost")} << QString();
#ifndef Q_OS_WIN
    // Off Windows, a path with a drive letter, a drive-relative path and a network path (with
    // backslashes or with two slashes) are unusable, because they cannot name a local folder
    // there.
    QTest::newRow("windows drive path")
        << QByteArray("[Paths]\nPersonalBaseFolder=C:\\Users\\Public\\Kontora\n")
        << QStringList{base} << QString();
    QTest::newRow("drive-relative path")
        << QByteArray("[Paths]\nRegistryStore=d:registry.reg\n")
        << QStringList{QStringLiteral("[Paths] RegistryStore")} << QString();
    QTest::newRow("network path") << QByteArray(
                                         "[Paths]\nPersonalBaseFolder=\\\\server\\share\\Kontora\n")
                                  << QStringList{base} << QString();
    QTest::newRow("network path with slashes")
        << QByteArray("[Paths]\nPersonalBaseFolder=//server/share/Kontora\n") << QStringList{base}
        << QString();
    // A colon later in the name does not make a drive, so the folder is relative and resolved
    // against the file's folder.
    QTest::newRow("colon inside a relative folder")
        << QByteArray("[Paths]\nPersonalBaseFolder=Daten:2024\n") << QStringList()
        << QStringLiteral("<dir>/Daten:2024");
    QTest::newRow("three slashes are the root")
        << QByteArray("[Paths]\nPersonalBaseFolder=///srv/kontora\n") << QStringList()
        << QStringLiteral("/srv/kontora");
#endif
    // A tab is allowed in a password, unlike the control characters in the rows before.
    QTest::newRow("tab in a password")
        << QByteArray("[Database]\nJetPassword=ge\theim\n") << QStringList() << QString();
    // The file names StartupKey first, yet the expected order is JetPassword, FileKey, StartupKey,
    // so the order of the problems does not follow the file.
    QTest::newRow("all of them")
        << QByteArray("[Cipher]\nStartupKey=1,2,3\nFileKey=1,2,3,4,5,6,7,8,9,10,11\n"
                      "[Database]\nJetPassword=\x7f\n")
        << QStringList{QStringLiteral("[Database] JetPassword"), fileKey,
                       QStringLiteral("[Cipher] StartupKey")}
        << QString();
}

void tst_StartupRules::settingsThatCannotBeUsed()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, unusable);
    QFETCH(QString, personalBaseFolder);
    QTemporaryDir dir;
    const SettingsFile s = Settings::load(writeSettings(dir, file));
    QStringList named;
    for (const SettingProblem &problem : s.problems) {
        named.append(u'[' + problem.section + QStringLiteral("] ") + problem.key);
        // Every problem must come with a reason, not only with the name of the setting.
        QVERIFY(!problem.reason.isEmpty());
    }
    QCOMPARE(named, unusable);
    // An unusable value never stands in the settings; the setting keeps its default.
    const Settings defaults = Settings::defaults();
    QCOMPARE(s.settings.fileKey, defaults.fileKey);
    QCOMPARE(s.settings.startupKey, defaults.startupKey);
    // A copy is made before replacing "<dir>", and an empty expectation means the folder kept its
    // empty default.
    QCOMPARE(s.settings.personalBaseFolder,
             QString(personalBaseFolder).replace(QStringLiteral("<dir>"), dir.path()));
    // Rows where every value is usable have no message to check.
    if (unusable.isEmpty())
        return;
    // The message names the file and every setting, and never shows a value.
    const QString message = s.problemMessage();
    // The message shows the path with the platform's own separators.
    const QString path = QDir::toNativeSeparators(dir.filePath(QStringLiteral("InstAssist.ini")));
    QVERIFY2(message.contains(path), qPrintable(message));
    for (const QString &name : std::as_const(unusable))
        QVERIFY2(message.contains(name), qPrintable(message));
    // Several rows use passwords containing "heim", so this catches a message that repeats the
    // rejected value.
    QVERIFY(!message.contains(QStringLiteral("heim")));
}

// A file that exists but cannot be read is reported as a single problem about the file as a whole.
void tst_StartupRules::settingsFileThatCannotBeRead()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("InstAssist.ini"));
    // A folder in the place of the file: permission bits would not stop root.
    QVERIFY(QDir().mkpath(path));

    const SettingsFile s = Settings::load(path);
    QCOMPARE(s.problems.size(), 1);
    // An empty key marks a problem with the file itself rather than with one setting.
    QVERIFY(s.problems.first().key.isEmpty());
    QVERIFY(s.problemMessage().contains(QDir::toNativeSeparators(path)));
}

void tst_StartupRules::personalBaseFolder_data()
{
    QTest::addColumn<QString>("setting");
    // "<data>" stands for the user's data folder: $XDG_DATA_HOME, on Windows the Documents.
    QTest::addColumn<QString>("baseFolder");

    // Without a setting, a fixed folder name below the user's data folder is used. A given folder
    // is kept as it is, with a separator added only when it does not end with one already.
    QTest::newRow("default") << QString() << QStringLiteral("<data>/Norvell/");
    QTest::newRow("setting") << QStringLiteral("/srv/Büro") << QStringLiteral("/srv/Büro/");
    QTest::newRow("setting with separator")
        << QStringLiteral("/srv/Büro/") << QStringLiteral("/srv/Büro/");
}

void tst_StartupRules::personalBaseFolder()
{
    QFETCH(QString, setting);
    QFETCH(QString, baseFolder);
    QTemporaryDir data;
    const QByteArray previous = qgetenv("XDG_DATA_HOME");
    // Pointing XDG_DATA_HOME at a temporary folder makes the default predictable off Windows.
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));

    // The Personal edition appends the directory name to it directly.
    const QString folder = SystemServices(setting).personalBaseFolder();

    // The variable is restored before QCOMPARE, because a failing QCOMPARE returns from the slot
    // and would leave it changed for later tests. isNull tells an unset variable from an empty
    // one, so either state comes back as it was.
    if (previous.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", previous);
#ifdef Q_OS_WIN
    // On Windows the default lies below Documents, which XDG_DATA_HOME does not move, so the
    // expectation is taken from there.
    const QString userData = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
#else
    const QString userData = data.path();
#endif
    QCOMPARE(folder,
             QDir::toNativeSeparators(baseFolder.replace(QStringLiteral("<data>"), userData)));
}

// Runs the test object with a QCoreApplication and no GUI. The class is declared in this file with
// Q_OBJECT, so its moc output is included at the end.
QTEST_GUILESS_MAIN(tst_StartupRules)
#include "tst_startuprules.moc"
