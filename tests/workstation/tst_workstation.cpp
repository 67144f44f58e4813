// The workstation configuration file through the form: a further workstation set up from
// KTClient.cfg in its product directory, the save link of the configuration-file page, and the
// input checks of the SQL Server fields. Real folders and the real registry store; the database
// checks answer as a test case tells them.

#include "app/startup.h"
#include "config/dateizugriff.h"
#include "config/konfigformat.h"
#include "config/konfiginhalt.h"
#include "config/pruefekonfigdatei.h"
#include "config/windows1252.h"
#include "platform/registry.h"
#include "productinstallation.h"
#include "scripteddialogs.h"
#include "setup/databasechecks.h"
#include "setup/schreibekonfigdatei.h"
#include "startup/global.h"
#include "treesnapshot.h"
#include "wizard/controls/flatedit.h"
#include "wizard/controls/hoverlink.h"
#include "wizard/controls/label.h"
#include "wizard/controls/pushbutton.h"
#include "wizard/controls/tabpage.h"
#include "wizard/controls/tag.h"
#include "wizard/frmmdi.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

using Platform::Request;

Q_DECLARE_METATYPE(Edition)

namespace {

const QString kFailureTitle = QStringLiteral("Fehler beim Registrierungsvorgang!");
const QString kMarker = QStringLiteral("res/Lay!Ticket!!Fields.fcd");

// What the database checks answer, and what they were asked.
struct Databases
{
    bool jetCurrent = true;
    bool sqlOpens = true;
    QStringList asked;
};

class AnsweringChecks : public DatabaseChecks
{
public:
    explicit AnsweringChecks(Databases &databases)
        : m_databases(databases)
    {}

    bool PruefeDatenbankBuild(const QString &dataDir) override
    {
        m_databases.asked.append(QStringLiteral("Jet ") + dataDir);
        return m_databases.jetCurrent;
    }
    bool PruefeSQLVerbindung(const QString &server, const QString &login, const QString &password,
                             const QString &passwordRepeated) override
    {
        m_databases.asked.append(
            QStringList{QStringLiteral("SQL"), server, login, password, passwordRepeated}.join(
                u'|'));
        return m_databases.sqlOpens;
    }

private:
    Databases &m_databases;
};

// A workstation's product installation with the product's base data in its "Konfig" folder,
// and a shared data directory beside it.
class Workstation : public ProductInstallation
{
public:
    Workstation()
    {
        write(konfig() + QStringLiteral("/Kontora.ini"), "[Kontora]\r\nVersion=18\r\n");
        write(konfig() + QStringLiteral("/Daten/NewCont.fdb"), QByteArray(7000, 'c'));
        write(konfig() + QStringLiteral("/Daten/NewLog.fdb"), QByteArray(900, 'l'));
        write(konfig() + u'/' + kMarker, "fields");
        QDir().mkpath(sharedDir());
    }

    QString konfig() const { return productDir() + QStringLiteral("Konfig"); }
    QString sharedDir() const { return root() + QStringLiteral("/Netz/Kontora/"); }
    QString configFile() const { return productDir() + QStringLiteral("KTClient.cfg"); }

