/*
 * Exercises the file helpers on real temporary folders. They are copyFile, which never replaces an
 * existing target; the ownedName, isAbandoned and removeAbandoned scheme for hidden temporary
 * names tagged with a process id and host; upperCaseAsWindows; and shellRename. Copy and rename
 * also run inside withoutNoReplaceRename, which takes away the file system's no-replace rename for
 * the callable; a row is skipped when the kernel refuses that filter. After each copy the whole
 * folder listing is compared, so any temporary entry left behind fails the test.
 */
#include "platform/filecopy.h"
#include "platform/ownedname.h"
#include "platform/pathcase.h"
#include "platform/shellrename.h"
#include "writefile.h"

#include "filesystemfaults.h"
#include "readfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Every name in a folder, hidden ones included.
QStringList entries(const QString &folder)
{
    // Hidden entries must be listed because the temporary names start with a dot. Sorting by name
    // makes the result comparable to a fixed list.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

} // namespace

// The file layer under the base-data copy, on the real file system.
class tst_FileLayer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void existingTargetSurvivesACopy_data();
    void existingTargetSurvivesACopy();
    void copyPutsTheWholeFileInPlace_data();
    void copyPutsTheWholeFileInPlace();
    void abandonedNames_data();
    void abandonedNames();
    void upperCaseAsWindows_data();
    void upperCaseAsWindows();
    void renameNeverReplaces_data();
    void renameNeverReplaces();
};

void tst_FileLayer::existingTargetSurvivesACopy_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("testFirst");
    QTest::addColumn<int>("outcome");

    // Kept as plain ints so the column type stays simple; the test compares against
    // int(result.outcome).
    const int present = Platform::FileCopyResult::Present;
    const int failed = Platform::FileCopyResult::Failed;
    QTest::newRow("readable source") << u"Quelle.ini"_s << true << present;
    // Told that the target cannot be there, the copy finds it only at the rename.
    QTest::newRow("readable source, found at the rename") << u"Quelle.ini"_s << false << present;
    // Sources that cannot be opened at all: the copy fails before it could create anything.
    QTest::newRow("missing source") << u"Fehlt.ini"_s << true << failed;
    // A folder as source must fail just like a missing file, with nothing created.
    QTest::newRow("source is a folder") << u"Ordner"_s << true << failed;
}

// An existing file is never replaced, and a copy leaves nothing but its target: no file under a
// temporary name stays behind, whichever way it ends.
void tst_FileLayer::existingTargetSurvivesACopy()
{
    QFETCH(QString, source);
    QFETCH(bool, testFirst);
    QFETCH(int, outcome);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir(u"Ordner"_s));
    QVERIFY(writeFile(dir.filePath(u"Quelle.ini"_s), "aus der Grundausstattung"));
    const QString target = dir.filePath(u"Ziel.ini"_s);
    QVERIFY(writeFile(target, "vom Anwender"));

    // The third argument is testFirst: whether to look for an existing target before copying.
    const Platform::FileCopyResult result =
        Platform::copyFile(dir.filePath(source), target, testFirst);
    QCOMPARE(int(result.outcome), outcome);
    // A reason is given only on failure; a Present outcome carries an empty one.
    QCOMPARE(result.reason.isEmpty(), outcome != Platform::FileCopyResult::Failed);
    QCOMPARE(readFile(target), QByteArray("vom Anwender"));
    // Exactly these three entries, so a stray temporary file from the copy in the same folder
    // would show up here.
    QCOMPARE(entries(dir.path()), QStringList({u"Ordner"_s, u"Quelle.ini"_s, u"Ziel.ini"_s}));
}

void tst_FileLayer::copyPutsTheWholeFileInPlace_data()
{
    QTest::addColumn<bool>("noReplaceRename"); // false: the file system lacks it

    QTest::newRow("with no-replace rename") << true;
    QTest::newRow("without no-replace rename") << false;
}

