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
#include "wizard/controls/pushbutton.h"
#include "wizard/controls/tabpage.h"
#include "workstation.h"

#include <QApplication>

#include <optional>

using namespace Qt::StringLiterals;
using Platform::Request;

namespace {

// The first workstation, whose assistant the tests start with the form.
class FormFirstWorkstation : public FirstWorkstation
{
public:
    frmMDI *start() const { return showAssistant(QStringLiteral("~zeigeform"), clientFolder()); }
};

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

QTEST_MAIN(tst_MultiUser)
#include "tst_multiuser.moc"