    frmMDI *start(Databases &databases) const
    {
        frmMDI *form = showAssistant(QStringLiteral("~zeigeform"), clientFolder());
        form->setDatabaseChecks(std::make_unique<AnsweringChecks>(databases));
        return form;
    }
};

// A configuration file as the first workstation writes it, with the key of the settings.
void writeConfigFile(const QString &path, const KonfigDaten &daten)
{
    const std::optional<QByteArray> inhalt =
        KonfigInhalt(daten, Settings::defaults().fileKey, systemZufall);
    QVERIFY(inhalt);
    QVERIFY(SchreibeDatei(path, *inhalt));
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void letClosedFormGo()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The message boxes among the requests, as "title: text".
QStringList messages(const QList<Request> &requests)
{
    QStringList shown;
    for (const Request &request : requests) {
        if (request.kind == Request::Kind::MessageBox)
            shown.append(request.title + QStringLiteral(": ") + request.text);
    }
    return shown;
}

// The configuration-file page, reached from the further-workstation page through its link for
// edition, with the page's fields filled in.
void openConfigPageFromPage3(frmMDI *form, Edition edition, const QString &dataDir,
                             const QStringList &fields)
{
    form->ShowPage(Page::FurtherWorkstation);
    QTest::mouseClick(form->lnkMakeConfig(edition == Edition::SmallBusiness ? 0 : 1),
                      Qt::LeftButton);
    QCOMPARE(form->currentPage(), int(Page::ConfigFile));
    form->lnkNetzDir(2)->setCaption(dataDir);
    for (int i = 0; i < fields.size(); ++i)
        form->txtLoginChk(i)->setText(fields.at(i));
}

// The configuration-file page at the end of a set-up of a new multi-user environment: not
// opened from another page.
void openConfigPageAtTheEnd(frmMDI *form, Edition edition, const QString &dataDir,
                            const QStringList &fields)
{
    form->Edition = edition;
    form->ShowPage(Page::ConfigFile);
    // As the set-up that chose the directory does, it runs the page's input check.
    form->lnkNetzDir(2)->setCaption(dataDir);
    form->txtLoginChk_Change(0);
    for (int i = 0; i < fields.size(); ++i)
        form->txtLoginChk(i)->setText(fields.at(i));
}

const QStringList kProfessionalFields{QStringLiteral("SQLSRV\\KONTORA"), QStringLiteral("sa"),
                                      QStringLiteral("Geheim;1"), QStringLiteral("Geheim;1")};

} // namespace

class tst_Workstation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    // The further workstation.
    void furtherWorkstation_data();
    void furtherWorkstation();
    void missingBaseDataAreCopied();
    void refusedFile_data();
    void refusedFile();

    // The save link.
    void smallBusinessSetUpWritesTheFile();
    void directoryChosenOnPage7EnablesTheLink();
    void saveReturnsToTheOpeningPage();
    void saveAtTheEndCompletes_data();
    void saveAtTheEndCompletes();
    void saveIntoTheProductDirectory();
    void saveCancelled();
    void saveFails_data();
    void saveFails();
    void copyIntoTheProductDirectoryFails();
    void dialogFilterWithNul();
    void writerAddsTheSeparator_data();
    void writerAddsTheSeparator();

    // The input checks.
    void loginChecks_data();
    void loginChecks();
};

void tst_Workstation::init()
{
    resetGlobal();
}

void tst_Workstation::cleanup()
{
    if (frmMDI *form = frmMDI::instance())
        form->close();
    letClosedFormGo();
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
    resetGlobal();
}

void tst_Workstation::furtherWorkstation_data()
{
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("asked");

    QTest::newRow("Small-Business")
        << Edition::SmallBusiness << QStringLiteral("sa") << QStringLiteral("Jet <shared>");
    QTest::newRow("Professional") << Edition::Professional << QStringLiteral("kontora")
                                  << QStringLiteral(
                                         "SQL|SRV\\SQL|kontora|pa;ss\r\nwort|pa;ss\r\nwort");
    QTest::newRow("Professional with Windows authentication")
        << Edition::Professional << QString()
        << QStringLiteral("SQL|SRV\\SQL||pa;ss\r\nwort|pa;ss\r\nwort");
}

