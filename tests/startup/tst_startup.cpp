/*
 * Tests the set-up assistant's start-up, both in-process through showAssistant on a throwaway
 * ProductInstallation and as a separate process built from INSTASSIST_PROGRAM. Installation adds a
 * way to store scrambled server values in the installation's own registry store before the start.
 * Dialogs go to a TestModule, whose recorded requests show what the user would have been told.
 * init and cleanup reset the global state and the application style sheet around every test, and
 * cleanup requires that no top-level window outlives a test. Further tests load skin bundles into
 * the application style sheet.
 */
#include "app/assistantmain.h"
#include "app/skin.h"
#include "config/cipher.h"
#include "formteardown.h"
#include "platform/registry.h"
#include "productinstallation.h"
#include "startup/global.h"
#include "startup/registryaccess.h"
#include "testmodule.h"
#include "wizard/frmmdi.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// An installation whose registry may hold the server set-up's values.
class Installation : public ProductInstallation
{
public:
    using ProductInstallation::ProductInstallation;

    // Scrambles the plain value with CodiereText and the default start-up key, then writes it
    // under SOFTWARE\KTInst18 in the installation's store file. Returns false when scrambling
    // yields nothing, and then no write is tried, or when the write fails.
    bool storeServerValue(const QString &name, const QString &plain) const
    {
        Registry registry(storeFile());
        registry.setKeyPath(QStringLiteral("SOFTWARE\\KTInst18"));
        const auto scrambled = CodiereText(plain, Settings::defaults().startupKey);
        return scrambled && registry.write({}, name, *scrambled, 0);
    }
};

class tst_Startup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void startsFromProductFolder_data();
    void startsFromProductFolder();
    void storedSqlValues();
    void storedValueThatDoesNotUnscramble();
    void unreadableRegistryStore();
    void unusableSettingEndsTheStart_data();
    void unusableSettingEndsTheStart();
    void skinFromProductFolder();
    void skin_data();
    void skin();
    void processWithoutSwitchEndsSilently_data();
    void processWithoutSwitchEndsSilently();
    void processWithSwitchShowsTheWizard_data();
    void processWithSwitchShowsTheWizard();
};

void tst_Startup::init()
{
    // Every test starts with an empty global state and no style sheet, so a skin loaded by one
    // test cannot satisfy the skin checks of another.
    resetGlobal();
    qApp->setStyleSheet({});
}

void tst_Startup::cleanup()
{
    // A form left open would fail the next check and carry over into later tests, so it is closed
    // first.
    closeLeftoverForm();
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
    resetGlobal();
}

void tst_Startup::startsFromProductFolder_data()
{
    QTest::addColumn<QString>("productName");
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<bool>("fromAdmin");

    // The switch is matched regardless of case ("~ZEIGEFORM"). The product folder may contain
    // blanks and umlauts. A second argument naming kontoraadmin.EXE, in mixed case, marks the
    // start as coming from administration.
    QTest::newRow("plain") << QStringLiteral("Kontora") << QStringLiteral("~zeigeform") << false;
    QTest::newRow("blanks and umlauts")
        << QStringLiteral("Programme für Büro/Kontora 18") << QStringLiteral("~ZEIGEFORM") << false;
    QTest::newRow("from administration")
        << QStringLiteral("Kontora") << QStringLiteral("~zeigeform /opt/Kontora/kontoraadmin.EXE")
        << true;
}

void tst_Startup::startsFromProductFolder()
{
    QFETCH(QString, productName);
    QFETCH(QString, commandLine);
    QFETCH(bool, fromAdmin);
    TestModule dialogs;
    const Installation installation(productName);

    // showAssistant returns the shown form, or null when start-up ends early, as
    // unusableSettingEndsTheStart checks.
    frmMDI *form = showAssistant(commandLine, installation.programFolder());

    QVERIFY(form && form->isVisible());
    QCOMPARE(form->windowTitle(), QStringLiteral("Kontora :: Einrichtungsassistent"));
    QCOMPARE(global().productDir, installation.nativeProductDir());
    QCOMPARE(global().startedFromAdmin, fromAdmin);
    // With no server values in the store, both stored SQL fields stay empty and no dialog is
    // raised.
    QVERIFY(global().storedSqlServer.isEmpty());
    QVERIFY(global().storedSqlLogin.isEmpty());
    QVERIFY(global().registry);
    QCOMPARE(global().registry->keyPath(), QStringLiteral("SOFTWARE\\Norvell\\Kontora18"));
    QVERIFY(dialogs.requests().isEmpty());

    // Later writes land in the installation's own store, never in the user's.
    QVERIFY(SchreibeRegistry(QStringLiteral("KTPfad"), QStringLiteral("/srv/kontora/"), 0));
    // Reads the value back through a separate Registry on the installation's store file, with the
    // key path the global registry uses.
    Registry store(installation.storeFile());
    store.setKeyPath(QStringLiteral("SOFTWARE\\Norvell\\Kontora18"));
    QCOMPARE(store.read({}, QStringLiteral("KTPfad")), QVariant(QStringLiteral("/srv/kontora/")));
}

