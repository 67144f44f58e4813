/*
 * Checks the path helpers against real folders: DateiExistiert for files and wildcard patterns,
 * ErgaenzeTrenner and TrenneErstenTeil for separators, and ErstelleVerzeichnis for folder creation
 * and its level count. The DateiExistiert cases share one fixture built once in initTestCase and
 * addressed through the "<tmp>" marker that resolved replaces. Each ErstelleVerzeichnis case
 * builds its own fixture and runs with it as current folder through CurrentFolder, so relative
 * paths and any stray folders land there and vanish with it. Paths mix backslashes and slashes,
 * and the helpers are expected to accept both.
 */
#include "common/directories.h"
#include "common/paths.h"
#include "platformfiles.h"
#include "writefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Runs a case inside a folder and goes back afterwards, so relative paths land in the fixture.
class CurrentFolder
{
public:
    // The previous folder is read in the initializer, before setCurrent changes it, so the
    // destructor can return there.
    explicit CurrentFolder(const QString &folder)
        : m_previous(QDir::currentPath())
    {
        QDir::setCurrent(folder);
    }
    // Restores on every exit from a case, including the early return of a failing QVERIFY.
    ~CurrentFolder() { QDir::setCurrent(m_previous); }
    // Copies are refused because each copy would restore the folder again in its own destructor.
    CurrentFolder(const CurrentFolder &) = delete;
    CurrentFolder &operator=(const CurrentFolder &) = delete;

private:
    QString m_previous;
};

} // namespace

class tst_Paths : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void dateiExistiert_data();
    void dateiExistiert();
    void dateiExistiertRelative();

    void ergaenzeTrenner_data();
    void ergaenzeTrenner();

    void trenneErstenTeil_data();
    void trenneErstenTeil();

    void erstelleVerzeichnis_data();
    void erstelleVerzeichnis();
    void erstelleVerzeichnisKeepsExisting();
    void erstelleVerzeichnisNetworkPath();
    void erstelleVerzeichnisTrailingSeparator();

private:
    // "<tmp>" in a table stands for the fixture folder.
    QString resolved(const QString &path, const QString &folder) const
    {
        // Works on a copy because QString::replace changes its object; a path without "<tmp>",
        // such as a drive or network path, comes back unchanged.
        return QString(path).replace(u"<tmp>"_s, folder);
    }

    // Lives as long as the test object, so all DateiExistiert cases see the same files;
    // QTemporaryDir removes it on destruction.
    QTemporaryDir m_files;
};

void tst_Paths::initTestCase()
{
    // A product folder in miniature: normal files, a one-character name, a hidden file, a
    // folder and a name with umlauts and blanks.
    QVERIFY(m_files.isValid());
    const QDir root(m_files.path());
    QVERIFY(writeFile(root.filePath(u"Kontora.exe"_s), "x"));
    QVERIFY(writeFile(root.filePath(u"a"_s), "x"));
    QVERIFY(writeFile(root.filePath(u".versteckt"_s), "x"));
    // Marked by hideFile as well as carrying a leading dot; the cases below expect DateiExistiert
    // to skip it.
    QVERIFY(hideFile(root.filePath(u".versteckt"_s)));
    QVERIFY(writeFile(root.filePath(u"Grüße an Jürgen.txt"_s), "x"));
    // The brackets let "bracket is no wildcard" check that "[" is taken literally.
    QVERIFY(writeFile(root.filePath(u"[Liste].txt"_s), "x"));
    // "Daten" holds the only ".fdb" file, so a "*.fdb" search in the root itself must fail.
    QVERIFY(root.mkpath(u"Daten/Leer"_s));
    QVERIFY(writeFile(root.filePath(u"Daten/Contact.fdb"_s), "x"));
    QVERIFY(writeFile(root.filePath(u"Daten/.KTClient.cfg"_s), "x"));
    QVERIFY(hideFile(root.filePath(u"Daten/.KTClient.cfg"_s)));
    QVERIFY(root.mkpath(u"Ohne"_s));
    // "LIESMICH" has no dot, for the "*." and "*.*" rules below.
    QVERIFY(writeFile(root.filePath(u"Ohne/LIESMICH"_s), "x"));
#ifndef Q_OS_WIN
    // A ":" is a legal name character here, so a colon past the first part must not be read as a
    // drive.
    QVERIFY(root.mkpath(u"Mit:Doppelpunkt"_s));
    QVERIFY(writeFile(root.filePath(u"Mit:Doppelpunkt/Datei.txt"_s), "x"));
#endif
}