// A file of the first workstation in the product directory, a data directory with the base
// data: OK completes the workstation.
void tst_Workstation::furtherWorkstation()
{
    QFETCH(Edition, edition);
    QFETCH(QString, login);
    QFETCH(QString, asked);
    ScriptedDialogs dialogs;
    Workstation station;
    Workstation::write(station.sharedDir() + kMarker, "fields");
    writeConfigFile(station.configFile(), {edition, station.sharedDir(), QStringLiteral("SRV\\SQL"),
                                           login, QStringLiteral("pa;ss\r\nwort")});
    Databases databases;
    frmMDI *form = station.start(databases);
    form->ShowPage(Page::FurtherWorkstation);
    QTest::mouseClick(form->cmdNetzEdOK(), Qt::LeftButton);

    QCOMPARE(databases.asked,
             QStringList{asked.replace(QStringLiteral("<shared>"), station.sharedDir())});
    QCOMPARE(form->currentPage(), int(Page::Progress));
    QVERIFY(form->cmdStartKontora()->isVisible());
    QCOMPARE(form->Edition, edition);
    QCOMPARE(station.storedDataDir(), QVariant(station.sharedDir()));
    const Global &state = global();
    QCOMPARE(state.dataDir, station.sharedDir());
    QCOMPARE(state.SQLServerName, QStringLiteral("SRV\\SQL"));
    QCOMPARE(state.SQLLogin, edition == Edition::SmallBusiness ? QStringLiteral("~.~") : login);
    QCOMPARE(state.SQLKennwort, QStringLiteral("pa;ss\r\nwort"));
    QVERIFY(dialogs.requests().isEmpty());
}

// The data directory lacks the base data: they are copied on the progress page, and then the
// workstation is complete.
void tst_Workstation::missingBaseDataAreCopied()
{
    ScriptedDialogs dialogs;
    Workstation station;
    const QByteArray contacts("the shared contacts");
    Workstation::write(station.sharedDir() + QStringLiteral("Daten/Contact.fdb"), contacts);
    writeConfigFile(station.configFile(),
                    {Edition::SmallBusiness, station.sharedDir(), {}, {}, {}});
    Databases databases;
    frmMDI *form = station.start(databases);
    form->ShowPage(Page::FurtherWorkstation);
    QTest::mouseClick(form->cmdNetzEdOK(), Qt::LeftButton);

    QCOMPARE(form->currentPage(), int(Page::Progress));
    QVERIFY(form->cmdStartKontora()->isVisible());
    QCOMPARE(readFile(station.sharedDir() + kMarker), QByteArray("fields"));
    QCOMPARE(readFile(station.sharedDir() + QStringLiteral("Kontora.ini")),
             QByteArray("[Kontora]\r\nVersion=18\r\n"));
    // The shared database stays; the templates beside it go.
    QCOMPARE(readFile(station.sharedDir() + QStringLiteral("Daten/Contact.fdb")), contacts);
    QVERIFY(!QFile::exists(station.sharedDir() + QStringLiteral("Daten/NewCont.fdb")));
    QCOMPARE(station.storedDataDir(), QVariant(global().dataDir));
    QVERIFY(dialogs.requests().isEmpty());
}

void tst_Workstation::refusedFile_data()
{
    QTest::addColumn<QByteArray>("file"); // "none": no file
    QTest::addColumn<bool>("jetCurrent");
    QTest::addColumn<bool>("sqlOpens");
    QTest::addColumn<QString>("message"); // empty: no message; "missing": the missing file's
    QTest::addColumn<bool>("takenOver");  // the file's values are in the module state
    QTest::addColumn<Edition>("edition");

    const CipherKey key = Settings::defaults().fileKey;
    const auto file = [&](Edition edition, const QString &login) {
        return QByteArray(*KonfigInhalt({edition, QStringLiteral("/srv/netz/"),
                                         QStringLiteral("SRV"), login, QStringLiteral("pw")},
                                        key, systemZufall) +
                          "\r\n");
    };
    QTest::newRow("no file") << QByteArray("none") << true << true << QStringLiteral("missing")
                             << false << Edition::Personal;
    QTest::newRow("empty file") << QByteArray() << true << true
                                << KonfigErgebnis::kUngueltigOderBeschaedigt << false
                                << Edition::Personal;
    QTest::newRow("an old Jet database") << file(Edition::SmallBusiness, {}) << false << true
                                         << QString() << true << Edition::SmallBusiness;
    QTest::newRow("the SQL Server does not open")
        << file(Edition::Professional, QStringLiteral("sa")) << true << false
        << KonfigErgebnis::kSqlServer << true << Edition::Professional;
    QTest::newRow("edition 2 with a login")
        << file(Edition::Professional, QStringLiteral("sa")).replace(3, 1, "2") << true << true
        << KonfigErgebnis::kUngueltig << true << Edition::Personal;
    QTest::newRow("the edition missing")
        << file(Edition::Professional, QStringLiteral("sa")).remove(3, 1) << true << true
        << KonfigErgebnis::kBeschaedigt << true << Edition::Personal;
}

