// The configuration-file page through the form: the save link with its dialog and where the
// wizard stands after it, the file a new Small-Business installation leaves in the product
// directory, and the input checks of the SQL Server fields. Real folders and the real registry
// store. The save's own decisions are tested without the window in tst_configfilesaveroad.

#include "config/configfileformat.h"
#include "config/pruefekonfigdatei.h"
#include "formcontrol.h"
#include "formteardown.h"
#include "readfile.h"
#include "setup/schreibekonfigdatei.h"
#include "treesnapshot.h"
#include "wizard/controls/pushbutton.h"
#include "wizard/controls/tabpage.h"
#include "wizard/savedialog.h"
#include "workstation.h"

#include <QApplication>

#include <optional>

using Platform::Request;

class tst_ConfigFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void smallBusinessSetUpWritesTheFile();
    void directoryChosenOnPage7EnablesTheLink();
    void saveReturnsToTheOpeningPage();
    void saveAtTheEndCompletes_data();
    void saveAtTheEndCompletes();
    void saveCancelled();
    void saveFails_data();
    void saveFails();
    void copyIntoTheProductDirectoryFails();
    void dialogFilterWithNul();
    void loginChecks_data();
    void loginChecks();

private:
    std::optional<FormCase> m_module;
};

void tst_ConfigFile::init()
{
    m_module.emplace();
}