void tst_Paths::dateiExistiert_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("expected");

    // An empty path never counts as an existing file.
    QTest::newRow("empty path") << QString() << false;
    QTest::newRow("file") << u"<tmp>/Kontora.exe"_s << true;
    QTest::newRow("one-character name") << u"<tmp>/a"_s << true;
    QTest::newRow("umlauts and blanks") << u"<tmp>/Grüße an Jürgen.txt"_s << true;
    QTest::newRow("hidden file") << u"<tmp>/.versteckt"_s << false;
    // Directories never count, with or without a final separator.
    QTest::newRow("directory") << u"<tmp>/Daten"_s << false;
    QTest::newRow("directory with separator") << u"<tmp>\\Daten\\"_s << false;
    QTest::newRow("missing file") << u"<tmp>/Fehlt.exe"_s << false;
    QTest::newRow("missing folder") << u"<tmp>/Fehlt/Contact.fdb"_s << false;
    // kNamesIgnoreCase makes this row follow the platform's rule for letter case.
    QTest::newRow("other letter case") << u"<tmp>/kontora.exe"_s << kNamesIgnoreCase;
    QTest::newRow("backslashes") << u"<tmp>\\Daten\\Contact.fdb"_s << true;
    QTest::newRow("mixed separators") << u"<tmp>\\Daten/Contact.fdb"_s << true;
    // Missing drives and servers report false rather than raising an error.
    QTest::newRow("drive that does not exist") << u"Q:\\Daten\\Contact.fdb"_s << false;
    QTest::newRow("network path") << u"\\\\server\\share\\Contact.fdb"_s << false;
    // "*" and "?" work in the last part; a hit is any matching non-hidden file.
    QTest::newRow("star") << u"<tmp>/Kontora.*"_s << true;
    QTest::newRow("question mark finds one-character name") << u"<tmp>/?"_s << true;
    QTest::newRow("star in subfolder") << u"<tmp>\\Daten\\*.fdb"_s << true;
    QTest::newRow("star without match") << u"<tmp>/*.fdb"_s << false;
    QTest::newRow("question marks") << u"<tmp>/Kontora.e?e"_s << true;
    // Windows rewrites a search pattern before it matches; these are the rules callers meet.
    QTest::newRow("trailing question mark may match nothing") << u"<tmp>/Kontora.exe?"_s << true;
    QTest::newRow("trailing star may match nothing") << u"<tmp>/Kontora.exe*"_s << true;
    QTest::newRow("question mark before a dot may match nothing")
        << u"<tmp>/Kontora?.exe"_s << true;
    // "e?" allows at most two characters after the dot, and "exe" has three.
    QTest::newRow("question mark matches at most one") << u"<tmp>/Kontora.e?"_s << false;
    QTest::newRow("star dot star matches a name without a dot") << u"<tmp>/Ohne/*.*"_s << true;
    QTest::newRow("dot star matches a name without a dot") << u"<tmp>/Ohne/LIESMICH.*"_s << true;
    QTest::newRow("star dot matches a name without a dot") << u"<tmp>/Ohne/*."_s << true;
    // The only dotless entry in "Daten" is the folder "Leer", and folders never match.
    QTest::newRow("star dot needs a name without a dot") << u"<tmp>/Daten/*."_s << false;
    QTest::newRow("star dot extension needs the extension") << u"<tmp>/Ohne/*.txt"_s << false;
    // The only name starting with "." in "Daten" is the hidden file, which is skipped.
    QTest::newRow("star matches only hidden") << u"<tmp>/Daten/.*"_s << false;
    // Only the folder "Daten" matches "Dat*".
    QTest::newRow("star matches only folders") << u"<tmp>/Dat*"_s << false;
    QTest::newRow("bracket is no wildcard") << u"<tmp>/[Liste].*"_s << true;
    // A wildcard in a folder part finds nothing, although "Daten/Contact.fdb" exists.
    QTest::newRow("star in folder name") << u"<tmp>/Dat*/Contact.fdb"_s << false;
}

