// The two roads of a new multi-user environment through the form, from the first page to the
// started product, and a further workstation set up from the file each of them leaves: real
// folders, the real registry store, Jet files of the Jet writer read through MDBTools and
// PostgreSQL in the SQL Server's place.

#include "firstworkstation.h"
#include "formcontrol.h"
#include "formteardown.h"
#include "jetwriter.h"
#include "readfile.h"
#include "testpostgres.h"
#include "wizard/controls/label.h"
#include "wizard/controls/pushbutton.h"
#include "wizard/controls/tabpage.h"
#include "workstation.h"

#include <QApplication>
#include <QPointer>

#include <algorithm>

#include <optional>

using namespace Qt::StringLiterals;
using Platform::Request;

namespace {

// The first workstation, whose assistant the tests start with the form.
using FormFirstWorkstation = FirstWorkstationOf<Workstation>;

// Page 0 to page 4, then the edition's link; false when a link could not be clicked.
[[nodiscard]] bool chooseNewEnvironment(frmMDI *form, Edition edition)
{
    return click(control<HoverLink>(form, "lnkEdition", 1)) &&
           click(control<HoverLink>(form, "lnkMakeFirstNetz")) &&
           click(control<HoverLink>(form, "lnkEdition", edition == Edition::SmallBusiness ? 2 : 3));
}

// The folder choice of a data directory link, answered with folder.
[[nodiscard]] bool chooseDirectory(frmMDI *form, int link, const QString &folder)
{
    TestModule::handler().setAutomaticPath(u"lnkNetzDir"_s, folder);
    return click(control<HoverLink>(form, "lnkNetzDir", link));
}

// The save link of page 7 into target, as the person would answer the dialog; true when the
// file was reported as made, and nothing else was said.
[[nodiscard]] bool saveConfigFile(frmMDI *form, const QString &target)
{
    TestModule::handler().setAutomaticPath(u"Dateidialog"_s, target);
    TestModule::handler().clearRequests();
    return QDir().mkpath(QFileInfo(target).path()) &&
           click(control<HoverLink>(form, "lnkMakeKTClient")) &&
           messageIds(TestModule::handler().requests()) == QStringList{u"konfigdatei.erstellt"_s};
}

// The completion page, KTPfad stored, and the start button starting the product.
void verifyCompleteAndStart(const BaseDataInstallation &station, frmMDI *form,
                            const QString &dataDir)
{
    QCOMPARE(currentPage(form), int(Page::Progress));
    QCOMPARE(global().dataDir, dataDir);
    QCOMPARE(station.storedDataDir(), QVariant(dataDir));
    TestModule::handler().clearRequests();
    QVERIFY(click(control<PushButton>(form, "cmdStartKontora")));
    const QList<Request> &requests = TestModule::handler().requests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests[0].kind, Request::Kind::StartProgram);
    QCOMPARE(requests[0].text, station.productDir() + u"Kontora.exe"_s);
    letClosedFormGo();
    resetGlobal();
}

// A further workstation with the file of the first one: page 0, page 2, page 3, OK.
void setUpFurtherWorkstation(const BaseDataInstallation &first, const QString &dataDir)
{
    Workstation further;
    QVERIFY(QFile::copy(first.configFile(), further.configFile()));
    frmMDI *form = further.start();
    QVERIFY(form);
    global().settings.sqlServerDriver = TestPostgres::driver();
    QVERIFY(click(control<HoverLink>(form, "lnkEdition", 1)));
    QVERIFY(click(control<HoverLink>(form, "lnkMakeClient")));
    TestModule::handler().clearRequests();
    QVERIFY(click(control<PushButton>(form, "cmdNetzEdOK")));
    QCOMPARE(messageIds(TestModule::handler().requests()), QStringList());
    verifyCompleteAndStart(further, form, dataDir);
}

// The Small-Business road up to page 7: the shared data directory made and filled, KTClient.cfg
// written, the workstation not yet set up. Returns the directory as page 7 shows it; a road that
// does not get there ends the test program.
QString leaveOnConfigFilePage(const Workstation &station, frmMDI *form)
{
    if (!chooseNewEnvironment(form, Edition::SmallBusiness) ||
        !chooseDirectory(form, 0, station.root() + u"/Firma/Kontora"_s) ||
        !click(control<PushButton>(form, "cmdSBEdOK")) ||
        currentPage(form) != int(Page::ConfigFile))
        qFatal("The Small-Business road did not reach page 7.");
    return control<HoverLink>(form, "lnkNetzDir", 2)->caption();
}