void tst_ConfigFile::cleanup()
{
    m_module.reset();
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

// A new Small-Business installation ends on page 7 with the configuration file already in the
// product directory and the save link ready; the save completes the set-up.
void tst_ConfigFile::smallBusinessSetUpWritesTheFile()
{
    Workstation station;
    // The folder as the system's dialog gives it; the product's folder is added with the path's
    // own separator. The file and the registry get the path as the link shows it, not the copy's
    // upper-case form.
    const QString server = QDir::toNativeSeparators(station.root() + QStringLiteral("/Server"));
    const QString shared =
        server + QDir::separator() + QStringLiteral("Kontora") + QDir::separator();
    TestModule::handler().setAutomaticPath(QStringLiteral("lnkNetzDir"), server);
    QTemporaryDir target;
    const QString chosen = target.filePath(QStringLiteral("KTClient.cfg"));
    TestModule::handler().setAutomaticPath(QStringLiteral("Dateidialog"), chosen);
    frmMDI *form = station.start();
    QTest::mouseClick(control<HoverLink>(form, "lnkEdition", 1), Qt::LeftButton);
    QTest::mouseClick(control<HoverLink>(form, "lnkMakeFirstNetz"), Qt::LeftButton);
    QTest::mouseClick(control<HoverLink>(form, "lnkEdition", 2), Qt::LeftButton);
    QVERIFY(!control<PushButton>(form, "cmdSBEdOK")->isEnabled());
    QTest::mouseClick(control<HoverLink>(form, "lnkNetzDir", 0), Qt::LeftButton);
    QVERIFY(control<PushButton>(form, "cmdSBEdOK")->isEnabled());
    QTest::mouseClick(control<PushButton>(form, "cmdSBEdOK"), Qt::LeftButton);

    QCOMPARE(currentPage(form), int(Page::ConfigFile));
    QVERIFY(control<TabPage>(form, "Hider")->isVisible());
    QVERIFY(control<HoverLink>(form, "lnkMakeKTClient")->isEnabled());
    const ConfigFileData expected{Edition::SmallBusiness, shared, {}, {}, {}};
    const CipherKey key = Settings::defaults().fileKey;
    QCOMPARE(PruefeKonfigDatei(station.configFile(), expected, key), ConfigFileStatus::Ok);
    QVERIFY(messages(m_module->requests()).isEmpty());

    QTest::mouseClick(control<HoverLink>(form, "lnkMakeKTClient"), Qt::LeftButton);
    QCOMPARE(currentPage(form), int(Page::Progress));
    QVERIFY(control<PushButton>(form, "cmdStartKontora")->isVisible());
    QCOMPARE(PruefeKonfigDatei(chosen, expected, key), ConfigFileStatus::Ok);
    QCOMPARE(readFile(station.configFile()), readFile(chosen));
    QCOMPARE(station.storedDataDir(), QVariant(shared));
}

// On page 7 opened for a Small-Business file the SQL fields are hidden: the directory choice
// alone enables the save link.
void tst_ConfigFile::directoryChosenOnPage7EnablesTheLink()
{
    Workstation station;
    TestModule::handler().setAutomaticPath(
        QStringLiteral("lnkNetzDir"),
        QDir::toNativeSeparators(station.root() + QStringLiteral("/Netz/Kontora")));
    frmMDI *form = station.start();
    form->showPage(Page::FurtherWorkstation);
    QTest::mouseClick(control<HoverLink>(form, "lnkMakeConfig", 0), Qt::LeftButton);
    QVERIFY(!control<FlatEdit>(form, "txtLoginChk", 0)->isVisible());
    QVERIFY(!control<HoverLink>(form, "lnkMakeKTClient")->isEnabled());
    QTest::mouseClick(control<HoverLink>(form, "lnkNetzDir", 2), Qt::LeftButton);
    QCOMPARE(control<HoverLink>(form, "lnkNetzDir", 2)->caption(),
             QDir::toNativeSeparators(station.sharedDir()));
    QVERIFY(control<HoverLink>(form, "lnkMakeKTClient")->isEnabled());
}

// Page 7 opened from page 3: the file is saved and verified, and page 3 shows again.
void tst_ConfigFile::saveReturnsToTheOpeningPage()
{
    Workstation station;
    QTemporaryDir target;
    const QString chosen = target.filePath(QStringLiteral("KTClient.cfg"));
    TestModule::handler().setAutomaticPath(QStringLiteral("Dateidialog"), chosen);
    Workstation::write(station.configFile(), "an older copy");
    frmMDI *form = station.start();
    QVERIFY(openConfigPageFromPage3(form, Edition::Professional, station.sharedDir(),
                                    kProfessionalFields));
    QVERIFY(control<HoverLink>(form, "lnkMakeKTClient")->isEnabled());
    QTest::mouseClick(control<HoverLink>(form, "lnkMakeKTClient"), Qt::LeftButton);

    QCOMPARE(currentPage(form), int(Page::FurtherWorkstation));
    const ConfigFileData expected{Edition::Professional, station.sharedDir(),
                                  kProfessionalFields[0], kProfessionalFields[1],
                                  kProfessionalFields[2]};
    QCOMPARE(PruefeKonfigDatei(chosen, expected, Settings::defaults().fileKey),
             ConfigFileStatus::Ok);
    // The copy in the product directory is gone; only the end of a set-up writes it anew.
    QVERIFY(!QFile::exists(station.configFile()));
    QCOMPARE(station.storedDataDir(), QVariant());

    QCOMPARE(m_module->requests().size(), 2);
    const Request &dialog = m_module->requests().at(0);
    QCOMPARE(dialog.kind, Request::Kind::SaveFile);
    QCOMPARE(dialog.title, QStringLiteral("Speichern der Arbeitsplatz-Konfigurationsdatei"));
    QCOMPARE(dialog.text, QStringLiteral("KTClient.cfg (KTClient.cfg)"));
    const Request &success = m_module->requests().at(1);
    QCOMPARE(success.title,
             QStringLiteral("Die Arbeitsplatz-Konfigurationsdatei wurde erfolgreich erstellt."));
    QCOMPARE(success.text,
             QStringLiteral("Bitte kopieren Sie die soeben erstellte "
                            "Arbeitsplatzkonfigurationsdatei ('KTClient.cfg') in das "
                            "Installationsverzeichnis Ihrer Arbeitsstationen.\r\rDie erstellte "
                            "Arbeitsplatzkonfigurationsdatei muss auch bei allen weiteren Clients "
                            "in dessen Installationsverzeichnisse kopiert werden.\r\rZielpfad: '") +
                 station.nativeProductDir() + u'\'');
    QCOMPARE(success.style, Platform::MsgStyle::Information);

    // The further workstation's OK now finds no file in its product directory.
    QTest::mouseClick(control<PushButton>(form, "cmdNetzEdOK"), Qt::LeftButton);
    QCOMPARE(messages(m_module->requests()).constLast(),
             kFailureTitle + u": " +
                 configFileStatusText(ConfigFileStatus::Missing, station.nativeProductDir()));

    // The way back is used up: saved once more, the file ends the set-up like one at its end.
    form->showPage(Page::ConfigFile);
    QTest::mouseClick(control<HoverLink>(form, "lnkMakeKTClient"), Qt::LeftButton);
    QCOMPARE(currentPage(form), int(Page::Progress));
}

void tst_ConfigFile::saveAtTheEndCompletes_data()
{
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("login"); // as the file holds it

    QTest::newRow("Professional") << Edition::Professional << kProfessionalFields
                                  << kProfessionalFields[1];
    // The hidden login field may hold the stored login of an earlier visit of the Professional
    // side; the file holds no login all the same, and the read-back expects none.
    QTest::newRow("Small-Business with text in the hidden login field")
        << Edition::SmallBusiness << QStringList{QString(), QStringLiteral("sa")}
        << QStringLiteral("~.~");
}

// Page 7 at the end of a new multi-user environment: the save completes the set-up and leaves
// the same file in the product directory.
void tst_ConfigFile::saveAtTheEndCompletes()
{
    QFETCH(Edition, edition);
    QFETCH(QStringList, fields);
    QFETCH(QString, login);
    Workstation station;
    QTemporaryDir target;
    const QString chosen = target.filePath(QStringLiteral("Sicherung.cfg"));
    TestModule::handler().setAutomaticPath(QStringLiteral("Dateidialog"), chosen);
    frmMDI *form = station.start();
    QVERIFY(openConfigPageAtTheEnd(form, edition, station.sharedDir(), fields));
    QTest::mouseClick(control<HoverLink>(form, "lnkMakeKTClient"), Qt::LeftButton);

    QCOMPARE(currentPage(form), int(Page::Progress));
    QVERIFY(control<PushButton>(form, "cmdStartKontora")->isVisible());
    QVERIFY(!control<PushButton>(form, "cmdExit", 1)->isVisible());
    QCOMPARE(station.storedDataDir(), QVariant(station.sharedDir()));
    QCOMPARE(readFile(station.configFile()), readFile(chosen));
    const ConfigFileReading reading = readConfigFile(chosen, Settings::defaults().fileKey);
    QCOMPARE(std::get<ConfigFileValues>(reading).login, login);
    QCOMPARE(messages(m_module->requests()).size(), 1);
    QVERIFY(messages(m_module->requests())
                .constFirst()
                .startsWith(QStringLiteral(
                    "Die Arbeitsplatz-Konfigurationsdatei wurde erfolgreich erstellt.")));
}

// A cancelled dialog changes nothing, not even the copy in the product directory.
void tst_ConfigFile::saveCancelled()
{
    TestModule::handler().setDefaultAction(Platform::DialogHandler::DefaultAction::Reject);
    Workstation station;
    Workstation::write(station.configFile(), "an older copy");
    const QMap<QString, QByteArray> before = treeSnapshot(station.root(), true);
    frmMDI *form = station.start();
    QVERIFY(openConfigPageFromPage3(form, Edition::Professional, station.sharedDir(),
                                    kProfessionalFields));
    QTest::mouseClick(control<HoverLink>(form, "lnkMakeKTClient"), Qt::LeftButton);

    QCOMPARE(currentPage(form), int(Page::ConfigFile));
    QCOMPARE(treeSnapshot(station.root(), true), before);
    QCOMPARE(m_module->requests().size(), 1);
    QCOMPARE(m_module->requests().constFirst().kind, Request::Kind::SaveFile);

    // The way back is kept for the save that follows.
    QTemporaryDir target;
    TestModule::handler().setAutomaticPath(QStringLiteral("Dateidialog"),
                                           target.filePath(QStringLiteral("KTClient.cfg")));
    QTest::mouseClick(control<HoverLink>(form, "lnkMakeKTClient"), Qt::LeftButton);
    QCOMPARE(currentPage(form), int(Page::FurtherWorkstation));
}

void tst_ConfigFile::saveFails_data()
{
    QTest::addColumn<QString>("target"); // below the temporary folder
    QTest::addColumn<QString>("server");
    QTest::addColumn<bool>("failingKey");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("fileLeft");

    const QString notSaved = QStringLiteral("Schreibfehler!: Die Lizenzdatei konnte nicht "
                                            "gespeichert werden.");
    QTest::newRow("a folder that does not exist")
        << QStringLiteral("fehlt/KTClient.cfg") << QStringLiteral("SRV") << false << notSaved
        << false;
}

// The save fails: its message, and the page stays for another try.
void tst_ConfigFile::saveFails()
{
    QFETCH(QString, target);
    QFETCH(QString, server);
    QFETCH(bool, failingKey);
    QFETCH(QString, message);
    QFETCH(bool, fileLeft);
    Workstation station;
    QTemporaryDir folder;
    const QString chosen = folder.filePath(target);
    TestModule::handler().setAutomaticPath(QStringLiteral("Dateidialog"), chosen);
    frmMDI *form = station.start();
    if (failingKey)
        global().settings.fileKey = {78, {100, 4, 35, 61, 77, 93, 50, 92, 55}};
    QVERIFY(openConfigPageAtTheEnd(form, Edition::Professional, station.sharedDir(),
                                   {server, QStringLiteral("sa"), {}, {}}));
    QTest::mouseClick(control<HoverLink>(form, "lnkMakeKTClient"), Qt::LeftButton);

    QCOMPARE(messages(m_module->requests()), QStringList{message});
    QCOMPARE(m_module->requests().constLast().style, Platform::MsgStyle::Exclamation);
    QCOMPARE(currentPage(form), int(Page::ConfigFile));
    QCOMPARE(QFile::exists(chosen), fileLeft);
    QVERIFY(!QFile::exists(station.configFile()));
    QCOMPARE(station.storedDataDir(), QVariant());
}

// The copy cannot be written into the product directory (here a folder has the file's name):
// the completion page offers only the close button, and the user is reminded to copy the file.
void tst_ConfigFile::copyIntoTheProductDirectoryFails()
{
    Workstation station;
    QDir().mkpath(station.configFile());
    QTemporaryDir target;
    TestModule::handler().setAutomaticPath(QStringLiteral("Dateidialog"),
                                           target.filePath(QStringLiteral("KTClient.cfg")));
    frmMDI *form = station.start();
    QVERIFY(openConfigPageAtTheEnd(form, Edition::SmallBusiness, station.sharedDir(), {}));
    QTest::mouseClick(control<HoverLink>(form, "lnkMakeKTClient"), Qt::LeftButton);

    QCOMPARE(currentPage(form), int(Page::Progress));
    QVERIFY(!control<PushButton>(form, "cmdStartKontora")->isVisible());
    QVERIFY(control<PushButton>(form, "cmdExit", 1)->isVisible());
    QCOMPARE(station.storedDataDir(), QVariant(station.sharedDir()));
    const QStringList shown = messages(m_module->requests());
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown.at(1),
             QStringLiteral("Wichtige Information zur erzeugten Arbeitsplatzkonfigurationsdatei "
                            "('KTClient.cfg').: Vergessen Sie nicht, die soeben erzeugte "
                            "Arbeitsplatzkonfigurationsdatei in das Installationsverzeichnis "
                            "Ihres Kontora-Clients zu kopieren."));
    QCOMPARE(m_module->requests().constLast().style, Platform::MsgStyle::Information);
}

