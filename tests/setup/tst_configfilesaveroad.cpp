// The road of the save link of the configuration-file page without the window: the file written
// where the user chose, read back, reported, and the way on - back to the page that opened the
// configuration-file page, or the completion with a copy in the product directory. Real folders,
// the real registry store and a recording view in the form's place.

#include "basedatainstallation.h"
#include "configfilecontent.h"
#include "readfile.h"
#include "recordingview.h"
#include "setup/configfilesave.h"
#include "setup/schreibekonfigdatei.h"
#include "testmodule.h"

#include <QTemporaryDir>
#include <QTest>

using Platform::Request;

Q_DECLARE_METATYPE(Edition)

namespace {

const ConfigFileData kProfessional{Edition::Professional,
                                   {},
                                   QStringLiteral("SQLSRV\\KONTORA"),
                                   QStringLiteral("sa"),
                                   QStringLiteral("Geheim;1")};

// What page 7 holds for the station's shared data directory.
ConfigFileData pageInput(const BaseDataInstallation &station, ConfigFileData page = kProfessional)
{
    page.dataDir = station.sharedDir();
    return page;
}

// The message boxes among the requests, as "title: text".
QStringList messages(const QList<Request> &requests)
{
    QStringList shown;
    for (const Request &request : requests)
        shown.append(request.title + QStringLiteral(": ") + request.text);
    return shown;
}

QString savedMessage(const BaseDataInstallation &station)
{
    return QStringLiteral("Die Arbeitsplatz-Konfigurationsdatei wurde erfolgreich erstellt.: "
                          "Bitte kopieren Sie die soeben erstellte "
                          "Arbeitsplatzkonfigurationsdatei ('KTClient.cfg') in das "
                          "Installationsverzeichnis Ihrer Arbeitsstationen.\r\rDie erstellte "
                          "Arbeitsplatzkonfigurationsdatei muss auch bei allen weiteren Clients "
                          "in dessen Installationsverzeichnisse kopiert werden.\r\rZielpfad: '") +
           station.nativeProductDir() + u'\'';
}

} // namespace

class tst_ConfigFileSaveRoad : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void returnsToTheOpeningPage();
    void completesAtTheEnd_data();
    void completesAtTheEnd();
    void saveIntoTheProductDirectory();
    void saveFails_data();
    void saveFails();
    void copyIntoTheProductDirectoryFails();
    void writerAddsTheSeparator_data();
    void writerAddsTheSeparator();
};

// Opened from page 3: the file is saved and verified, page 3 shows again, and the copy in the
// product directory is gone; only the end of a set-up writes it anew.
void tst_ConfigFileSaveRoad::returnsToTheOpeningPage()
{
    TestModule module;
    BaseDataInstallation station;
    BaseDataInstallation::write(station.configFile(), "an older copy");
    QTemporaryDir target;
    const QString chosen = target.filePath(QStringLiteral("KTClient.cfg"));
    QVERIFY(module.start(station.programFolder()));
    RecordingView view;
    ConfigFileSave road(view, global());

    QCOMPARE(road.save(chosen, pageInput(station), Page::FurtherWorkstation),
             ConfigFileSave::Outcome::BackToPage);

    QCOMPARE(view.calls, QStringList{QStringLiteral("showPage 3")});
    QCOMPARE(PruefeKonfigDatei(chosen, pageInput(station), Settings::defaults().fileKey),
             ConfigFileStatus::Ok);
    QVERIFY(!QFile::exists(station.configFile()));
    QCOMPARE(station.storedDataDir(), QVariant());
    QCOMPARE(messages(module.requests()), QStringList{savedMessage(station)});
    QCOMPARE(module.requests().constFirst().style, Platform::MsgStyle::Information);
}

void tst_ConfigFileSaveRoad::completesAtTheEnd_data()
{
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<QString>("pageLogin");
    QTest::addColumn<QString>("login"); // as the file holds it

    QTest::newRow("Professional") << Edition::Professional << kProfessional.login
                                  << kProfessional.login;
    QTest::newRow("Small-Business") << Edition::SmallBusiness << QString() << QStringLiteral("~.~");
    // The hidden login field may hold the stored login of an earlier visit of the Professional
    // side; the file holds no login all the same, and the read-back expects none.
    QTest::newRow("Small-Business with text in the hidden login field")
        << Edition::SmallBusiness << QStringLiteral("sa") << QStringLiteral("~.~");
}

// At the end of a new multi-user environment the save completes the set-up and leaves the same
// file in the product directory.
void tst_ConfigFileSaveRoad::completesAtTheEnd()
{
    QFETCH(Edition, edition);
    QFETCH(QString, pageLogin);
    QFETCH(QString, login);
    TestModule module;
    BaseDataInstallation station;
    QTemporaryDir target;
    const QString chosen = target.filePath(QStringLiteral("Sicherung.cfg"));
    QVERIFY(module.start(station.programFolder()));
    RecordingView view;
    ConfigFileSave road(view, global());
    ConfigFileData page = pageInput(station);
    page.edition = edition;
    page.login = pageLogin;
    if (edition == Edition::SmallBusiness)
        page.server = page.password = QString();

    QCOMPARE(road.save(chosen, page, std::nullopt), ConfigFileSave::Outcome::Completed);

    QCOMPARE(view.calls, QStringList{QStringLiteral("showCompletion")});
    QCOMPARE(station.storedDataDir(), QVariant(station.sharedDir()));
    QCOMPARE(readFile(station.configFile()), readFile(chosen));
    QCOMPARE(configFileValues(chosen)->login, login);
    QCOMPARE(messages(module.requests()), QStringList{savedMessage(station)});
}

