// A further workstation through the form: KTClient.cfg of the first workstation in the product
// directory, OK on page 3, and what the form shows of the road's outcomes - a Jet file of the Jet
// writer read through MDBTools, PostgreSQL in the SQL Server's place - with the real registry
// store. The road's own decisions are tested without the window in tst_furtherworkstationroad.

#include "config/pruefekonfigdatei.h"
#include "formcontrol.h"
#include "formteardown.h"
#include "readfile.h"
#include "sharedjetdatabase.h"
#include "testpostgres.h"
#include "wizard/controls/pushbutton.h"
#include "workstation.h"

#include <QApplication>

#include <optional>

using Platform::Request;

namespace {

void clickOk(frmMDI *form)
{
    form->showPage(Page::FurtherWorkstation);
    QTest::mouseClick(control<PushButton>(form, "cmdNetzEdOK"), Qt::LeftButton);
}

// The workstation complete: the completion page, KTPfad stored as the data directory.
void verifyComplete(const Workstation &station, frmMDI *form, const QString &dataDir)
{
    QCOMPARE(currentPage(form), int(Page::Progress));
    QVERIFY(control<PushButton>(form, "cmdStartKontora")->isVisible());
    QCOMPARE(global().dataDir, dataDir);
    QCOMPARE(station.storedDataDir(), QVariant(dataDir));
}

} // namespace

class tst_FurtherWorkstation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void smallBusiness_data();
    void smallBusiness();
    void professional_data();
    void professional();
    void refusedFile_data();
    void refusedFile();

private:
    std::optional<FormCase> m_module;
};

void tst_FurtherWorkstation::initTestCase()
{
    QVERIFY2(TestPostgres::available(), TestPostgres::kMissing);
    TestPostgres::pointAt(TestPostgres::port());
}

void tst_FurtherWorkstation::init()
{
    m_module.emplace();
}

void tst_FurtherWorkstation::cleanup()
{
    m_module.reset();
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
    QVERIFY(TestPostgres::setKonfig(QStringLiteral("integer"), {QStringLiteral("206")}));
}

void tst_FurtherWorkstation::smallBusiness_data()
{
    QTest::addColumn<std::optional<qint32>>("build"); // nothing: no database
    QTest::addColumn<bool>("baseData");
    QTest::addColumn<QStringList>("messages");

    const QStringList none;
    QTest::newRow("current database and base data") << std::optional<qint32>(206) << true << none;
    QTest::newRow("base data missing: copied") << std::optional<qint32>(206) << false << none;
    // The check has told the user; the road adds nothing.
    QTest::newRow("old database") << std::optional<qint32>(150) << true
                                  << QStringList{QStringLiteral("jet.altesformat")};
}

void tst_FurtherWorkstation::smallBusiness()
{
    QFETCH(std::optional<qint32>, build);
    QFETCH(bool, baseData);
    QFETCH(QStringList, messages);
    Workstation station;
    const QString shared = station.sharedDir();
    if (build)
        QVERIFY(writeJet(shared, *build));
    if (baseData)
        Workstation::write(shared + kMarker, "fields");
    QVERIFY(writeConfigFile(station.configFile(), {Edition::SmallBusiness, shared, {}, {}, {}}));
    frmMDI *form = station.start();
    clickOk(form);

    QCOMPARE(messageIds(m_module->requests()), messages);
    QCOMPARE(chosenEdition(form), Edition::SmallBusiness);
    QCOMPARE(global().SQLLogin, QStringLiteral("~.~"));
    if (!messages.isEmpty()) {
        // An old format closes the multi-user set-up for this run.
        QCOMPARE(currentPage(form), int(Page::EditionChoice));
        QVERIFY(!control<HoverLink>(form, "lnkEdition", 1)->isEnabled());
        QCOMPARE(global().dataDir, shared);
        QCOMPARE(station.storedDataDir(), QVariant());
        return;
    }
    verifyComplete(station, form, shared);
    QCOMPARE(readFile(shared + kMarker), QByteArray("fields"));
    if (!baseData)
        QCOMPARE(readFile(shared + QStringLiteral("Kontora.ini")),
                 QByteArray("[Kontora]\r\nVersion=18\r\n"));
}