void tst_ConfigFile::dialogFilterWithNul()
{
    Workstation station;
    const QString filter = QStringLiteral("Konfiguration") + QChar(0) + QStringLiteral("*.cfg") +
                           QChar(0) + QStringLiteral("Alle Dateien|*.*");
    QCOMPARE(Dateidialog(station.root(), QStringLiteral("KTClient.cfg"), QStringLiteral("Titel"),
                         filter),
             QDir(station.root()).filePath(QStringLiteral("KTClient.cfg")));
    QCOMPARE(m_module->requests().constFirst().text,
             QStringLiteral("Konfiguration (*.cfg);;Alle Dateien (*.*)"));
}

void tst_ConfigFile::loginChecks_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("directory");
    QTest::addColumn<bool>("enabled");

    const QString dir = QStringLiteral("/srv/kontora");
    const QString none = QStringLiteral("C:\\");
    const QStringList complete{QStringLiteral("SRV"), QString(), QStringLiteral("pw"),
                               QStringLiteral("pw")};
    const QStringList differing{QStringLiteral("SRV"), QStringLiteral("sa"), QStringLiteral("pw"),
                                QStringLiteral("pW")};
    const QStringList noServer{QString(), QStringLiteral("sa"), QStringLiteral("pw"),
                               QStringLiteral("pw")};
    const QStringList empty{QString(), QString(), QString(), QString()};
    for (const int page : {int(Page::Professional), int(Page::ConfigFile)}) {
        const QByteArray name = page == int(Page::ConfigFile) ? "page 7, " : "page 6, ";
        const auto row = [&](const char *what) -> QTestData & {
            return QTest::newRow(QByteArray(name + what).constData());
        };
        row("complete, without a login")
            << page << Edition::Professional << complete << dir << true;
        row("passwords differ") << page << Edition::Professional << differing << dir << false;
        row("no server") << page << Edition::Professional << noServer << dir << false;
        row("no passwords at all") << page << Edition::Professional
                                   << QStringList{QStringLiteral("SRV"), {}, {}, {}} << dir << true;
        row("no directory") << page << Edition::Professional << complete << none << false;
        row("Small-Business: only the directory")
            << page << Edition::SmallBusiness << differing << dir << true;
        row("Small-Business: no directory")
            << page << Edition::SmallBusiness << complete << none << false;
        row("Small-Business: empty fields")
            << page << Edition::SmallBusiness << empty << dir << true;
    }
}