void tst_Startup::storedSqlValues()
{
    TestModule dialogs;
    const Installation installation;
    // The values are stored scrambled; the assistant must unscramble them with the same start-up
    // key to get the plain server and login back.
    QVERIFY(installation.storeServerValue(QStringLiteral("SQLAdm_CS"),
                                          QStringLiteral("MyServer\\SQLExpress")));
    QVERIFY(installation.storeServerValue(QStringLiteral("SQLAdm_CU"), QStringLiteral("sa")));

    showAssistant(QStringLiteral("~zeigeform"), installation.programFolder());

    QCOMPARE(global().storedSqlServer, QStringLiteral("MyServer\\SQLExpress"));
    QCOMPARE(global().storedSqlLogin, QStringLiteral("sa"));
    QVERIFY(dialogs.requests().isEmpty());
}

void tst_Startup::storedValueThatDoesNotUnscramble()
{
    TestModule dialogs;
    const Installation installation;
    Registry registry(installation.storeFile());
    registry.setKeyPath(QStringLiteral("SOFTWARE\\KTInst18"));
    // A 40000-character value written unscrambled does not unscramble. The assistant drops it
    // without a dialog, leaves storedSqlServer empty, and still reads the login stored next to it.
    QVERIFY(registry.write({}, QStringLiteral("SQLAdm_CS"), QString(40000, QLatin1Char('x')), 0));
    QVERIFY(installation.storeServerValue(QStringLiteral("SQLAdm_CU"), QStringLiteral("admin")));

    showAssistant(QStringLiteral("~zeigeform"), installation.programFolder());

    QVERIFY(global().storedSqlServer.isEmpty());
    QCOMPARE(global().storedSqlLogin, QStringLiteral("admin"));
    QVERIFY(dialogs.requests().isEmpty());
}

void tst_Startup::unreadableRegistryStore()
{
#ifdef Q_OS_WIN
    QSKIP("Windows keeps the registry itself; the store file is Linux's");
#endif
    TestModule dialogs;
    const Installation installation;
    // A folder where the store file should be cannot be read as a store.
    QVERIFY(QDir().mkpath(installation.storeFile()));

    frmMDI *form = showAssistant(QStringLiteral("~zeigeform"), installation.programFolder());

    QVERIFY(form && form->isVisible());
    QVERIFY(global().storedSqlServer.isEmpty());
    // The unreadable store yields two identical critical messages, yet the form is still shown.
    QCOMPARE(dialogs.requests().size(), 2);
    for (const Platform::Request &request : dialogs.requests()) {
        QCOMPARE(request.text, QStringLiteral("Zugriffsfehler auf Registry"));
        QCOMPARE(request.title, QStringLiteral("Key-Zugriffsfehler 2"));
        QCOMPARE(request.style, Platform::MsgStyle::Critical);
    }
}

void tst_Startup::unusableSettingEndsTheStart_data()
{
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QString>("setting");

    // Each row holds one setting that start-up refuses, and the message must name it in "[Section]
    // Key" form. FileKey has eleven values here, and 70000 lies above 65535, the largest unsigned
    // 16-bit value.
    QTest::newRow("file key of eleven values")
        << QByteArray("[Cipher]\nFileKey=7,1,2,3,4,5,6,7,8,9,10\n")
        << QStringLiteral("[Cipher] FileKey");
    QTest::newRow("start-up key outside 16 bits")
        << QByteArray("[Cipher]\nStartupKey=70000,1,2,3,4,5,6,7,8,9\n")
        << QStringLiteral("[Cipher] StartupKey");
#ifndef Q_OS_WIN
    // A Windows drive path as PersonalBaseFolder is refused only off Windows.
    QTest::newRow("windows folder") << QByteArray("PersonalBaseFolder=C:\\Users\\Public\n")
                                    << QStringLiteral("[Paths] PersonalBaseFolder");
#endif
}

void tst_Startup::unusableSettingEndsTheStart()
{
    QFETCH(QByteArray, lines);
    QFETCH(QString, setting);
    TestModule dialogs;
    const Installation installation;
    // The message must name this settings file with native separators, e.g. backslashes on
    // Windows.
    const QString ini = installation.clientFolder() + QStringLiteral("/InstAssist.ini");
    QVERIFY(installation.writeSettings({}, lines));

    // A refused setting ends start-up before any form, global registry or store file exists; the
    // checks below expect none of them.
    QVERIFY(!showAssistant(QStringLiteral("~zeigeform"), installation.programFolder()));

    QVERIFY(QApplication::topLevelWidgets().isEmpty());
    QCOMPARE(dialogs.requests().size(), 1);
    const Platform::Request &request = dialogs.requests().first();
    QCOMPARE(request.id, QStringLiteral("settings.unreadable"));
    QCOMPARE(request.style, Platform::MsgStyle::Critical);
    QVERIFY2(request.text.contains(setting), qPrintable(request.text));
    QVERIFY2(request.text.contains(QDir::toNativeSeparators(ini)), qPrintable(request.text));
    // Nothing was set up, read or written.
    QVERIFY(!global().registry);
    QVERIFY(!QFileInfo::exists(installation.storeFile()));
}