// A new run that sets up the same directory as the last one; the form shows its answer. Nothing
// when the road could not be followed to its OK.
frmMDI *setUpAgain(const Workstation &station)
{
    resetGlobal();
    frmMDI *form = station.start();
    if (!form || !chooseNewEnvironment(form, Edition::SmallBusiness) ||
        !chooseDirectory(form, 0, station.root() + u"/Firma/Kontora"_s))
        return nullptr;
    TestModule::handler().clearRequests();
    return click(control<PushButton>(form, "cmdSBEdOK")) ? form : nullptr;
}

const QString kUnfinished = u"einrichtung.unvollstaendig"_s;

} // namespace

class tst_MultiUser : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void smallBusinessRoad();
    void professionalRoad();
    void configPageTest_data();
    void configPageTest();
    void failedCopyIsNeverTakenForASetUp();
    void leavingUnfinishedSetUp_data();
    void leavingUnfinishedSetUp();
    void unfinishedSetUpIsFinishedByAFurtherWorkstation();

private:
    std::optional<FormCase> m_module;
};

void tst_MultiUser::initTestCase()
{
    QVERIFY2(TestPostgres::available(), TestPostgres::kMissing);
    TestPostgres::pointAt(TestPostgres::port());
}

void tst_MultiUser::init()
{
    m_module.emplace();
}

void tst_MultiUser::cleanup()
{
    m_module.reset();
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
    QVERIFY(TestPostgres::setKonfig(u"integer"_s, {u"206"_s}));
}

// The typical road of a new installation, steps 1 to 7, then a further workstation.
void tst_MultiUser::smallBusinessRoad()
{
    FormFirstWorkstation first;
    frmMDI *form = first.start();
    QVERIFY(chooseNewEnvironment(form, Edition::SmallBusiness));
    QCOMPARE(currentPage(form), int(Page::SmallBusiness));
    QVERIFY(!control<PushButton>(form, "cmdSBEdOK")->isEnabled());

    // A folder not named after the product gets the product-named subfolder.
    QVERIFY(chooseDirectory(form, 0, first.root() + u"/Firma"_s));
    const QString caption = first.root() + u"/Firma/Kontora/"_s;
    QCOMPARE(control<HoverLink>(form, "lnkNetzDir", 0)->caption(), caption);
    QVERIFY(click(control<PushButton>(form, "cmdSBEdOK")));

    QCOMPARE(currentPage(form), int(Page::ConfigFile));
    QVERIFY(control<TabPage>(form, "Hider")->isVisible());
    QVERIFY(control<HoverLink>(form, "lnkMakeKTClient")->isEnabled());
    QCOMPARE(control<HoverLink>(form, "lnkNetzDir", 2)->caption(), caption);
    QCOMPARE(readFile(first.root() + u"/Firma/Kontora/Daten/Contact.fdb"_s),
             readFile(first.konfig() + u"/Daten/NewCont.fdb"_s));
    QVERIFY(QFileInfo(first.configFile()).isFile());

    QVERIFY(saveConfigFile(form, first.root() + u"/Kopie/KTClient.cfg"_s));
    QCOMPARE(readFile(first.root() + u"/Kopie/KTClient.cfg"_s), readFile(first.configFile()));
    verifyCompleteAndStart(first, form, caption);
    if (QTest::currentTestFailed())
        return;

    setUpFurtherWorkstation(first, caption);
}

