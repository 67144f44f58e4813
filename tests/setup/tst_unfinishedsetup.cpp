// When a set-up is unfinished, what the question before leaving says and what the log keeps,
// and the hint after the refusal of an existing shared data directory: real folders, real
// configuration files, the road of a new Small-Business environment, without a window.

#include "basedatainstallation.h"
#include "platform/pathcase.h"
#include "platform/registry.h"
#include "readfile.h"
#include "setup/smallbusinesssetup.h"
#include "setup/unfinishedsetup.h"
#include "setup/zeigeabschluss.h"
#include "startup/global.h"
#include "testmodule.h"
#include "unattended/quietview.h"
#include "unattended/runlog.h"

#include <QTest>

using namespace Qt::StringLiterals;
using Platform::Answer;

Q_DECLARE_METATYPE(Leaving)

namespace {

const QString kQuestion = u"einrichtung.unvollstaendig"_s;

// A workstation whose run filled the shared data directory: its base data complete, and
// KTClient.cfg in the product directory as given.
class Station : public BaseDataInstallation
{
public:
    Station()
    {
        write(sharedDir() + kMarker, "fields");
        resetGlobal();
        global().productDir = productDir();
        global().registry = std::make_unique<Registry>(storeFile());
    }
    ~Station() { resetGlobal(); }

    // KTClient.cfg naming dataDir; "damaged" for a file that cannot be read, empty for none.
    // False when it was not written.
    [[nodiscard]] bool writeConfigFileFor(const QString &dataDir) const
    {
        if (dataDir == u"damaged"_s)
            write(configFile(), "KTClient");
        else if (!dataDir.isEmpty())
            return writeConfigFile(configFile(), {Edition::SmallBusiness, dataDir, {}, {}, {}});
        return true;
    }
};

} // namespace

class tst_UnfinishedSetup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decision_data();
    void decision();
    void question_data();
    void question();
    void roadUntilCompletion();
    void hint_data();
    void hint();
};

void tst_UnfinishedSetup::decision_data()
{
    QTest::addColumn<QString>("named"); // the data directory of KTClient.cfg, below the root
    QTest::addColumn<bool>("leadsThere");
    QTest::newRow("no configuration file") << QString() << false;
    QTest::newRow("the directory") << u"/Netz/Kontora/"_s << true;
    QTest::newRow("the directory without a separator") << u"/Netz/Kontora"_s << true;
#ifndef Q_OS_WIN
    // A link to a folder; Windows' QFile::link makes a shortcut file instead.
    QTest::newRow("through a link") << u"/Verweis/Kontora/"_s << true;
#endif
    QTest::newRow("another directory") << u"/Netz/Alt/Kontora/"_s << false;
    QTest::newRow("a folder inside it") << u"/Netz/Kontora/Daten/"_s << false;
    QTest::newRow("damaged file") << u"damaged"_s << false;
}

// Unfinished from the filled directory on; whether KTClient.cfg finishes it depends on the
// folder it names, however written.
void tst_UnfinishedSetup::decision()
{
    QFETCH(QString, named);
    QFETCH(bool, leadsThere);
    Station station;
    QVERIFY(QFile::link(station.root() + u"/Netz"_s, station.root() + u"/Verweis"_s));
    QVERIFY(station.writeConfigFileFor(
        named.isEmpty() || named == u"damaged"_s ? named : station.root() + named));
    QVERIFY(!unfinishedSetup(global()));

    global().unfinishedDataDir = station.sharedDir();
    const std::optional<UnfinishedSetup> setup = unfinishedSetup(global());
    QVERIFY(setup);
    QCOMPARE(setup->dataDir, station.sharedDir());
    QCOMPARE(setup->configFile, station.configFile());
    QCOMPARE(setup->configFileLeadsThere, leadsThere);
}

void tst_UnfinishedSetup::question_data()
{
    QTest::addColumn<Leaving>("leaving");
    QTest::addColumn<bool>("configFile");
    QTest::addColumn<Answer>("answer");
    QTest::newRow("close, Nein") << Leaving::Assistant << true << Answer::No;
    QTest::newRow("close, Ja") << Leaving::Assistant << true << Answer::Yes;
    QTest::newRow("back, Ja") << Leaving::FirstPage << true << Answer::Yes;
    QTest::newRow("close without a configuration file, Ja")
        << Leaving::Assistant << false << Answer::Yes;
}