// A file that does not lead to a complete workstation: the page stays, with the message of the
// reader under the failure title, and nothing is stored in the registry.
void tst_Workstation::refusedFile()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, jetCurrent);
    QFETCH(bool, sqlOpens);
    QFETCH(QString, message);
    QFETCH(bool, takenOver);
    QFETCH(Edition, edition);
    ScriptedDialogs dialogs;
    Workstation station;
    if (file != "none")
        Workstation::write(station.configFile(), file);
    Databases databases{jetCurrent, sqlOpens, {}};
    frmMDI *form = station.start(databases);
    form->ShowPage(Page::FurtherWorkstation);
    QTest::mouseClick(form->cmdNetzEdOK(), Qt::LeftButton);

    if (message == QStringLiteral("missing"))
        message = KonfigErgebnis::fehlt(station.productDir());
    QCOMPARE(messages(dialogs.requests()),
             message.isEmpty() ? QStringList() : QStringList{kFailureTitle + u": " + message});
    if (!message.isEmpty())
        QCOMPARE(dialogs.requests().constFirst().style, Platform::MsgStyle::Exclamation);
    QCOMPARE(form->currentPage(), int(Page::FurtherWorkstation));
    QCOMPARE(station.storedDataDir(), QVariant());
    QCOMPARE(form->Edition, edition);
    // Taken over all the same.
    QCOMPARE(global().dataDir, takenOver ? QStringLiteral("/srv/netz/") : QString());
    QCOMPARE(global().SQLKennwort, takenOver ? QStringLiteral("pw") : QString());
}

// A new Small-Business installation ends on page 7 with the configuration file already in the
// product directory and the save link ready; the save completes the set-up.
void tst_Workstation::smallBusinessSetUpWritesTheFile()
{
    ScriptedDialogs dialogs;
    Workstation station;
    // The product's folder is added to the chosen one, after a backslash as on Windows.
    const QString shared = station.root() + QStringLiteral("/Server/Kontora\\");
    dialogs.handler().setAutomaticPath(QStringLiteral("lnkNetzDir"),
                                       station.root() + QStringLiteral("/Server"));
    QTemporaryDir target;
    const QString chosen = target.filePath(QStringLiteral("KTClient.cfg"));
    dialogs.handler().setAutomaticPath(QStringLiteral("Dateidialog"), chosen);
    Databases databases;
    frmMDI *form = station.start(databases);
    QTest::mouseClick(form->lnkEdition(1), Qt::LeftButton);
    QTest::mouseClick(form->lnkMakeFirstNetz(), Qt::LeftButton);
    QTest::mouseClick(form->lnkEdition(2), Qt::LeftButton);
    QVERIFY(!form->cmdSBEdOK()->isEnabled());
    QTest::mouseClick(form->lnkNetzDir(0), Qt::LeftButton);
    QVERIFY(form->cmdSBEdOK()->isEnabled());
    QTest::mouseClick(form->cmdSBEdOK(), Qt::LeftButton);

    QCOMPARE(form->currentPage(), int(Page::ConfigFile));
    QVERIFY(form->Hider()->isVisible());
    QVERIFY(form->lnkMakeKTClient()->isEnabled());
    const KonfigDaten expected{Edition::SmallBusiness, shared, {}, {}, {}};
    const CipherKey key = Settings::defaults().fileKey;
    QCOMPARE(PruefeKonfigDatei(station.configFile(), expected, key), KonfigErgebnis::kOK);
    QVERIFY(messages(dialogs.requests()).isEmpty());

    QTest::mouseClick(form->lnkMakeKTClient(), Qt::LeftButton);
    QCOMPARE(form->currentPage(), int(Page::Progress));
    QVERIFY(form->cmdStartKontora()->isVisible());
    QCOMPARE(PruefeKonfigDatei(chosen, expected, key), KonfigErgebnis::kOK);
    QCOMPARE(readFile(station.configFile()), readFile(chosen));
    QCOMPARE(station.storedDataDir(), QVariant(shared));
}

