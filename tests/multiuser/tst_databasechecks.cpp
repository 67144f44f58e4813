// The database checks through the form: what the test links, the pointer and the wizard show
// while a check runs and after each outcome, with PostgreSQL in the SQL Server's place and a
// silent server that lets the 5-second timeout run out.

#include "app/assistantmain.h"
#include "closerefusal.h"
#include "formcontrol.h"
#include "formteardown.h"
#include "platform/dialoghandler.h"
#include "productinstallation.h"
#include "setup/databasechecks.h"
#include "sqlserverstandins.h"
#include "startup/global.h"
#include "testpostgres.h"
#include "wizard/controls/hoverlink.h"
#include "wizard/frmmdi.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The caption of both lnkSQLServerTest links at rest; kBusyCaption replaces it while a check runs.
const QString kTestCaption = u"Verbindungsdaten jetzt überprüfen"_s;
const QString kBusyCaption = u"Prüfe, Moment bitte..."_s;

// What the window showed on a turn of its event loop while the check ran.
struct BusyLook
{
    QStringList captions;
    // Starts true and is AND-ed over both links, so one disabled link makes it false.
    bool linksEnabled = true;
    bool hourglass = false;
    bool closeRefused = false;
    QString refusalNote;
};

} // namespace

class tst_DatabaseChecks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void initTestCase();
    void cleanup();
    void connectionTest_data();
    void connectionTest();

private:
    // A fresh FormCase for each test function, made in init and dropped in cleanup before checking
    // that no window is left; its requests() are the messages the check showed.
    std::optional<FormCase> m_module;
};

void tst_DatabaseChecks::initTestCase()
{
    QVERIFY2(TestPostgres::available(), TestPostgres::kMissing);
    // The whole class needs the PostgreSQL server; without it initTestCase fails with kMissing.
    TestPostgres::pointAt(TestPostgres::port());
}

void tst_DatabaseChecks::init()
{
    m_module.emplace();
}

void tst_DatabaseChecks::cleanup()
{
    m_module.reset();
    QVERIFY(noWindowOpen());
    // Konfig goes back to the current format 206 so the next row starts from a sound database.
    QVERIFY(TestPostgres::setKonfig(u"integer"_s, {u"206"_s}));
}

void tst_DatabaseChecks::connectionTest_data()
{
    QTest::addColumn<QString>("driver"); // empty: the PostgreSQL stand-in
    QTest::addColumn<QString>("build");  // the row of konfig
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("passed");
    QTest::addColumn<QString>("messageId"); // empty: none

    QTest::newRow("current") << QString() << u"206"_s << TestPostgres::password() << true
                             << QString();
    QTest::newRow("old format") << QString() << u"150"_s << TestPostgres::password() << false
                                << u"sql.altesformat"_s;
    QTest::newRow("wrong password")
        << QString() << u"206"_s << u"falsch"_s << false << u"sql.nichtgefunden"_s;
    // FreeTDS pointed at SilentServer's port gets no answer, so the check runs into its timeout
    // and reports the server as not found.
    QTest::newRow("silent server")
        << u"FreeTDS"_s << u"206"_s << u"x"_s << false << u"sql.nichtgefunden"_s;
}

void tst_DatabaseChecks::connectionTest()
{
    QFETCH(QString, driver);
    QFETCH(QString, build);
    QFETCH(QString, password);
    QFETCH(bool, passed);
    QFETCH(QString, messageId);
    QVERIFY(TestPostgres::setKonfig(u"integer"_s, {build}));
    SilentServer silent;
    ProductInstallation installation;
    frmMDI *form = showAssistant(u"~zeigeform"_s, installation.programFolder());
    QVERIFY(form);
    global().settings.sqlServerDriver = driver.isEmpty() ? TestPostgres::driver() : driver;
    // Lowering the case here lets the comparison after the check see whether the check left the
    // name in upper case; the silent server's address has no letters.
    QString server = driver.isEmpty() ? TestPostgres::server().toLower()
                                      : u"127.0.0.1,"_s + QString::number(silent.port());
    const QString login = driver.isEmpty() ? TestPostgres::login() : u"sa"_s;
    form->showPage(Page::Professional);

    BusyLook busy;
    QTimer watch;
    // With interval 0 the timer fires on each turn of the event loop the check runs. Only the
    // first busy turn is recorded, since captions then stop being empty; the close attempt there
    // tests the refusal while busy.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!isBusy(form) || !busy.captions.isEmpty())
            return;
        for (int i = 0; i < 2; ++i) {
            busy.captions.append(control<HoverLink>(form, "lnkSQLServerTest", i)->caption());
            busy.linksEnabled =
                busy.linksEnabled && control<HoverLink>(form, "lnkSQLServerTest", i)->isEnabled();
        }
        const QCursor *pointer = QGuiApplication::overrideCursor();
        busy.hourglass = pointer && pointer->shape() == Qt::WaitCursor;
        busy.closeRefused = !form->close() && form->isVisible();
        busy.refusalNote = closeRefusalNote(*form);
    });
    watch.start(0);

    // The check returns only when done; the timer fires inside it while it turns the event loop.
    QCOMPARE(PruefeSQLVerbindung(*form, global(), server, login, password, password), passed);
    watch.stop();

    // Only the silent server is checked for its busy look, since local checks may end before the
    // timer sees the form busy.
    if (!driver.isEmpty()) {
        // The 5 seconds of the timeout leave the window many turns of its event loop.
        QCOMPARE(busy.captions, QStringList({kBusyCaption, kBusyCaption}));
        QVERIFY(!busy.linksEnabled);
        QVERIFY(busy.hourglass);
        QVERIFY(busy.closeRefused);
        QCOMPARE(busy.refusalNote, QStringLiteral("Bitte warten: Die Datenbank wird geprüft. "
                                                  "Danach lässt sich der Assistent schließen."));
    }
    // After every outcome the note is gone, the captions and links are back, no override cursor
    // remains and the form is no longer busy.
    QVERIFY(closeRefusalNote(*form).isEmpty());
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(control<HoverLink>(form, "lnkSQLServerTest", i)->caption(), kTestCaption);
        QVERIFY(control<HoverLink>(form, "lnkSQLServerTest", i)->isEnabled());
    }
    QVERIFY(!QGuiApplication::overrideCursor());
    QVERIFY(!isBusy(form));
    // A message is expected exactly for the failing rows, and the last one shown must be the
    // expected one.
    QCOMPARE(m_module->requests().isEmpty(), messageId.isEmpty());
    if (!messageId.isEmpty())
        QCOMPARE(m_module->requests().constLast().id, messageId);
    // The name is kept whenever the connection opened, which includes the old-format row, since it
    // has the right password.
    const bool opened = driver.isEmpty() && password == TestPostgres::password();
    QCOMPARE(global().SQLServerName, opened ? server : QString());
    QCOMPARE(server, server.toUpper());
    const bool old = messageId == u"sql.altesformat"_s;
    // Only the old format sends the wizard to page 0 and disables the second lnkEdition link; the
    // other outcomes stay on page 6.
    QCOMPARE(currentPage(form), old ? 0 : 6);
    QCOMPARE(control<HoverLink>(form, "lnkEdition", 1)->isEnabled(), !old);
}

QTEST_MAIN(tst_DatabaseChecks)
#include "tst_databasechecks.moc"