// The question says what has been set up and how to finish it; Ja leaves with a log line that
// says what is left, Nein stays and writes no such line.
void tst_UnfinishedSetup::question()
{
    QFETCH(Leaving, leaving);
    QFETCH(bool, configFile);
    QFETCH(Answer, answer);
    const TestModule dialogs;
    Station station;
    if (configFile)
        QVERIFY(station.writeConfigFileFor(station.sharedDir()));
    const QString logFile = station.root() + u"/InstAssist.log"_s;
    RunLog log(false);
    QVERIFY(log.open(logFile));
    QuietView view(log);
    dialogs.handler().setAutomaticAnswer(kQuestion, answer);

    // Nothing unfinished: no question.
    QVERIFY(mayLeave(view, global(), leaving));
    QVERIFY(dialogs.requests().isEmpty());

    global().unfinishedDataDir = station.sharedDir();
    QCOMPARE(mayLeave(view, global(), leaving), answer == Answer::Yes);
    QCOMPARE(dialogs.requests().size(), 1);
    const Platform::Request &request = dialogs.requests().constFirst();
    QCOMPARE(request.id, kQuestion);
    QCOMPARE(request.style, 4 + 32 + 256 + 65536);
    const QString text = request.text;
    QVERIFY(text.startsWith(u"Die Einrichtung ist noch nicht abgeschlossen.\r\r"
                            u"Das gemeinsame Datenverzeichnis enthält die Basisdaten:\r\r  > '"_s +
                            station.sharedDir() + u"'\r\r"_s));
    QCOMPARE(text.contains(u"liegt im Installationsverzeichnis:\r\r  > '"_s + station.configFile()),
             configFile);
    QCOMPARE(text.contains(u"fehlt im Installationsverzeichnis:\r\r  > '"_s + station.configFile()),
             !configFile);
    QCOMPARE(text.contains(u"\"Ich möchte einen weiteren Arbeitsplatz einrichten\" und bestätigen "
                           u"Sie mit \"OK\"."_s),
             configFile);
    QVERIFY(text.endsWith(leaving == Leaving::Assistant
                              ? u"\r\rMöchten Sie den Einrichtungsassistenten trotzdem beenden?"_s
                              : u"\r\rMöchten Sie trotzdem zur ersten Seite zurückkehren?"_s));

    const QString written = QString::fromUtf8(readFile(logFile));
    QCOMPARE(
        written.contains(u"Einrichtung nicht abgeschlossen: Das gemeinsame Datenverzeichnis '"_s +
                         station.sharedDir() +
                         u"' enthält die Basisdaten, KTPfad dieses Arbeitsplatzes führt noch "
                         u"nicht dorthin. '"_s +
                         station.configFile() +
                         (configFile ? u"' verweist darauf; ein weiterer Arbeitsplatz mit "
                                       u"dieser Datei schließt die Einrichtung ab."_s
                                     : u"' fehlt oder verweist nicht darauf."_s)),
        answer == Answer::Yes);
}

// The road of a new environment leaves the set-up unfinished once the base data are copied, with
// KTClient.cfg in the product directory; the completion finishes it. A failed copy leaves a
// failure, not an unfinished set-up.
void tst_UnfinishedSetup::roadUntilCompletion()
{
    const TestModule dialogs;
    Station station;
    RunLog log(false);
    QVERIFY(log.open(station.root() + u"/InstAssist.log"_s));
    QuietView view(log);
    const QString chosen = station.root() + u"/Firma/Kontora/"_s;
    QVERIFY(SmallBusinessSetup(view, global()).setUp(chosen));
    const std::optional<UnfinishedSetup> setup = unfinishedSetup(global());
    QVERIFY(setup);
    // As the copy left it: on Windows in upper case.
    QCOMPARE(setup->dataDir, Platform::foldPathCase(chosen));
    QVERIFY(QFileInfo(setup->configFile).isFile());

    ZeigeAbschluss(view, global());
    QVERIFY(!unfinishedSetup(global()));
    QVERIFY(mayLeave(view, global(), Leaving::Assistant));
    QVERIFY(dialogs.requests().isEmpty());

#ifndef Q_OS_WIN
    // A base-data file that cannot be read: a link to nothing (Windows' QFile::link makes a
    // shortcut file, which copies).
    QVERIFY(QFile::link(u"gibt es nicht"_s, station.konfig() + u"/Daten/Verloren.fdb"_s));
    QVERIFY(!SmallBusinessSetup(view, global()).setUp(station.root() + u"/Zweite/Kontora/"_s));
    QVERIFY(view.copyFailed());
    QVERIFY(!unfinishedSetup(global()));
#endif
}

void tst_UnfinishedSetup::hint_data()
{
    QTest::addColumn<bool>("complete"); // the marker of complete base data is there
    QTest::addColumn<QString>("named"); // the data directory of KTClient.cfg, below the root
    QTest::addColumn<bool>("hint");
    QTest::newRow("complete, named") << true << u"/Netz/Kontora/"_s << true;
    QTest::newRow("incomplete, named") << false << u"/Netz/Kontora/"_s << false;
    QTest::newRow("complete, another directory named") << true << u"/Netz/Alt/"_s << false;
    QTest::newRow("complete, no configuration file") << true << QString() << false;
}

void tst_UnfinishedSetup::hint()
{
    QFETCH(bool, complete);
    QFETCH(QString, named);
    QFETCH(bool, hint);
    Station station;
    if (!complete)
        QVERIFY(QFile::remove(station.sharedDir() + kMarker));
    QVERIFY(station.writeConfigFileFor(named.isEmpty() ? named : station.root() + named));
    // As the refusal names it: the installation on the path, without a separator.
    const QString existing = station.root() + u"/Netz/Kontora"_s;
    const QString text = unfinishedSetupHint(global(), existing);
    QCOMPARE(!text.isEmpty(), hint);
    if (hint)
        QVERIFY(text.startsWith(u"\r\rHinweis: Dieses Datenverzeichnis enthält vollständige "
                                u"Basisdaten"_s));
}

QTEST_GUILESS_MAIN(tst_UnfinishedSetup)
#include "tst_unfinishedsetup.moc"