// On page 7 opened for a Small-Business file the SQL fields are hidden: the directory choice
// alone enables the save link.
void tst_Workstation::directoryChosenOnPage7EnablesTheLink()
{
    ScriptedDialogs dialogs;
    Workstation station;
    dialogs.handler().setAutomaticPath(QStringLiteral("lnkNetzDir"),
                                       station.root() + QStringLiteral("/Netz/Kontora"));
    Databases databases;
    frmMDI *form = station.start(databases);
    form->ShowPage(Page::FurtherWorkstation);
    QTest::mouseClick(form->lnkMakeConfig(0), Qt::LeftButton);
    QVERIFY(!form->txtLoginChk(0)->isVisible());
    QVERIFY(!form->lnkMakeKTClient()->isEnabled());
    QTest::mouseClick(form->lnkNetzDir(2), Qt::LeftButton);
    QCOMPARE(form->lnkNetzDir(2)->caption(), station.sharedDir());
    QVERIFY(form->lnkMakeKTClient()->isEnabled());
}

// Page 7 opened from page 3: the file is saved and verified, and page 3 shows again.
void tst_Workstation::saveReturnsToTheOpeningPage()
{
    ScriptedDialogs dialogs;
    Workstation station;
    QTemporaryDir target;
    const QString chosen = target.filePath(QStringLiteral("KTClient.cfg"));
    dialogs.handler().setAutomaticPath(QStringLiteral("Dateidialog"), chosen);
    Workstation::write(station.configFile(), "an older copy");
    Databases databases;
    frmMDI *form = station.start(databases);
    openConfigPageFromPage3(form, Edition::Professional, station.sharedDir(), kProfessionalFields);
    QVERIFY(form->lnkMakeKTClient()->isEnabled());
    QTest::mouseClick(form->lnkMakeKTClient(), Qt::LeftButton);

    QCOMPARE(form->currentPage(), int(Page::FurtherWorkstation));
    QCOMPARE(Controls::tag(form->lnkMakeKTClient()), QStringLiteral("0"));
    const KonfigDaten expected{Edition::Professional, station.sharedDir(), kProfessionalFields[0],
                               kProfessionalFields[1], kProfessionalFields[2]};
    QCOMPARE(PruefeKonfigDatei(chosen, expected, Settings::defaults().fileKey),
             KonfigErgebnis::kOK);
    // The copy in the product directory is gone; only the end of a set-up writes it anew.
    QVERIFY(!QFile::exists(station.configFile()));
    QCOMPARE(station.storedDataDir(), QVariant());

    QCOMPARE(dialogs.requests().size(), 2);
    const Request &dialog = dialogs.requests().at(0);
    QCOMPARE(dialog.kind, Request::Kind::SaveFile);
    QCOMPARE(dialog.title, QStringLiteral("Speichern der Arbeitsplatz-Konfigurationsdatei"));
    QCOMPARE(dialog.text, QStringLiteral("KTClient.cfg (KTClient.cfg)"));
    const Request &success = dialogs.requests().at(1);
    QCOMPARE(success.title,
             QStringLiteral("Die Arbeitsplatz-Konfigurationsdatei wurde erfolgreich erstellt."));
    QCOMPARE(success.text,
             QStringLiteral("Bitte kopieren Sie die soeben erstellte "
                            "Arbeitsplatzkonfigurationsdatei ('KTClient.cfg') in das "
                            "Installationsverzeichnis Ihrer Arbeitsstationen.\r\rDie erstellte "
                            "Arbeitsplatzkonfigurationsdatei muss auch bei allen weiteren Clients "
                            "in dessen Installationsverzeichnisse kopiert werden.\r\rZielpfad: '") +
                 station.productDir() + u'\'');
    QCOMPARE(success.style, Platform::MsgStyle::Information);

    // The further workstation's OK now finds no file in its product directory.
    QTest::mouseClick(form->cmdNetzEdOK(), Qt::LeftButton);
    QCOMPARE(messages(dialogs.requests()).constLast(),
             kFailureTitle + u": " + KonfigErgebnis::fehlt(station.productDir()));
}