void tst_Startup::skinFromProductFolder()
{
    TestModule dialogs;
    const Installation installation;
    // A copy of the built skin bundle, named Office2010.dll in the product directory, is loaded at
    // start and leaves a non-empty style sheet.
    QVERIFY(QFile::copy(QStringLiteral(KONTORA_SKIN_FILE),
                        installation.productDir() + QStringLiteral("Office2010.dll")));

    showAssistant(QStringLiteral("~zeigeform"), installation.programFolder());

    QVERIFY(!qApp->styleSheet().isEmpty());
}

void tst_Startup::skin_data()
{
    QTest::addColumn<QByteArray>("bundle"); // empty: the built bundle
    QTest::addColumn<bool>("loaded");

    QTest::newRow("built bundle") << QByteArray() << true;
    // The explicit length of 11 keeps the embedded zero byte in the data.
    QTest::newRow("garbage") << QByteArray("MZ\x90\0garbage", 11) << false;
    QTest::newRow("text file") << QByteArray("[Colors]\n") << false;
}

void tst_Startup::skin()
{
    QFETCH(QByteArray, bundle);
    QFETCH(bool, loaded);
    QTemporaryDir dir;
    const QString skinFile = dir.filePath(QStringLiteral("Office2010.dll"));
    if (bundle.isEmpty()) {
        QVERIFY(QFile::copy(QStringLiteral(KONTORA_SKIN_FILE), skinFile));
    } else {
        QFile file(skinFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bundle);
    }

    // loadSkin reports whether it loaded, and the application style sheet is non-empty exactly
    // when it did.
    QCOMPARE(loadSkin(skinFile, QStringLiteral("Office2010Blue.ini")), loaded);
    QCOMPARE(qApp->styleSheet().isEmpty(), !loaded);
    if (loaded)
        QVERIFY(!qApp->styleSheet().contains(QLatin1Char('@')));
    // A file that does not exist is never loaded.
    QVERIFY(!loadSkin(dir.filePath(QStringLiteral("missing.dll")),
                      QStringLiteral("Office2010Blue.ini")));
}

void tst_Startup::processWithoutSwitchEndsSilently_data()
{
    QTest::addColumn<QStringList>("arguments");

    // In each row the first argument is not exactly the switch. "/zeigeform" has the wrong leading
    // character, and "switch second" shows that only the first argument counts. The program must
    // then exit with code 0 and write nothing to standard output or standard error.
    QTest::newRow("no command line") << QStringList();
    QTest::newRow("other switch") << QStringList{QStringLiteral("/zeigeform")};
    // Windows takes up to 32767 characters.
    QTest::newRow("long command line") << QStringList{QString(30000, QLatin1Char('a'))};
    QTest::newRow("switch second")
        << QStringList{QStringLiteral("x"), QStringLiteral("~zeigeform")};
}

void tst_Startup::processWithoutSwitchEndsSilently()
{
    QFETCH(QStringList, arguments);
    QProcess process;
    process.start(QStringLiteral(INSTASSIST_PROGRAM), arguments);
    // Twenty seconds are allowed for the program to end by itself.
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    QVERIFY(process.readAllStandardOutput().isEmpty());
    QVERIFY(process.readAllStandardError().isEmpty());
}

void tst_Startup::processWithSwitchShowsTheWizard_data()
{
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("switch") << QStringList{QStringLiteral("~zeigeform")};
    // What follows the switch is the assistant's, not an option of Qt's.
    QTest::newRow("Qt's platform option") << QStringList{
        QStringLiteral("~zeigeform"), QStringLiteral("-platform"), QStringLiteral("bogus")};
}

void tst_Startup::processWithSwitchShowsTheWizard()
{
    QFETCH(QStringList, arguments);
    // The program is copied into the client folder of an installation whose name has a blank and
    // an umlaut, and is made readable and executable for its owner only.
    const Installation installation(QStringLiteral("Kontora Büro"));
    const QString program = installation.clientFolder() + u'/' +
                            QFileInfo(QStringLiteral(INSTASSIST_PROGRAM)).fileName();
    QVERIFY(QFile::copy(QStringLiteral(INSTASSIST_PROGRAM), program));
    QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);

    QProcess process;
    process.start(program, arguments);
    QVERIFY(process.waitForStarted());
    // The wizard stays open until someone closes it.
    QVERIFY(!process.waitForFinished(2000));
    QCOMPARE(process.state(), QProcess::Running);
#ifdef Q_OS_WIN
    // On the offscreen platform the wizard has no window that a close request could reach.
    process.kill();
#else
    // terminate asks the process to close, and it must then end within ten seconds.
    process.terminate();
#endif
    QVERIFY(process.waitForFinished(10000));
}

// QTEST_MAIN creates a full QApplication, which these tests need for forms and the style sheet,
// where the set-up tests use QTEST_GUILESS_MAIN.
QTEST_MAIN(tst_Startup)
#include "tst_startup.moc"