void tst_MultiUser::professionalRoad()
{
    FormFirstWorkstation first;
    QVERIFY(first.useTestServer());
    frmMDI *form = first.start();
    QVERIFY(chooseNewEnvironment(form, Edition::Professional));
    QCOMPARE(currentPage(form), int(Page::Professional));
    const QStringList fields{TestPostgres::server(), TestPostgres::login(),
                             TestPostgres::password(), TestPostgres::password()};
    for (int k = 0; k < 4; ++k)
        control<FlatEdit>(form, "txtLogin", k)->setText(fields[k]);
    QVERIFY(!control<PushButton>(form, "cmdProEdOK")->isEnabled());

    // Tested before and after the directory is chosen: the hint only while none is.
    QVERIFY(click(control<HoverLink>(form, "lnkSQLServerTest", 0)));
    QVERIFY(chooseDirectory(form, 1, first.root() + u"/Firma/Kontora"_s));
    QVERIFY(click(control<HoverLink>(form, "lnkSQLServerTest", 0)));
    const QList<Request> tests = TestModule::handler().requests();
    QCOMPARE(messageIds(tests),
             QStringList({u"professional.verbindung"_s, u"professional.verbindung"_s}));
    QVERIFY(tests[0].text.contains(u"<OK>"_s));
    QCOMPARE(tests[2].text, u"Die Verbindung zum SQL-Server war erfolgreich."_s);
    QCOMPARE(tests[2].style, 65600);

    const QString caption = first.root() + u"/Firma/Kontora/"_s;
    QVERIFY(click(control<PushButton>(form, "cmdProEdOK")));
    QCOMPARE(currentPage(form), int(Page::ConfigFile));
    QVERIFY(control<TabPage>(form, "Hider")->isVisible());
    for (int k = 0; k < 4; ++k)
        QCOMPARE(control<FlatEdit>(form, "txtLoginChk", k)->text(),
                 control<FlatEdit>(form, "txtLogin", k)->text());
    QCOMPARE(control<HoverLink>(form, "lnkNetzDir", 2)->caption(), caption);
    QVERIFY(control<HoverLink>(form, "lnkMakeKTClient")->isEnabled());
    QVERIFY(QFileInfo(first.configFile()).isFile());
    // The Professional edition keeps its contacts on the server: no template is left.
    QVERIFY(!QFileInfo::exists(caption + u"Daten/Contact.fdb"_s));
    QVERIFY(!QFileInfo::exists(caption + u"Daten/NewCont.fdb"_s));

    QVERIFY(saveConfigFile(form, first.root() + u"/Kopie/KTClient.cfg"_s));
    verifyCompleteAndStart(first, form, caption);
    if (QTest::currentTestFailed())
        return;
    // The window's log tells each check's login and driver, never the password.
    const QString log = QString::fromUtf8(readFile(first.logFile()));
    QCOMPARE(log.count(u"', Datenbank 'Kontora', Anmeldung '"_s + TestPostgres::login() +
                       u"', ODBC-Treiber '"_s + TestPostgres::driver() + u'\''),
             3);
    QVERIFY(!log.contains(TestPostgres::password()));

    setUpFurtherWorkstation(first, caption);
}

void tst_MultiUser::configPageTest_data()
{
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<QStringList>("markers");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("ready");

    const QStringList both{kNoteMarker, kMarker};
    QTest::newRow("Small-Business, no Note.ini") << Edition::SmallBusiness << QStringList{kMarker}
                                                 << u"konfiguration.nichtgefunden"_s << false;
    QTest::newRow("Professional, ready")
        << Edition::Professional << both << u"konfiguration.korrekt"_s << true;
}

void tst_MultiUser::configPageTest()
{
    QFETCH(Edition, edition);
    QFETCH(QStringList, markers);
    QFETCH(QString, message);
    QFETCH(bool, ready);
    FormFirstWorkstation station;
    QVERIFY(station.useTestServer());
    const QString shared = station.root() + u"/Geteilt/Kontora"_s;
    QDir().mkpath(shared);
    for (const QString &marker : std::as_const(markers))
        Workstation::write(shared + u'/' + marker, "marker");
    frmMDI *form = station.start();
    QVERIFY(openConfigPageFromPage3(form, edition, shared,
                                    edition == Edition::Professional
                                        ? QStringList{TestPostgres::server(), TestPostgres::login(),
                                                      TestPostgres::password(),
                                                      TestPostgres::password()}
                                        : QStringList()));

    QVERIFY(click(control<HoverLink>(form, "lnkSQLServerTest", 1)));

    const QList<Request> &requests = TestModule::handler().requests();
    QCOMPARE(messageIds(requests), QStringList{message});
    // The directory as the person chose it.
    if (!ready)
        QVERIFY(requests[0].text.endsWith(u"'"_s + shared + u"'"_s));
    QCOMPARE(control<HoverLink>(form, "lnkMakeKTClient")->isEnabled(), ready);
    QCOMPARE(control<HoverLink>(form, "lnkNetzDir", 2)->isEnabled(), !ready);
    QCOMPARE(control<FlatEdit>(form, "txtLoginChk", 0)->isEnabled(), !ready);
    QCOMPARE(global().dataDir, shared + u'/');
}