void tst_Paths::dateiExistiert()
{
    QFETCH(QString, path);
    QFETCH(bool, expected);
    // Only the three named rows are marked as expected failures; every other row must still pass
    // under Wine.
    if (runsInWine()) {
        // Wine matches "?" as exactly one character, also at the end of a name and before a dot,
        // and lets a final "." match any extension.
        const char *reason = "Wine's file search lacks Windows' rewriting of \"?\" and \".\"";
        QEXPECT_FAIL("trailing question mark may match nothing", reason, Continue);
        QEXPECT_FAIL("question mark before a dot may match nothing", reason, Continue);
        QEXPECT_FAIL("star dot needs a name without a dot", reason, Continue);
    }
    QCOMPARE(DateiExistiert(resolved(path, m_files.path())), expected);
}

void tst_Paths::dateiExistiertRelative()
{
    // Relative paths resolve against the fixture until this case returns.
    const CurrentFolder inFixture(m_files.path());
    QVERIFY(DateiExistiert(u"Daten\\Contact.fdb"_s));
    QVERIFY(DateiExistiert(u"*.exe"_s));
    // A directory does not count on a relative path either.
    QVERIFY(!DateiExistiert(u"Daten"_s));
#ifndef Q_OS_WIN
    // On Linux a ":" in a folder name is no drive.
    QVERIFY(DateiExistiert(u"Mit:Doppelpunkt\\Datei.txt"_s));
    // Wildcards work below a folder whose name holds a colon.
    QVERIFY(DateiExistiert(u"Mit:Doppelpunkt/*.*"_s));
#endif
}

void tst_Paths::ergaenzeTrenner_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");

    // Empty input yields just a backslash.
    QTest::newRow("empty") << QString() << u"\\"_s;
    QTest::newRow("drive folder") << u"C:\\Daten"_s << u"C:\\Daten\\"_s;
    QTest::newRow("backslash kept") << u"C:\\Daten\\"_s << u"C:\\Daten\\"_s;
    // A path already ending in either separator is returned unchanged.
    QTest::newRow("slash kept") << u"//server/share/"_s << u"//server/share/"_s;
    QTest::newRow("network share") << u"//server/share"_s << u"//server/share/"_s;
    QTest::newRow("unix folder") << u"/srv/kontora"_s << u"/srv/kontora/"_s;
    QTest::newRow("relative") << u"Daten"_s << u"Daten\\"_s;
    // A missing separator is "/" when the path holds any "/", otherwise "\": "C:\Daten/A" gains
    // "/", "Daten" gains "\".
    QTest::newRow("mixed takes slash") << u"C:\\Daten/A"_s << u"C:\\Daten/A/"_s;
}

void tst_Paths::ergaenzeTrenner()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(ErgaenzeTrenner(path), expected);
}

void tst_Paths::trenneErstenTeil_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("part");
    QTest::addColumn<QString>("rest");

    // The part runs up to and including the first separator and the argument keeps the rest:
    // "C:\Daten\A\" gives "C:\" and leaves "Daten\A\".
    QTest::newRow("drive") << u"C:\\Daten\\A\\"_s << u"\\"_s << u"C:\\"_s << u"Daten\\A\\"_s;
    QTest::newRow("last level") << u"A\\"_s << u"\\"_s << u"A\\"_s << QString();
    // A leading separator is a part of its own, so a network path loses one backslash per call.
    QTest::newRow("leading separator")
        << u"\\\\server\\"_s << u"\\"_s << u"\\"_s << u"\\server\\"_s;
    QTest::newRow("root level") << u"/srv/"_s << u"/"_s << u"/"_s << u"srv/"_s;
    // Without a separator, or with an empty one, the whole text is the part and the rest is empty.
    QTest::newRow("no separator") << u"Daten"_s << u"\\"_s << u"Daten"_s << QString();
    QTest::newRow("empty") << QString() << u"\\"_s << QString() << QString();
    QTest::newRow("empty separator") << u"Daten"_s << QString() << u"Daten"_s << QString();
}

void tst_Paths::trenneErstenTeil()
{
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(QString, part);
    QFETCH(QString, rest);
    QCOMPARE(TrenneErstenTeil(text, separator), part);
    // text is taken by reference and must hold the rest afterwards.
    QCOMPARE(text, rest);
}