void tst_Workstation::saveAtTheEndCompletes_data()
{
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("login"); // as the file holds it

    QTest::newRow("Professional") << Edition::Professional << kProfessionalFields
                                  << kProfessionalFields[1];
    QTest::newRow("Small-Business")
        << Edition::SmallBusiness << QStringList() << QStringLiteral("~.~");
    // The hidden login field may hold the stored login of an earlier visit of the Professional
    // side; the file holds no login all the same, and the read-back expects none.
    QTest::newRow("Small-Business with text in the hidden login field")
        << Edition::SmallBusiness << QStringList{QString(), QStringLiteral("sa")}
        << QStringLiteral("~.~");
}

// Page 7 at the end of a new multi-user environment: the save completes the set-up and leaves
// the same file in the product directory.
void tst_Workstation::saveAtTheEndCompletes()
{
    QFETCH(Edition, edition);
    QFETCH(QStringList, fields);
    QFETCH(QString, login);
    ScriptedDialogs dialogs;
    Workstation station;
    QTemporaryDir target;
    const QString chosen = target.filePath(QStringLiteral("Sicherung.cfg"));
    dialogs.handler().setAutomaticPath(QStringLiteral("Dateidialog"), chosen);
    Databases databases;
    frmMDI *form = station.start(databases);
    openConfigPageAtTheEnd(form, edition, station.sharedDir(), fields);
    QTest::mouseClick(form->lnkMakeKTClient(), Qt::LeftButton);

    QCOMPARE(form->currentPage(), int(Page::Progress));
    QVERIFY(form->cmdStartKontora()->isVisible());
    QVERIFY(!form->cmdExit(1)->isVisible());
    QCOMPARE(station.storedDataDir(), QVariant(station.sharedDir()));
    QCOMPARE(readFile(station.configFile()), readFile(chosen));
    const KonfigLesung lesung = leseKonfigDatei(chosen, Settings::defaults().fileKey);
    QCOMPARE(std::get<KonfigWerte>(lesung).login, login);
    QCOMPARE(messages(dialogs.requests()).size(), 1);
    QVERIFY(messages(dialogs.requests())
                .constFirst()
                .startsWith(QStringLiteral(
                    "Die Arbeitsplatz-Konfigurationsdatei wurde erfolgreich erstellt.")));
}

// Saving into the product directory itself: the old copy is deleted before the new one is
// written there, and the end finds it in place.
void tst_Workstation::saveIntoTheProductDirectory()
{
    ScriptedDialogs dialogs;
    Workstation station;
    Workstation::write(station.configFile(), "an older copy");
    dialogs.handler().setAutomaticPath(QStringLiteral("Dateidialog"), station.configFile());
    Databases databases;
    frmMDI *form = station.start(databases);
    openConfigPageAtTheEnd(form, Edition::Professional, station.sharedDir(), kProfessionalFields);
    QTest::mouseClick(form->lnkMakeKTClient(), Qt::LeftButton);

    QCOMPARE(form->currentPage(), int(Page::Progress));
    QVERIFY(form->cmdStartKontora()->isVisible());
    const KonfigDaten expected{Edition::Professional, station.sharedDir(), kProfessionalFields[0],
                               kProfessionalFields[1], kProfessionalFields[2]};
    QCOMPARE(PruefeKonfigDatei(station.configFile(), expected, Settings::defaults().fileKey),
             KonfigErgebnis::kOK);
    QCOMPARE(messages(dialogs.requests()).size(), 1);
}