// A copy that failed leaves its directory, and a second OK is refused as existing: never a
// success over an incomplete directory. The failure display names the log, which names the file
// the copy failed on with the system's reason; a failed set-up is not unfinished: it closes
// without a question.
void tst_MultiUser::failedCopyIsNeverTakenForASetUp()
{
    FormFirstWorkstation station;
    QVERIFY(QFile::link(u"gibt es nicht"_s, station.konfig() + u"/Daten/Verloren.fdb"_s));
    frmMDI *form = station.start();
    QVERIFY(chooseNewEnvironment(form, Edition::SmallBusiness));
    QVERIFY(chooseDirectory(form, 0, station.root() + u"/Firma/Kontora"_s));
    QVERIFY(click(control<PushButton>(form, "cmdSBEdOK")));
    QCOMPARE(currentPage(form), int(Page::Progress));
    QCOMPARE(control<Label>(form, "lblStat")->caption(),
             u"Beim Kopiervorgang sind Fehler aufgetreten."_s);
    auto *logLine = control<Label>(form, "lblProtokoll");
    QVERIFY(logLine->isVisible());
    QCOMPARE(logLine->caption(), u"Protokoll: "_s + station.logFile());
    QVERIFY(!QFileInfo::exists(station.configFile()));
    TestModule::handler().clearRequests();
    form->close();
    letClosedFormGo();
    QVERIFY(!openForm());
    QVERIFY(TestModule::handler().requests().isEmpty());
    const QStringList log = QString::fromUtf8(readFile(station.logFile())).split(u'\n');
    const auto has = [&log](const QString &text) {
        return std::any_of(log.begin(), log.end(),
                           [&text](const QString &line) { return line.contains(text); });
    };
    QVERIFY(has(u"InstAssist ~zeigeform /log="_s));
    QVERIFY(has(u"Nicht kopiert: '"_s + station.root() +
                u"/Firma/Kontora/Daten/Verloren.fdb': No such file or directory"_s));
    QVERIFY(has(u"Ein Fehler ist aufgetreten! | Beim Kopiervorgang sind Fehler aufgetreten."_s));
    QVERIFY(has(u"Der Einrichtungsassistent wurde beendet."_s));

    form = setUpAgain(station);
    QVERIFY(form);
    QCOMPARE(messageIds(TestModule::handler().requests()),
             QStringList{u"smallbusiness.vorhanden"_s});
    QCOMPARE(currentPage(form), int(Page::SmallBusiness));
    QVERIFY(!station.storedDataDir().isValid());
}

void tst_MultiUser::leavingUnfinishedSetUp_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("yes");
    for (const QString &way : {u"close box"_s, u"back arrow"_s, u"Abbrechen"_s, u"Escape"_s}) {
        QTest::addRow("%s, Nein", qPrintable(way)) << way << false;
        QTest::addRow("%s, Ja", qPrintable(way)) << way << true;
    }
}

