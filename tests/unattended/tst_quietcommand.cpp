// The command line of the set-up without a window: which words start it, which are refused, and
// that a command line without the quiet word still opens the wizard as it always did.

#include "unattended/quietcommand.h"

#include <QTest>

using Mode = QuietCommand::Mode;

// Registering Mode as a metatype lets QTest::addColumn<Mode> and QFETCH carry it through the data
// table below.
Q_DECLARE_METATYPE(Mode)

class tst_QuietCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parse_data();
    void parse();
    void usageNamesTheBadWord();
};

// Each row gives one command line and the value of every field that parseQuietCommand is expected
// to set, so a row also fails when an unrelated flag is set.
void tst_QuietCommand::parse_data()
{
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<bool>("personal");
    QTest::addColumn<bool>("testEnvironment");
    QTest::addColumn<QString>("logPath");
    QTest::addColumn<QString>("badWord");

    // An empty QString stands for a log path or bad word that the command line leaves unset.
    const QString none;
    QTest::newRow("switch alone") << "~zeigeform" << Mode::Form << false << false << none << none;
    QTest::newRow("administration path") << "~zeigeform C:\\Kontora\\KontoraAdmin.exe" << Mode::Form
                                         << false << false << none << none;
    // Without the quiet word the other words are ignored, as anything after the switch was; the
    // wizard's log goes where "/log=" says.
    QTest::newRow("personal without quiet") << "~zeigeform /personal /log=x.log /unbekannt"
                                            << Mode::Form << false << false << "x.log" << none;
    QTest::newRow("quiet") << "~zeigeform /quiet" << Mode::Quiet << false << false << none << none;
    // The switch and the quiet word match in any letter case, and a dash may stand where a slash
    // does.
    QTest::newRow("silent, any case, dash")
        << "~ZEIGEFORM -SILENT" << Mode::Quiet << false << false << none << none;
    QTest::newRow("quiet glued to the switch")
        << "~zeigeform/quiet" << Mode::Quiet << false << false << none << none;
    QTest::newRow("log with quotes and blanks")
        << "~zeigeform /quiet /log=\"C:\\Protokolle\\Büro 3\\ws 12.log\"" << Mode::Quiet << false
        << false << "C:\\Protokolle\\Büro 3\\ws 12.log" << none;
    QTest::newRow("log keeps its letter case")
        << "~zeigeform /LOG=/var/Log/A.log /quiet" << Mode::Quiet << false << false
        << "/var/Log/A.log" << none;
    // Tabs and runs of blanks separate words like a single blank, and the trailing blank adds no
    // empty word.
    QTest::newRow("tabs and repeated blanks")
        << "~zeigeform \t /quiet   /personal " << Mode::Quiet << true << false << none << none;
    QTest::newRow("personal with test environment") << "~zeigeform /silent /personal /testumgebung"
                                                    << Mode::Quiet << true << true << none << none;
    QTest::newRow("help") << "~zeigeform /?" << Mode::Usage << false << false << none << none;
    // Usage is chosen even when the quiet word comes before "/?".
    QTest::newRow("help wins over quiet")
        << "~zeigeform /quiet /?" << Mode::Usage << false << false << none << none;
    QTest::newRow("unknown word") << "~zeigeform /quiet /qn" << Mode::Bad << false << false << none
                                  << "/qn";
    // Only the first word that is not understood, "a", is named; "b" is not reported.
    QTest::newRow("first unknown word named")
        << "~zeigeform /quiet a b" << Mode::Bad << false << false << none << "a";
    QTest::newRow("log without a path")
        << "~zeigeform /quiet /log=" << Mode::Bad << false << false << none << "/log=";
    QTest::newRow("log as a word of its own")
        << "~zeigeform /quiet /log x.log" << Mode::Bad << false << false << none << "/log";
    // The test-environment flag is still recorded although the line is refused for lacking
    // "/personal".
    QTest::newRow("test environment without personal")
        << "~zeigeform /quiet /testumgebung" << Mode::Bad << false << true << none
        << "/testumgebung";
    // Letters glued to the switch become the bad word, unlike "/quiet" glued to it in an earlier
    // row.
    QTest::newRow("letters glued to the switch")
        << "~zeigeformXY /quiet" << Mode::Bad << false << false << none << "XY";
}

void tst_QuietCommand::parse()
{
    QFETCH(QString, commandLine);
    QFETCH(Mode, mode);
    QFETCH(bool, personal);
    QFETCH(bool, testEnvironment);
    QFETCH(QString, logPath);
    QFETCH(QString, badWord);

    // All five fields are compared for Usage and Bad rows too, where logPath and badWord are
    // pinned as well.
    const QuietCommand command = parseQuietCommand(commandLine);
    QCOMPARE(command.mode, mode);
    QCOMPARE(command.personal, personal);
    QCOMPARE(command.testEnvironment, testEnvironment);
    QCOMPARE(command.logPath, logPath);
    QCOMPARE(command.badWord, badWord);
}

void tst_QuietCommand::usageNamesTheBadWord()
{
    // The usage text opens with the offending word followed by two carriage returns before the
    // rest.
    QVERIFY(quietUsage(QStringLiteral("/qn"))
                .startsWith(QStringLiteral("Unbekannte oder unpassende Angabe: /qn\r\r")));
    // With no bad word the text must still name each accepted word; QVERIFY2 reports the one that
    // is missing.
    const QString usage = quietUsage({});
    for (const char *word : {"/quiet", "/silent", "/log=", "/personal", "/testumgebung", "/?"})
        QVERIFY2(usage.contains(QLatin1String(word)), word);
}

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, so the parser is tested without any
// window.
QTEST_GUILESS_MAIN(tst_QuietCommand)
#include "tst_quietcommand.moc"