// A cancelled dialog changes nothing, not even the copy in the product directory.
void tst_Workstation::saveCancelled()
{
    ScriptedDialogs dialogs;
    dialogs.handler().setDefaultAction(Platform::DialogHandler::DefaultAction::Reject);
    Workstation station;
    Workstation::write(station.configFile(), "an older copy");
    const QMap<QString, QByteArray> before = treeSnapshot(station.root(), true);
    Databases databases;
    frmMDI *form = station.start(databases);
    openConfigPageFromPage3(form, Edition::Professional, station.sharedDir(), kProfessionalFields);
    QTest::mouseClick(form->lnkMakeKTClient(), Qt::LeftButton);

    QCOMPARE(form->currentPage(), int(Page::ConfigFile));
    QCOMPARE(Controls::tag(form->lnkMakeKTClient()),
             QString::number(int(Page::FurtherWorkstation)));
    QCOMPARE(treeSnapshot(station.root(), true), before);
    QCOMPARE(dialogs.requests().size(), 1);
    QCOMPARE(dialogs.requests().constFirst().kind, Request::Kind::SaveFile);
}

void tst_Workstation::saveFails_data()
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
    // A file key of the settings whose shift drops below zero at the fourth character, where
    // "1" cannot take it.
    QTest::newRow("a server name the file key cannot scramble")
        << QStringLiteral("KTClient.cfg") << QStringLiteral("abc1") << true << notSaved << false;
    // Windows-1252 has no Omega; the file holds "?" in its place and reads back otherwise.
    QTest::newRow("a server name the file cannot hold")
        << QStringLiteral("KTClient.cfg") << QStringLiteral("SRV-Ω") << false
        << QStringLiteral("Bitte wiederholen Sie den Speichervorgang!: Die Lizenzdatei konnte "
                          "nicht verifiziert werden.")
        << true;
}

// The save fails: its message, and the page stays for another try.
void tst_Workstation::saveFails()
{
    QFETCH(QString, target);
    QFETCH(QString, server);
    QFETCH(bool, failingKey);
    QFETCH(QString, message);
    QFETCH(bool, fileLeft);
    ScriptedDialogs dialogs;
    Workstation station;
    QTemporaryDir folder;
    const QString chosen = folder.filePath(target);
    dialogs.handler().setAutomaticPath(QStringLiteral("Dateidialog"), chosen);
    Databases databases;
    frmMDI *form = station.start(databases);
    if (failingKey)
        global().settings.fileKey = {78, {100, 4, 35, 61, 77, 93, 50, 92, 55}};
    openConfigPageAtTheEnd(form, Edition::Professional, station.sharedDir(),
                           {server, QStringLiteral("sa"), {}, {}});
    QTest::mouseClick(form->lnkMakeKTClient(), Qt::LeftButton);

    QCOMPARE(messages(dialogs.requests()), QStringList{message});
    QCOMPARE(dialogs.requests().constLast().style, Platform::MsgStyle::Exclamation);
    QCOMPARE(form->currentPage(), int(Page::ConfigFile));
    QCOMPARE(QFile::exists(chosen), fileLeft);
    QVERIFY(!QFile::exists(station.configFile()));
    QCOMPARE(station.storedDataDir(), QVariant());
}

// The copy cannot be written into the product directory (here a folder has the file's name):
// the completion page offers only the close button, and the user is reminded to copy the file.
void tst_Workstation::copyIntoTheProductDirectoryFails()
{
    ScriptedDialogs dialogs;
    Workstation station;
    QDir().mkpath(station.configFile());
    QTemporaryDir target;
    dialogs.handler().setAutomaticPath(QStringLiteral("Dateidialog"),
                                       target.filePath(QStringLiteral("KTClient.cfg")));
    Databases databases;
    frmMDI *form = station.start(databases);
    openConfigPageAtTheEnd(form, Edition::SmallBusiness, station.sharedDir(), {});
    QTest::mouseClick(form->lnkMakeKTClient(), Qt::LeftButton);

    QCOMPARE(form->currentPage(), int(Page::Progress));
    QVERIFY(!form->cmdStartKontora()->isVisible());
    QVERIFY(form->cmdExit(1)->isVisible());
    QCOMPARE(station.storedDataDir(), QVariant(station.sharedDir()));
    const QStringList shown = messages(dialogs.requests());
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown.at(1),
             QStringLiteral("Wichtige Information zur erzeugten Arbeitsplatzkonfigurationsdatei "
                            "('KTClient.cfg').: Vergessen Sie nicht, die soeben erzeugte "
                            "Arbeitsplatzkonfigurationsdatei in das Installationsverzeichnis "
                            "Ihres Kontora-Clients zu kopieren."));
    QCOMPARE(dialogs.requests().constLast().style, Platform::MsgStyle::Information);
}