// From page 7 of a new Small-Business environment the close box and the back arrow ask; after
// the back arrow, Abbrechen and Escape of page 0 ask again. Nein changes nothing; Ja leaves, and
// the log says what is left.
void tst_MultiUser::leavingUnfinishedSetUp()
{
    QFETCH(QString, way);
    QFETCH(bool, yes);
    FormFirstWorkstation station;
    QPointer<frmMDI> form = station.start();
    const QString dataDir = leaveOnConfigFilePage(station, form);
    Platform::DialogHandler &dialogs = TestModule::handler();
    const bool fromFirstPage = way == u"Abbrechen"_s || way == u"Escape"_s;
    if (fromFirstPage) {
        dialogs.setAutomaticAnswer(kUnfinished, Platform::Answer::Yes);
        QVERIFY(click(control<PushButton>(form, "cmdGoBack")));
        QCOMPARE(currentPage(form), int(Page::EditionChoice));
    }
    const int page = currentPage(form);
    dialogs.setAutomaticAnswer(kUnfinished, yes ? Platform::Answer::Yes : Platform::Answer::No);
    dialogs.clearRequests();

    if (way == u"close box"_s)
        form->close();
    else if (way == u"back arrow"_s)
        QVERIFY(click(control<PushButton>(form, "cmdGoBack")));
    else if (way == u"Abbrechen"_s)
        QVERIFY(click(control<PushButton>(form, "cmdExit", 0)));
    else
        QTest::keyClick(form, Qt::Key_Escape);
    letClosedFormGo();

    const QList<Request> &requests = dialogs.requests();
    QCOMPARE(messageIds(requests), QStringList{kUnfinished});
    QCOMPARE(requests[0].title, u"Einrichtung nicht abgeschlossen"_s);
    // Yes and No, No the default, a question brought to the foreground.
    QCOMPARE(requests[0].style, 4 + 32 + 256 + 65536);
    QVERIFY(requests[0].text.contains(u"  > '"_s + station.root() + u"/Firma/Kontora/'"_s));
    QVERIFY(requests[0].text.contains(u"  > '"_s + station.configFile() + u"'"_s));
    QVERIFY(requests[0].text.contains(u"\"Ich möchte einen weiteren Arbeitsplatz einrichten\""_s));
    QVERIFY(requests[0].text.endsWith(way == u"back arrow"_s
                                          ? u"zur ersten Seite zurückkehren?"_s
                                          : u"Einrichtungsassistenten trotzdem beenden?"_s));
    QVERIFY(!station.storedDataDir().isValid());
    QVERIFY(QFileInfo(station.configFile()).isFile());

    const bool ends = yes && way != u"back arrow"_s;
    QCOMPARE(form.isNull(), ends);
    if (!form.isNull())
        QCOMPARE(currentPage(form), yes ? int(Page::EditionChoice) : page);
    const QString log = QString::fromUtf8(readFile(station.logFile()));
    QCOMPARE(log.contains(u"Meldung [einrichtung.unvollstaendig] Einrichtung nicht abgeschlossen: "
                          u"Die Einrichtung ist noch nicht abgeschlossen."_s),
             true);
    QCOMPARE(log.contains(u"Einrichtung nicht abgeschlossen: Das gemeinsame Datenverzeichnis '"_s +
                          dataDir + u"' enthält die Basisdaten"_s),
             yes || fromFirstPage);
    QCOMPARE(log.contains(u"Der Einrichtungsassistent wurde beendet."_s), ends);
    // So that the form left open closes at the end of the case.
    dialogs.setAutomaticAnswer(kUnfinished, Platform::Answer::Yes);
}

// A set-up left on page 7 is finished by the further-workstation road on the same machine; a new
// set-up over its directory is refused, with the hint that says so after the message.
void tst_MultiUser::unfinishedSetUpIsFinishedByAFurtherWorkstation()
{
    FormFirstWorkstation station;
    frmMDI *form = station.start();
    const QString dataDir = leaveOnConfigFilePage(station, form);
    form->close();
    letClosedFormGo();
    QVERIFY(!openForm());

    form = setUpAgain(station);
    QVERIFY(form);
    const QList<Request> refusal = TestModule::handler().requests();
    QCOMPARE(messageIds(refusal), QStringList{u"smallbusiness.vorhanden"_s});
    // Named as the installation found on the chosen path.
    const QString specified = u"Das gemeinsame Datenverzeichnis existiert bereits.\r\r  > '"_s +
                              station.root() + u"/Firma/Kontora"_s +
                              u"'\r\rSie können Kontora nicht noch einmal über eine existierende "
                              u"Instanz einrichten.\r\rSollten Sie eine Neuinstallation "
                              u"wünschen (Achtung: Alle bereits in Kontora gespeicherten Kontakte "
                              u"und Daten gehen hierbei verloren!), löschen Sie zunächst das "
                              u"existierende Datenverzeichnis und starten den Vorgang erneut."_s;
    QVERIFY(refusal[0].text.startsWith(specified + u"\r\rHinweis: "_s));
    QVERIFY(refusal[0].text.endsWith(u"\"Ich möchte einen weiteren Arbeitsplatz einrichten\" und "
                                     u"bestätigen Sie mit \"OK\"."_s));

    QVERIFY(click(control<PushButton>(form, "cmdGoBack")));
    QVERIFY(click(control<HoverLink>(form, "lnkEdition", 1)));
    QVERIFY(click(control<HoverLink>(form, "lnkMakeClient")));
    TestModule::handler().clearRequests();
    QVERIFY(click(control<PushButton>(form, "cmdNetzEdOK")));
    QCOMPARE(messageIds(TestModule::handler().requests()), QStringList());
    verifyCompleteAndStart(station, form, dataDir);
}

QTEST_MAIN(tst_MultiUser)
#include "tst_multiuser.moc"