void tst_FurtherWorkstation::professional_data()
{
    QTest::addColumn<QString>("build");
    QTest::addColumn<bool>("rightPassword");
    QTest::addColumn<QString>("checkMessage"); // the connection test's own, if any
    QTest::addColumn<int>("page");             // where the wizard stands afterwards

    QTest::newRow("wrong password")
        << QStringLiteral("206") << false << QStringLiteral("sql.nichtgefunden")
        << int(Page::FurtherWorkstation);
    QTest::newRow("old format") << QStringLiteral("150") << true
                                << QStringLiteral("sql.altesformat") << int(Page::EditionChoice);
}

void tst_FurtherWorkstation::professional()
{
    QFETCH(QString, build);
    QFETCH(bool, rightPassword);
    QFETCH(QString, checkMessage);
    QFETCH(int, page);
    QVERIFY(TestPostgres::setKonfig(QStringLiteral("integer"), {build}));
    Workstation station;
    const QString shared = station.sharedDir();
    Workstation::write(shared + kMarker, "fields");
    // The password holds ";", "}", "=" and quotes, which the file and the connection keep.
    const QString password = rightPassword ? TestPostgres::password() : QStringLiteral("falsch");
    QVERIFY(writeConfigFile(
        station.configFile(),
        {Edition::Professional, shared, TestPostgres::server(), TestPostgres::login(), password}));
    frmMDI *form = station.start();
    global().settings.sqlServerDriver = TestPostgres::driver();
    clickOk(form);

    QCOMPARE(chosenEdition(form), Edition::Professional);
    QCOMPARE(currentPage(form), page);
    // Taken over from the file, whatever the server said.
    QCOMPARE(global().SQLServerName, TestPostgres::server());
    QCOMPARE(global().SQLLogin, TestPostgres::login());
    QCOMPARE(global().SQLKennwort, password);
    if (checkMessage.isEmpty()) {
        verifyComplete(station, form, shared);
        QVERIFY(m_module->requests().isEmpty());
        return;
    }
    QCOMPARE(messageIds(m_module->requests()),
             QStringList({checkMessage, QStringLiteral("arbeitsplatz.fehler")}));
    const Request &failure = m_module->requests().constLast();
    QCOMPARE(failure.title, kFailureTitle);
    QCOMPARE(failure.text, configFileStatusText(ConfigFileStatus::SqlServerRefused));
    QCOMPARE(failure.style, Platform::MsgStyle::Exclamation);
    QCOMPARE(station.storedDataDir(), QVariant());
}

void tst_FurtherWorkstation::refusedFile_data()
{
    QTest::addColumn<QByteArray>("file"); // "none": no file
    QTest::addColumn<QString>("message"); // "missing": the missing file's
    QTest::addColumn<bool>("takenOver");  // the file's values are in the module state

    const auto file = [](Edition edition, const QString &login) {
        const ConfigFileData daten{edition, QStringLiteral("/srv/netz/"), QStringLiteral("SRV"),
                                   login, QStringLiteral("pw")};
        return QByteArray(*KonfigInhalt(daten, Settings::defaults().fileKey, systemRandom) +
                          "\r\n");
    };
    QTest::newRow("no file") << QByteArray("none") << QStringLiteral("missing") << false;
    QTest::newRow("edition 2 with a login")
        << file(Edition::Professional, QStringLiteral("sa")).replace(3, 1, "2")
        << configFileStatusText(ConfigFileStatus::Invalid) << true;
}

// A file that names no database to check: the reader's message under the failure title, the
// page stays for another try, and nothing is stored in the registry.
void tst_FurtherWorkstation::refusedFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    QFETCH(bool, takenOver);
    Workstation station;
    if (file != "none")
        Workstation::write(station.configFile(), file);
    frmMDI *form = station.start();
    clickOk(form);

    if (message == QStringLiteral("missing"))
        message = configFileStatusText(ConfigFileStatus::Missing, station.productDir());
    QCOMPARE(messages(m_module->requests()), QStringList{kFailureTitle + u": " + message});
    QCOMPARE(m_module->requests().constFirst().style, Platform::MsgStyle::Exclamation);
    QCOMPARE(currentPage(form), int(Page::FurtherWorkstation));
    QCOMPARE(chosenEdition(form), Edition::Personal);
    QCOMPARE(station.storedDataDir(), QVariant());
    // Taken over all the same.
    QCOMPARE(global().dataDir, takenOver ? QStringLiteral("/srv/netz/") : QString());
    QCOMPARE(global().SQLKennwort, takenOver ? QStringLiteral("pw") : QString());
}

QTEST_MAIN(tst_FurtherWorkstation)
#include "tst_furtherworkstation.moc"