void tst_FileLayer::copyPutsTheWholeFileInPlace()
{
    QFETCH(bool, noReplaceRename);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // 3 MiB plus 5 bytes, not a round size, so a copy that works in blocks also has to carry a
    // short final block.
    QByteArray content(3 * 1024 * 1024 + 5, Qt::Uninitialized);
    for (qsizetype i = 0; i < content.size(); ++i)
        content[i] = char(i * 31 + i / 4099);
    QVERIFY(writeFile(dir.filePath(u"Quelle.fdb"_s), content));
    const QString target = dir.filePath(u"Ziel.fdb"_s);

    Platform::FileCopyResult result;
    const auto copy = [&] {
        result = Platform::copyFile(dir.filePath(u"Quelle.fdb"_s), target, false);
    };
    // withoutNoReplaceRename returns false when it cannot install its filter, and the row is then
    // skipped instead of failing.
    if (noReplaceRename)
        copy();
    else if (!withoutNoReplaceRename(copy))
        QSKIP("The kernel does not let this process filter its own system calls.");
    // The target did not exist, so the whole file must have been copied.
    QCOMPARE(int(result.outcome), int(Platform::FileCopyResult::Copied));
    QCOMPARE(readFile(target), content);
    QCOMPARE(entries(dir.path()), QStringList({u"Quelle.fdb"_s, u"Ziel.fdb"_s}));
}

void tst_FileLayer::abandonedNames_data()
{
    // The four keywords are turned into generated names below; any other value is used as the
    // entry name itself.
    QTest::addColumn<QString>("owner"); // "ended", "running", "this", "other host", or a name
    QTest::addColumn<bool>("abandoned");

    QTest::newRow("process ended") << u"ended"_s << true;
    QTest::newRow("process running") << u"running"_s << false;
    QTest::newRow("this process") << u"this"_s << false;
    // Another host's process cannot be asked; its entry was changed just now.
    QTest::newRow("other host, recent") << u"other host"_s << false;
    // A different stem, even with a dead-looking pid, is outside this stem's pattern and is never
    // touched.
    QTest::newRow("other stem") << u".Andere~1~0~host"_s << false;
    QTest::newRow("stem without owner") << u".Kontora18-x7k2"_s << false;
    QTest::newRow("not hidden") << u"Kontora18~1~0~host"_s << false;
}

// Only entries of the stem's own pattern whose process has ended are removed, files and folders
// alike; everything else in the folder stays.
void tst_FileLayer::abandonedNames()
{
    QFETCH(QString, owner);
    QFETCH(bool, abandoned);
    const QString stem = u"Kontora18"_s;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString name = owner;
    // The name this process would own. section(u'~', 3) keeps everything from the fourth
    // '~'-separated field on: for ".Kontora18~1~0~host" that is "host". The generated names
    // therefore differ from this process's own only in the pid.
    const QString mine = Platform::ownedName(stem);
    const QString hostPart = mine.section(u'~', 3);
    if (owner == u"ended") {
        // Starts a short-lived process and waits for it to end, so its pid belongs to a process
        // that has ended.
        QProcess ended;
        ended.start(u"true"_s, {});
        QVERIFY(ended.waitForStarted());
        const qint64 pid = ended.processId();
        QVERIFY(ended.waitForFinished());
        name = u'.' + stem + u'~' + QString::number(pid) + u"~0~"_s + hostPart;
    } else if (owner == u"running") {
        // The parent of the test process is alive while the test runs, so its pid marks a running
        // owner.
        name = u'.' + stem + u'~' + QString::number(::getppid()) + u"~0~"_s + hostPart;
    } else if (owner == u"this") {
        name = mine;
    } else if (owner == u"other host") {
        name = u'.' + stem + u"~1~0~anderer-rechner"_s;
    }
    // A folder holding a nested file, so removing an abandoned entry must work on folders that are
    // not empty.
    QVERIFY(QDir(dir.path()).mkpath(name + u"/Daten"_s));
    // An unhidden sibling named exactly as the stem, with finished content, must survive every
    // row.
    QVERIFY(QDir(dir.path()).mkpath(u"Kontora18"_s));
    QVERIFY(writeFile(dir.filePath(name + u"/Daten/Contact.fdb"_s), "halb"));
    QVERIFY(writeFile(dir.filePath(u"Kontora18/Kontora.ini"_s), "fertig"));

    // Both calls must agree: removeAbandoned removes and counts one entry exactly when isAbandoned
    // says so, and none otherwise.
    QCOMPARE(Platform::isAbandoned(dir.path(), name, stem), abandoned);
    QCOMPARE(Platform::removeAbandoned(dir.path(), stem), abandoned ? 1 : 0);
    QCOMPARE(QFileInfo::exists(dir.filePath(name)), !abandoned);
    QCOMPARE(readFile(dir.filePath(u"Kontora18/Kontora.ini"_s)), QByteArray("fertig"));
}