// Saving into the product directory itself: the old copy is deleted before the new one is
// written there, and the end finds it in place.
void tst_ConfigFileSaveRoad::saveIntoTheProductDirectory()
{
    TestModule module;
    BaseDataInstallation station;
    BaseDataInstallation::write(station.configFile(), "an older copy");
    QVERIFY(module.start(station.programFolder()));
    RecordingView view;
    ConfigFileSave road(view, global());

    QCOMPARE(road.save(station.configFile(), pageInput(station), std::nullopt),
             ConfigFileSave::Outcome::Completed);

    QCOMPARE(view.calls, QStringList{QStringLiteral("showCompletion")});
    QCOMPARE(
        PruefeKonfigDatei(station.configFile(), pageInput(station), Settings::defaults().fileKey),
        ConfigFileStatus::Ok);
    QCOMPARE(module.requests().size(), 1);
}

void tst_ConfigFileSaveRoad::saveFails_data()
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

// The save fails: its message, nothing shown on the window, the page stays for another try.
void tst_ConfigFileSaveRoad::saveFails()
{
    QFETCH(QString, target);
    QFETCH(QString, server);
    QFETCH(bool, failingKey);
    QFETCH(QString, message);
    QFETCH(bool, fileLeft);
    TestModule module;
    BaseDataInstallation station;
    BaseDataInstallation::write(station.configFile(), "an older copy");
    QTemporaryDir folder;
    const QString chosen = folder.filePath(target);
    QVERIFY(module.start(station.programFolder()));
    if (failingKey)
        global().settings.fileKey = {78, {100, 4, 35, 61, 77, 93, 50, 92, 55}};
    RecordingView view;
    ConfigFileSave road(view, global());
    ConfigFileData page = pageInput(station);
    page.server = server;

    QCOMPARE(road.save(chosen, page, std::nullopt), ConfigFileSave::Outcome::Failed);

    QCOMPARE(messages(module.requests()), QStringList{message});
    QCOMPARE(module.requests().constLast().style, Platform::MsgStyle::Exclamation);
    QCOMPARE(view.calls, QStringList());
    QCOMPARE(QFile::exists(chosen), fileLeft);
    // An old copy must not stay behind when the save fails.
    QVERIFY(!QFile::exists(station.configFile()));
    QCOMPARE(station.storedDataDir(), QVariant());
}

// The copy cannot be written into the product directory (here a folder has the file's name):
// the completion offers only the close button, and the user is reminded to copy the file.
void tst_ConfigFileSaveRoad::copyIntoTheProductDirectoryFails()
{
    TestModule module;
    BaseDataInstallation station;
    QVERIFY(QDir().mkpath(station.configFile()));
    QTemporaryDir target;
    QVERIFY(module.start(station.programFolder()));
    RecordingView view;
    ConfigFileSave road(view, global());

    QCOMPARE(road.save(target.filePath(QStringLiteral("KTClient.cfg")), pageInput(station),
                       std::nullopt),
             ConfigFileSave::Outcome::Completed);

    QCOMPARE(view.calls, QStringList({QStringLiteral("showCompletion"),
                                      QStringLiteral("showCloseInsteadOfStart")}));
    QCOMPARE(station.storedDataDir(), QVariant(station.sharedDir()));
    QCOMPARE(messages(module.requests()),
             QStringList({savedMessage(station),
                          QStringLiteral(
                              "Wichtige Information zur erzeugten "
                              "Arbeitsplatzkonfigurationsdatei ('KTClient.cfg').: Vergessen Sie "
                              "nicht, die soeben erzeugte Arbeitsplatzkonfigurationsdatei in das "
                              "Installationsverzeichnis Ihres Kontora-Clients zu kopieren.")}));
    QCOMPARE(module.requests().constLast().style, Platform::MsgStyle::Information);
}

void tst_ConfigFileSaveRoad::writerAddsTheSeparator_data()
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

// The page's directory becomes the module's data directory, with a final separator, and the
// file holds it so.
void tst_ConfigFileSaveRoad::writerAddsTheSeparator()
{
    QFETCH(QString, caption);
    QFETCH(QString, dataDir);
    TestModule module;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("KTClient.cfg"));
    Global &state = global();
    QVERIFY(SchreibeKonfigDatei(path, {Edition::SmallBusiness, caption, {}, {}, {}}, state));
    QCOMPARE(state.dataDir, dataDir);
    QCOMPARE(configFileValues(path)->dataDir, dataDir);
}

QTEST_GUILESS_MAIN(tst_ConfigFileSaveRoad)
#include "tst_configfilesaveroad.moc"