void tst_Paths::erstelleVerzeichnis_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("created"); // below the fixture; empty: nothing may appear
    QTest::addColumn<int>("levels");      // -1: depends on where the fixture lives

    QTest::newRow("absolute") << u"<tmp>/Daten/A/B"_s << u"Daten/A/B"_s << -1;
    QTest::newRow("backslashes") << u"<tmp>\\Daten\\A"_s << u"Daten/A"_s << -1;
    // The result counts the path's levels, whether they existed or not, and a final separator adds
    // none: "Daten/A/B/" gives 3.
    QTest::newRow("relative") << u"Daten\\A"_s << u"Daten/A"_s << 2;
    QTest::newRow("relative with slashes") << u"Daten/A/B/"_s << u"Daten/A/B"_s << 3;
    QTest::newRow("umlauts and blanks") << u"Grüße an/Jürgen"_s << u"Grüße an/Jürgen"_s << 2;
#ifndef Q_OS_WIN
    // Windows names hold no ":".
    QTest::newRow("colon inside a relative path")
        << u"Daten/Stand 10:30/A"_s << u"Daten/Stand 10:30/A"_s << 3;
#endif
    // Drive paths count their levels below the drive, and nothing may appear in the fixture, so
    // "C:" never becomes a relative folder.
    QTest::newRow("drive root") << u"C:\\"_s << QString() << 0;
    QTest::newRow("drive folder") << u"C:\\Daten"_s << QString() << 1;
    // A file in the way stops the creation, and the size check at the end proves the file was left
    // intact.
    QTest::newRow("below a file") << u"<tmp>/Datei.txt/Sub"_s << QString() << -1;
}

void tst_Paths::erstelleVerzeichnis()
{
    QFETCH(QString, path);
    QFETCH(QString, created);
    QFETCH(int, levels);

    QTemporaryDir fixture;
    QVERIFY(fixture.isValid());
    QVERIFY(writeFile(fixture.filePath(u"Datei.txt"_s), "Inhalt"));
    // Set after the fixture file exists, so relative rows are created inside the fixture.
    const CurrentFolder inFixture(fixture.path());

    const int result = ErstelleVerzeichnis(resolved(path, fixture.path()));
    // Rows with -1 skip only the count; their folders are still checked.
    if (levels >= 0)
        QCOMPARE(result, levels);
    const QStringList entries =
        QDir(fixture.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // With no expected folder, the fixture must hold Datei.txt alone.
    if (created.isEmpty()) {
        QCOMPARE(entries, QStringList{u"Datei.txt"_s});
    } else {
        QVERIFY(QFileInfo(fixture.filePath(created)).isDir());
    }
    // "Inhalt" is 6 bytes; every row must leave the file as written.
    QCOMPARE(QFileInfo(fixture.filePath(u"Datei.txt"_s)).size(), 6);
}

void tst_Paths::erstelleVerzeichnisNetworkPath()
{
    // Server and share cannot be created; on Linux they must not turn into folders below "/".
    const QString server = u"kontora-test-server-%1"_s.arg(QCoreApplication::applicationPid());
    // The process id in the server name ties it to this run; return values go unchecked, and only
    // the absence of a folder below "/" counts.
    ErstelleVerzeichnis(u"\\\\"_s + server + u"\\Freigabe\\Daten"_s);
    ErstelleVerzeichnis(u"//"_s + server + u"/Freigabe/Daten"_s);
    QVERIFY(!QFileInfo::exists(u"/"_s + server));
}

void tst_Paths::erstelleVerzeichnisKeepsExisting()
{
    QTemporaryDir fixture;
    QVERIFY(fixture.isValid());
    const QString target = fixture.filePath(u"Daten/A"_s);
    QVERIFY(QDir().mkpath(target));
    QVERIFY(writeFile(target + u"/Contact.fdb"_s, "Daten"));

    // The first call already meets an existing folder; the second must return the same count, and
    // neither may touch the file inside.
    const int first = ErstelleVerzeichnis(target);
    QCOMPARE(ErstelleVerzeichnis(target), first);
    QVERIFY(QFileInfo(target).isDir());
    QFile file(target + u"/Contact.fdb"_s);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), "Daten");
}

void tst_Paths::erstelleVerzeichnisTrailingSeparator()
{
    QTemporaryDir fixture;
    QVERIFY(fixture.isValid());
    const QString target = fixture.filePath(u"Daten/A"_s);
    // A final slash or backslash must not change the count.
    QCOMPARE(ErstelleVerzeichnis(target + u'/'), ErstelleVerzeichnis(target));
    QCOMPARE(ErstelleVerzeichnis(target + u'\\'), ErstelleVerzeichnis(target));
    QVERIFY(QFileInfo(target).isDir());
}

QTEST_GUILESS_MAIN(tst_Paths)
#include "tst_paths.moc"