void tst_FileLayer::upperCaseAsWindows_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("upper");

    // Only one-to-one upper-case mappings within the BMP are applied. Letters whose full upper
    // case is longer (ß, the ligatures, ŉ) stay as they are, dž becomes DŽ rather than its title
    // case, and characters outside the BMP and lone surrogates stay.
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("sharp s stays") << u"c:\\users\\weiß\\"_s << u"C:\\USERS\\WEIß\\"_s;
    QTest::newRow("umlauts") << u"d:\\büro\\größe ÿ"_s << u"D:\\BÜRO\\GRÖßE Ÿ"_s;
    QTest::newRow("ligature stays") << u"\uFB00\uFB01"_s << u"\uFB00\uFB01"_s;
    QTest::newRow("n with apostrophe stays") << u"\u0149"_s << u"\u0149"_s;
    QTest::newRow("title-case pair") << u"\u01C6"_s << u"\u01C4"_s;
    QTest::newRow("greek and cyrillic") << u"αβγ жзи"_s << u"ΑΒΓ ЖЗИ"_s;
    // The x before the surrogate pair is still upper-cased, so the pair is skipped and not treated
    // as the end of the text.
    QTest::newRow("outside the BMP stays") << u"x\U00010428"_s << u"X\U00010428"_s;
    // The high surrogate with no partner stays, and the letter after it is still mapped.
    QTest::newRow("broken surrogate stays")
        << QString(QChar(0xd801)) + u"a"_s << QString(QChar(0xd801)) + u"A"_s;
}

void tst_FileLayer::upperCaseAsWindows()
{
    QFETCH(QString, text);
    QFETCH(QString, upper);
    QCOMPARE(Platform::upperCaseAsWindows(text), upper);
}

void tst_FileLayer::renameNeverReplaces_data()
{
    QTest::addColumn<bool>("noReplaceRename"); // false: the file system lacks it
    QTest::addColumn<bool>("targetThere");

    QTest::newRow("new name free") << true << false;
    QTest::newRow("new name taken") << true << true;
    QTest::newRow("without no-replace rename, new name free") << false << false;
    QTest::newRow("without no-replace rename, new name taken") << false << true;
}

void tst_FileLayer::renameNeverReplaces()
{
    QFETCH(bool, noReplaceRename);
    QFETCH(bool, targetThere);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString from = dir.filePath(u"NewLog.fdb"_s);
    const QString to = dir.filePath(u"KTLog.fdb"_s);
    QVERIFY(writeFile(from, "Vorlage"));
    if (targetThere)
        QVERIFY(writeFile(to, "Protokoll"));

    bool renamed = false;
    // shellRename returns whether the file was moved.
    const auto rename = [&] { renamed = Platform::shellRename(from, to); };
    if (noReplaceRename)
        rename();
    else if (!withoutNoReplaceRename(rename))
        QSKIP("The kernel does not let this process filter its own system calls.");

    // A taken name makes the rename fail and leaves both files unchanged; a free one moves the
    // file, so the source is gone.
    QCOMPARE(renamed, !targetThere);
    QCOMPARE(readFile(to), targetThere ? QByteArray("Protokoll") : QByteArray("Vorlage"));
    QCOMPARE(QFile::exists(from), targetThere);
}

QTEST_GUILESS_MAIN(tst_FileLayer)
#include "tst_filelayer.moc"
