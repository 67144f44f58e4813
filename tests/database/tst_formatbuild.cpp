// The format build as both database checks read it, and the message that refuses an old one.
#include "database/formatbuild.h"
#include "testmodule.h"

#include <QTest>

using namespace Qt::StringLiterals;

class tst_FormatBuild : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void buildFromText_data();
    void buildFromText();
    void oldFormats_data();
    void oldFormats();
    void oldFormatMessage();
};

// Blanks anywhere are skipped, and reading stops at the first character that cannot continue the
// number. D works like E for the exponent. Rounding is half to even, and a result outside 0..255,
// or text with no digits, gives 0.
void tst_FormatBuild::buildFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("build");
    QTest::newRow("whole") << u"206"_s << 206;
    QTest::newRow("highest") << u"255"_s << 255;
    QTest::newRow("too high") << u"256"_s << 0;
    QTest::newRow("negative") << u"-1"_s << 0;
    QTest::newRow("null") << QString() << 0;
    QTest::newRow("no digits") << u"abc"_s << 0;
    QTest::newRow("point only") << u"."_s << 0;
    // Worked: 100.5 lies halfway and 100 is even, so it stays 100, while 101.5 goes to 102.
    QTest::newRow("half down to even") << u"100.5"_s << 100;
    QTest::newRow("half up to even") << u"101.5"_s << 102;
    QTest::newRow("half of 205 to even") << u"205.5"_s << 206;
    QTest::newRow("below half") << u"99.49"_s << 99;
    QTest::newRow("above half") << u"99.51"_s << 100;
    QTest::newRow("half below zero") << u"-0.5"_s << 0;
    // The range is checked after rounding: 255.5 rounds to the even 256, which is out of range, so
    // the result is 0.
    QTest::newRow("half above highest") << u"255.5"_s << 0;
    QTest::newRow("leading part") << u"42abc"_s << 42;
    QTest::newRow("blanks anywhere") << u" 1 2\t3\n"_s << 123;
    QTest::newRow("plus sign") << u"+7"_s << 7;
    QTest::newRow("second sign ends") << u"7-3"_s << 7;
    QTest::newRow("exponent") << u"1e2"_s << 100;
    QTest::newRow("Basic's exponent") << u"1D2"_s << 100;
    QTest::newRow("negative exponent") << u"2500E-1"_s << 250;
    QTest::newRow("unfinished exponent") << u"2e"_s << 2;
    // The exponent overflows a double and gives 0 rather than a clamped 255.
    QTest::newRow("overflow") << u"1e400"_s << 0;
    QTest::newRow("second point ends") << u"1.2.3"_s << 1;
    QTest::newRow("comma ends") << u"1,9"_s << 1;
    QTest::newRow("trailing point") << u"5."_s << 5;
    // Digits other than ASCII ones count as none.
    QTest::newRow("other digits") << u"\u0661\u0662"_s << 0;
}

void tst_FormatBuild::buildFromText()
{
    QFETCH(QString, text);
    QFETCH(int, build);
    QCOMPARE(int(::buildFromText(text)), build);
}

// isOldFormat holds for builds 100 through 205 only, so a build that failed to read and came back
// as 0 is not old.
void tst_FormatBuild::oldFormats_data()
{
    QTest::addColumn<int>("build");
    QTest::addColumn<bool>("old");
    QTest::newRow("0") << 0 << false;
    QTest::newRow("99") << 99 << false;
    QTest::newRow("100") << 100 << true;
    QTest::newRow("205") << 205 << true;
    QTest::newRow("206") << 206 << false;
    QTest::newRow("255") << 255 << false;
}

void tst_FormatBuild::oldFormats()
{
    QFETCH(int, build);
    QFETCH(bool, old);
    QCOMPARE(isOldFormat(quint8(build)), old);
}

// One dialog request goes to the platform, which TestModule records, carrying the given id and
// title. The message's lines are separated by carriage returns alone.
void tst_FormatBuild::oldFormatMessage()
{
    TestModule dialogs;
    showOldFormatMessage(u"id"_s, u"Titel"_s);
    QCOMPARE(dialogs.requests().size(), 1);
    const Platform::Request &message = dialogs.requests().first();
    QCOMPARE(message.id, u"id"_s);
    QCOMPARE(message.title, u"Titel"_s);
    QCOMPARE(message.style, 48);
    QCOMPARE(message.text,
             u"Diese Kontora-Datenbank verwendet noch ein altes Format.\r"
             "Bitte starten Sie den Migrationsassistenten, um die Datenbank zu aktualisieren.\r\r"
             "Den Assistenten erhalten Sie gemeinsam mit Ihrer Freischaltung zum Update auf "
             "Kontora 18.\r\r"
             "* Falls Sie Kontora 18 zunächst nur testen möchten, installieren Sie bitte die "
             "Einzelplatzversion. Bei späterem\rKauf der Vollversion werden Ihre bisherigen "
             "Daten\rautomatisch migriert."_s);
}

QTEST_GUILESS_MAIN(tst_FormatBuild)
#include "tst_formatbuild.moc"