// Typing into any field runs the whole check of its page.
void tst_ConfigFile::loginChecks()
{
    QFETCH(int, page);
    QFETCH(Edition, edition);
    QFETCH(QStringList, fields);
    QFETCH(QString, directory);
    QFETCH(bool, enabled);
    Workstation station;
    frmMDI *form = station.start();
    QVERIFY(chooseEdition(form, edition));
    const bool configPage = page == int(Page::ConfigFile);
    QAbstractButton *goesOn =
        configPage ? static_cast<QAbstractButton *>(control<HoverLink>(form, "lnkMakeKTClient"))
        : edition == Edition::Professional ? control<PushButton>(form, "cmdProEdOK")
                                           : control<PushButton>(form, "cmdSBEdOK");
    const int linkIndex = configPage ? 2 : edition == Edition::Professional ? 1 : 0;
    control<HoverLink>(form, "lnkNetzDir", linkIndex)->setCaption(directory);
    QVERIFY(!goesOn->isEnabled());
    for (int i = 0; i < 4; ++i) {
        FlatEdit *field = configPage ? control<FlatEdit>(form, "txtLoginChk", i)
                                     : control<FlatEdit>(form, "txtLogin", i);
        field->setText(fields.at(i));
    }
    // Typing once more, into the login, which never decides.
    FlatEdit *login = configPage ? control<FlatEdit>(form, "txtLoginChk", 1)
                                 : control<FlatEdit>(form, "txtLogin", 1);
    QTest::keyClick(login, Qt::Key_X);
    QTest::keyClick(login, Qt::Key_Backspace);
    QCOMPARE(goesOn->isEnabled(), enabled);
}

QTEST_MAIN(tst_ConfigFile)
#include "tst_configfile.moc"