void tst_Workstation::dialogFilterWithNul()
{
    ScriptedDialogs dialogs;
    Workstation station;
    Databases databases;
    frmMDI *form = station.start(databases);
    const QString filter = QStringLiteral("Konfiguration") + QChar(0) + QStringLiteral("*.cfg") +
                           QChar(0) + QStringLiteral("Alle Dateien|*.*");
    QCOMPARE(form->Dateidialog(station.root(), QStringLiteral("KTClient.cfg"),
                               QStringLiteral("Titel"), filter),
             QDir(station.root()).filePath(QStringLiteral("KTClient.cfg")));
    QCOMPARE(dialogs.requests().constFirst().text,
             QStringLiteral("Konfiguration (*.cfg);;Alle Dateien (*.*)"));
}

void tst_Workstation::writerAddsTheSeparator_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("dataDir");

    QTest::newRow("a backslash") << QStringLiteral("\\\\srv\\Kontora")
                                 << QStringLiteral("\\\\srv\\Kontora\\");
    QTest::newRow("a slash where the path has one")
        << QStringLiteral("/srv/kontora") << QStringLiteral("/srv/kontora/");
    QTest::newRow("one there already")
        << QStringLiteral("D:\\Daten\\") << QStringLiteral("D:\\Daten\\");
}

// The directory link's caption becomes the module's data directory, with a final separator, and
// the file holds it so.
void tst_Workstation::writerAddsTheSeparator()
{
    QFETCH(QString, caption);
    QFETCH(QString, dataDir);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("KTClient.cfg"));
    Global &state = global();
    QVERIFY(SchreibeKonfigDatei(path, {Edition::SmallBusiness, caption, {}, {}, {}}, state));
    QCOMPARE(state.dataDir, dataDir);
    const KonfigLesung lesung = leseKonfigDatei(path, state.settings.fileKey);
    QCOMPARE(std::get<KonfigWerte>(lesung).dataDir, dataDir);
}

void tst_Workstation::loginChecks_data()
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
void tst_Workstation::loginChecks()
{
    QFETCH(int, page);
    QFETCH(Edition, edition);
    QFETCH(QStringList, fields);
    QFETCH(QString, directory);
    QFETCH(bool, enabled);
    Workstation station;
    Databases databases;
    frmMDI *form = station.start(databases);
    form->Edition = edition;
    const bool configPage = page == int(Page::ConfigFile);
    QAbstractButton *goesOn = configPage ? static_cast<QAbstractButton *>(form->lnkMakeKTClient())
                              : edition == Edition::Professional ? form->cmdProEdOK()
                                                                 : form->cmdSBEdOK();
    const int linkIndex = configPage ? 2 : edition == Edition::Professional ? 1 : 0;
    form->lnkNetzDir(linkIndex)->setCaption(directory);
    QVERIFY(!goesOn->isEnabled());
    for (int i = 0; i < 4; ++i) {
        FlatEdit *field = configPage ? form->txtLoginChk(i) : form->txtLogin(i);
        field->setText(fields.at(i));
    }
    // Typing once more, into the login, which never decides.
    FlatEdit *login = configPage ? form->txtLoginChk(1) : form->txtLogin(1);
    QTest::keyClick(login, Qt::Key_X);
    QTest::keyClick(login, Qt::Key_Backspace);
    QCOMPARE(goesOn->isEnabled(), enabled);
}

QTEST_MAIN(tst_Workstation)
#include "tst_workstation.moc"
