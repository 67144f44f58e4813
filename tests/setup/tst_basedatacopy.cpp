/*
 * Tests the copy of base data from a product's Konfig tree into a data directory. A Fixture builds
 * a product folder and a data directory in a temporary folder, then runs copyBaseData with a
 * RecordingProgress and a CopyReport; each test compares the result with the recorded steps and
 * captions, the report's counts and snapshots of both trees. Table-driven tests vary the edition
 * for the database templates and set up one fault per Scenario, some by taking permission bits
 * away under WithoutOverrideRights. Those bits are put back before any check or skip can return.
 */
#include "setup/basedatacopy.h"
#include "setup/copyprogress.h"
#include "setup/copyreport.h"
#include "setup/kopiereverzeichnis.h"

#include "filesystemfaults.h"
#include "platform/filecopy.h"
#include "platform/ownedname.h"
#include "treesnapshot.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Stands in for the progress page: keeps what the page would have shown.
class RecordingProgress : public CopyProgress
{
public:
    // step reads the maximum stored here at the moment of each step, so captions show whatever the
    // copy last set.
    void setMaximum(qint32 maximum) override { m_maximum = maximum; }
    qint32 maximum() const override { return m_maximum; }
    // Records each step with its caption and, when a file is watched, whether that file exists at
    // that moment; a file that appears after the last step is never seen.
    void step(qint32 count) override
    {
        steps.append(count);
        captions.append(stepCaption(count, m_maximum));
        if (!watched.isEmpty() && QFileInfo::exists(watched))
            watchedSeenAt.append(count);
    }

    // Step numbers in call order; tests compare them with oneTo(n), so each number must come once
    // and ascending, with no gap after a loss.
    QList<qint32> steps;
    QStringList captions;
    // A file whose existence each step looks at, and the steps that saw it.
    QString watched;
    QList<qint32> watchedSeenAt;

private:
    // Stays -1 until the copy calls setMaximum.
    qint32 m_maximum = -1;
};

// A product folder with its Konfig tree and a data directory beside it, in a temporary folder.
class Fixture
{
public:
    // m_root is declared before these members and so is built first, which is what lets the
    // initialisers call m_root.path(); productDir and konfig end with a slash and are joined
    // without one, dataDir is given without one.
    Fixture()
        : productDir(m_root.path() + QStringLiteral("/Programm/"))
        , konfig(productDir + QStringLiteral("Konfig/"))
        , dataDir(m_root.path() + QStringLiteral("/Kontora18"))
    {
        // mkpath also makes the product folder above Konfig.
        QDir().mkpath(konfig);
        // The roads make the data directory before they fill it.
        QDir().mkpath(dataDir);
    }

    // Paths outside both the product folder and the data directory, for things put in the way.
    QString path(const QString &relative) const { return m_root.path() + u'/' + relative; }

    void dir(const QString &underKonfig) const { QDir().mkpath(konfig + underKonfig); }
    void file(const QString &underKonfig, const QByteArray &content) const
    {
        write(konfig + underKonfig, content);
    }
    void dataFile(const QString &underData, const QByteArray &content) const
    {
        write(dataDir + u'/' + underData, content);
    }
    QByteArray dataContent(const QString &underData) const
    {
        QFile file(dataDir + u'/' + underData);
        // A file that cannot be opened reads as "<missing>", the value templates_data expects for
        // an absent database.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    bool dataExists(const QString &underData) const
    {
        return QFileInfo::exists(dataDir + u'/' + underData);
    }

    // dataDir is passed as it stands; after the run it ends with a slash, as
    // completesDataDirPathWithoutFoldingCase shows, so later checks join names to it directly.
    BaseDataResult run(Edition edition = Edition::Personal)
    {
        return copyBaseData(productDir, dataDir, edition, progress, report);
    }

    // QVERIFY and QCOMPARE return from this helper only; the calling test records the failure and
    // goes on.
    static void write(const QString &path, const QByteArray &content)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
    }

private:
    // Must stay above the public path members, which are built from it in declaration order.
    QTemporaryDir m_root;

public:
    const QString productDir;
    const QString konfig;
    // Not const: scenarios point it elsewhere before the run, and the run rewrites it.
    QString dataDir;
    RecordingProgress progress;
    CopyReport report;
};

// Content that differs by size and first byte, so a misplaced or cut file shows; pattern(3, 'a')
// is "aho", and i / 251 shifts each byte by one more every 251 bytes.
QByteArray pattern(qsizetype size, char first)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(first + i * 7 + i / 251);
    return bytes;
}

// oneTo(3) is {1, 2, 3}; oneTo(0) is empty.
QList<qint32> oneTo(qint32 last)
{
    QList<qint32> numbers;
    for (qint32 n = 1; n <= last; ++n)
        numbers.append(n);
    return numbers;
}

// Each value names one fault that outcomes sets up before the run.
enum class Scenario {
    EmptyKonfig,
    MissingKonfig,
    KonfigIsAFile,
    DataDirBelowAFile,
    DanglingLink,
    Fifo,
    TargetSubdirectoryIsAFile,
    TargetEmptySubdirectoryIsAFile,
    TargetFileIsADirectory,
    UnreadableKonfig,
    UnreadableSubdirectory,
    UnreadableFile,
    DataDirNotCreatable,
    DataDirNotWritable,
    TargetSubdirectoryNotEnterable,
    DataDirIsKonfig,
    DataDirBelowKonfig,
};

} // namespace

// Both types are registered so they can be columns of data tables.
Q_DECLARE_METATYPE(Scenario)
Q_DECLARE_METATYPE(BaseDataResult)

namespace QTest {
// Lets a failing QCOMPARE print the result's name; the string is made with qstrdup because QTest
// deletes it with delete[]. A value outside the enumerators prints "?".
template<> char *toString(const BaseDataResult &result)
{
    switch (result) {
    case BaseDataResult::Ok:
        return qstrdup("Ok");
    case BaseDataResult::NoSource:
        return qstrdup("NoSource");
    case BaseDataResult::NoRights:
        return qstrdup("NoRights");
    case BaseDataResult::Incomplete:
        return qstrdup("Incomplete");
    case BaseDataResult::TargetInsideSource:
        return qstrdup("TargetInsideSource");
    }
    return qstrdup("?");
}
} // namespace QTest

class tst_BaseDataCopy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void countsSubdirectoriesAndFilesAsSteps();
    void copiesTheVisibleTreeByteForByte();
    void keepsFileTimesAndPermissions();
    void leavesExistingTargetFilesUntouched();
    void templates_data();
    void templates();
    void completesDataDirPathWithoutFoldingCase_data();
    void completesDataDirPathWithoutFoldingCase();
    void doesNotFollowALinkBackUpTheTree();
    void copiesMoreThanAHundredSubdirectories();
    void countsEachLossAmongFilesCopiedSideBySide();
    void outcomes_data();
    void outcomes();
    void reportsATargetThatRunsOutOfSpace();
    void putsTheMarkerInPlaceLast();
    void removesWhatKilledCopiesLeft();
};

void tst_BaseDataCopy::countsSubdirectoriesAndFilesAsSteps()
{
    Fixture fx;
    fx.file(QStringLiteral("A/a1.ini"), "a1");
    fx.file(QStringLiteral("A/a2.ini"), "a2");
    fx.file(QStringLiteral("A/a3.ini"), "a3");
    fx.file(QStringLiteral("B/b1.ini"), "b1");
    fx.file(QStringLiteral("B/b2.ini"), "b2");
    fx.file(QStringLiteral("B/b3.ini"), "b3");
    for (const char *name : {"t1.dat", "t2.dat", "t3.dat", "t4.dat"})
        fx.file(QString::fromLatin1(name), name);

    QCOMPARE(fx.run(), BaseDataResult::Ok);
    // Nothing is shown while counting: the steps are those of the copy pass alone.
    QCOMPARE(fx.progress.maximum(), 12);
    QCOMPARE(fx.progress.steps, oneTo(12));
    QCOMPARE(fx.progress.captions.first(), QStringLiteral("Schritt 1 von 12"));
    QCOMPARE(fx.progress.captions.last(), QStringLiteral("Schritt 12 von 12"));
    // stepCaption is checked on its own, apart from any run.
    QCOMPARE(stepCaption(3, 120), QStringLiteral("Schritt 3 von 120"));
}

void tst_BaseDataCopy::copiesTheVisibleTreeByteForByte()
{
    Fixture fx;
    fx.file(QStringLiteral("res/Lay!Ticket!!Fields.fcd"), "fields");
    fx.file(QStringLiteral("Daten/User/0/Notes/000/Note.ini"), "[Note]\r\n");
    fx.file(QStringLiteral("Vorlagen/Übersicht der Geschäftsbriefe.rtf"), "{\\rtf1 Grüße}");
    fx.file(QStringLiteral("Straßen und Plätze/Größe ändern.txt"), pattern(70000, 'x'));
    fx.file(QStringLiteral("Berichte/Leer.dat"), QByteArray());
    fx.file(QStringLiteral("Berichte/Groß.bin"), pattern(3 * 1024 * 1024 + 17, 'g'));
    fx.dir(QStringLiteral("Berichte/Ohne Inhalt"));
    fx.file(QStringLiteral(".versteckt.ini"), "hidden");
    fx.file(QStringLiteral(".Versteckt/innen.ini"), "hidden below");
    fx.file(QStringLiteral("res/.cache"), "hidden");
    const QString workingDir = QDir::currentPath();

    QCOMPARE(fx.run(), BaseDataResult::Ok);
    const auto visibleSource = treeSnapshot(fx.konfig, false);
    // The entries with a leading dot are what make the two snapshot settings differ here: the
    // target, taken with hidden entries included, must match the source taken without them.
    QCOMPARE(treeSnapshot(fx.dataDir, true), visibleSource);
    // The maximum counts every visible entry of the source, folders included, the empty one as
    // well.
    QCOMPARE(fx.progress.maximum(), qint32(visibleSource.size()));
    // The copy must leave the process's working directory as it found it.
    QCOMPARE(QDir::currentPath(), workingDir);
}

void tst_BaseDataCopy::keepsFileTimesAndPermissions()
{
    Fixture fx;
    const QString name = QStringLiteral("Daten/Alt.ini");
    fx.file(name, "alt");
    const QDateTime modified(QDate(2011, 3, 4), QTime(5, 6, 7), Qt::UTC);
    const QDateTime accessed(QDate(2012, 8, 9), QTime(10, 11, 12), Qt::UTC);
    {
        QFile source(fx.konfig + name);
        QVERIFY(source.open(QIODevice::ReadWrite));
        QVERIFY(source.setFileTime(modified, QFileDevice::FileModificationTime));
        QVERIFY(source.setFileTime(accessed, QFileDevice::FileAccessTime));
    }
    QVERIFY(
        QFile::setPermissions(fx.konfig + name, QFileDevice::ReadOwner | QFileDevice::ReadGroup));

    QCOMPARE(fx.run(), BaseDataResult::Ok);
    const QFileInfo copy(fx.dataDir + name);
    QCOMPARE(copy.lastModified().toUTC(), modified);
    QCOMPARE(copy.lastRead().toUTC(), accessed);
    // The mask keeps the owner, group and other bits of QFileDevice and drops the User bits, which
    // Qt derives for the running user.
    QCOMPARE(copy.permissions() & 0x7077, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
}

void tst_BaseDataCopy::leavesExistingTargetFilesUntouched()
{
    Fixture fx;
    fx.file(QStringLiteral("Daten/Notiz.ini"), "aus der Grundausstattung");
    fx.file(QStringLiteral("Daten/Neu.ini"), "neu");
    fx.dataFile(QStringLiteral("Daten/Notiz.ini"), "vom Anwender geändert");

    QCOMPARE(fx.run(), BaseDataResult::Ok);
    // Daten plus two files: the file left as the user changed it still counts as a step.
    QCOMPARE(fx.progress.steps, oneTo(3));
    QCOMPARE(fx.dataContent(QStringLiteral("Daten/Notiz.ini")),
             QByteArray("vom Anwender geändert"));
    QCOMPARE(fx.dataContent(QStringLiteral("Daten/Neu.ini")), QByteArray("neu"));
}

void tst_BaseDataCopy::templates_data()
{
    // The edition is a raw number cast to Edition in templates; the row names tell which edition
    // each number stands for.
    QTest::addColumn<quint8>("edition");
    QTest::addColumn<QByteArray>("contactInKonfig");
    QTest::addColumn<QByteArray>("contactInData");
    QTest::addColumn<QByteArray>("logInData");
    QTest::addColumn<QByteArray>("expectedContact");
    QTest::addColumn<QByteArray>("expectedLog");
    QTest::addColumn<bool>("templatesLeft");

    const QByteArray none;
    const QByteArray missing("<missing>");
    // Both templates are renamed: NewCont.fdb becomes Contact.fdb and NewLog.fdb becomes
    // KTLog.fdb.
    QTest::newRow("personal, new") << quint8(0) << none << none << none
                                   << QByteArray("new contacts") << QByteArray("new log") << false;
    QTest::newRow("small business, new")
        << quint8(2) << none << none << none << QByteArray("new contacts") << QByteArray("new log")
        << false;
    // This edition gets neither database, and no template stays behind either.
    QTest::newRow("professional") << quint8(3) << none << none << none << missing << missing
                                  << false;
    // With a contact database already there, it is kept and no log database is made from the
    // template.
    QTest::newRow("contact database there") << quint8(2) << none << QByteArray("contacts") << none
                                            << QByteArray("contacts") << missing << false;
    QTest::newRow("contact database brought along")
        << quint8(0) << QByteArray("shipped") << none << none << QByteArray("shipped") << missing
        << false;
    // The rename never replaces: a log database of an earlier set-up stays, and so does its
    // template.
    QTest::newRow("log database there")
        << quint8(0) << none << none << QByteArray("old log") << QByteArray("new contacts")
        << QByteArray("old log") << true;
}

void tst_BaseDataCopy::templates()
{
    QFETCH(quint8, edition);
    QFETCH(QByteArray, contactInKonfig);
    QFETCH(QByteArray, contactInData);
    QFETCH(QByteArray, logInData);
    QFETCH(QByteArray, expectedContact);
    QFETCH(QByteArray, expectedLog);
    QFETCH(bool, templatesLeft);

    Fixture fx;
    fx.file(QStringLiteral("Daten/NewCont.fdb"), "new contacts");
    fx.file(QStringLiteral("Daten/NewLog.fdb"), "new log");
    // An empty column means the row puts no such file anywhere.
    if (!contactInKonfig.isEmpty())
        fx.file(QStringLiteral("Daten/Contact.fdb"), contactInKonfig);
    if (!contactInData.isEmpty())
        fx.dataFile(QStringLiteral("Daten/Contact.fdb"), contactInData);
    if (!logInData.isEmpty())
        fx.dataFile(QStringLiteral("Daten/KTLog.fdb"), logInData);

    QCOMPARE(fx.run(Edition(edition)), BaseDataResult::Ok);
    QCOMPARE(fx.dataContent(QStringLiteral("Daten/Contact.fdb")), expectedContact);
    QCOMPARE(fx.dataContent(QStringLiteral("Daten/KTLog.fdb")), expectedLog);
    // NewCont.fdb is gone in every row, whether it was renamed or dropped.
    QCOMPARE(fx.dataExists(QStringLiteral("Daten/NewCont.fdb")), false);
    QCOMPARE(fx.dataExists(QStringLiteral("Daten/NewLog.fdb")), templatesLeft);
}

void tst_BaseDataCopy::completesDataDirPathWithoutFoldingCase_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::newRow("without separator") << QString();
    QTest::newRow("with separator") << QStringLiteral("/");
}

void tst_BaseDataCopy::completesDataDirPathWithoutFoldingCase()
{
    QFETCH(QString, suffix);
    Fixture fx;
    fx.file(QStringLiteral("Daten/Note.ini"), "note");
    const QString given = fx.path(QStringLiteral("Kontora18 Übung")) + suffix;
    // The folder exists before the run, with a space and an umlaut in its name; the row decides
    // whether the path ends with a slash.
    QVERIFY(QDir().mkpath(given));
    fx.dataDir = given;

    QCOMPARE(fx.run(), BaseDataResult::Ok);
    // Upper case would name another folder on a file system that tells case apart.
    QCOMPARE(fx.dataDir, fx.path(QStringLiteral("Kontora18 Übung/")));
    QCOMPARE(fx.dataContent(QStringLiteral("Daten/Note.ini")), QByteArray("note"));
}

void tst_BaseDataCopy::doesNotFollowALinkBackUpTheTree()
{
    Fixture fx;
    fx.file(QStringLiteral("Daten/Ziel.ini"), "target");
    // Daten/../.. points back to the product folder, so following it would copy Konfig into
    // itself.
    QVERIFY(QFile::link(QStringLiteral("../.."), fx.konfig + QStringLiteral("Daten/Schleife")));
    QVERIFY(
        QFile::link(fx.path(QStringLiteral("Programm")), fx.konfig + QStringLiteral("Programm")));
    // A link to a file brings the file's content along.
    QVERIFY(
        QFile::link(QStringLiteral("Ziel.ini"), fx.konfig + QStringLiteral("Daten/Verweis.ini")));

    QCOMPARE(fx.run(), BaseDataResult::Ok);
    // Daten, Ziel.ini and Verweis.ini; the two folder links count as no step.
    QCOMPARE(fx.progress.steps, oneTo(3));
    QVERIFY(!fx.dataExists(QStringLiteral("Daten/Schleife")));
    QVERIFY(!fx.dataExists(QStringLiteral("Programm")));
    const QFileInfo copied(fx.dataDir + QStringLiteral("Daten/Verweis.ini"));
    QVERIFY(!copied.isSymLink());
    QCOMPARE(fx.dataContent(QStringLiteral("Daten/Verweis.ini")), QByteArray("target"));
}

void tst_BaseDataCopy::copiesMoreThanAHundredSubdirectories()
{
    Fixture fx;
    for (int i = 0; i < 150; ++i)
        fx.file(QStringLiteral("Vorlagen/Ordner %1/Datei.ini").arg(i), QByteArray::number(i));

    QCOMPARE(fx.run(), BaseDataResult::Ok);
    // The Vorlagen folder, 150 subfolders and one file in each: 1 + 150 + 150 = 301.
    QCOMPARE(fx.progress.steps, oneTo(1 + 150 + 150));
    QCOMPARE(treeSnapshot(fx.dataDir, true), treeSnapshot(fx.konfig, true));
}

void tst_BaseDataCopy::countsEachLossAmongFilesCopiedSideBySide()
{
    // Far more files than copy threads, with unreadable ones in between: each loss counts once,
    // and every other file is complete when the pass returns.
    Fixture fx;
    QStringList unreadable;
    for (int i = 0; i < 300; ++i) {
        // i % 3 spreads the 300 files over three folders, and i % 4 == 1 picks 75 of them (1, 5, …
        // 297) to be unreadable; sizes run from 0 bytes for i = 0 up to 299 * 331 = 98969.
        const QString name = QStringLiteral("Ordner %1/Datei %2.dat").arg(i % 3).arg(i);
        fx.file(name, pattern(i * 331, char('a' + i % 26)));
        if (i % 4 == 1)
            unreadable.append(name);
    }
    QMap<QString, QByteArray> expected = treeSnapshot(fx.konfig, true);
    for (const QString &name : std::as_const(unreadable)) {
        // Every permission bit is taken; the file leaves the expected snapshot, so the target must
        // lack it.
        QVERIFY(QFile::setPermissions(fx.konfig + name, {}));
        expected.remove(name);
    }

    CopyCount count;
    QString source = fx.konfig;
    QString target = fx.dataDir;
    bool complete = false;
    {
        // Without this scope, rights that pass over permission bits could read the locked files
        // and no loss would occur.
        WithoutOverrideRights rights;
        if (!rights.isActive())
            QSKIP("Cannot take away the rights that pass over permission bits.");
        complete = KopiereVerzeichnis(fx.progress, false, count, source, target, true,
                                      QStringLiteral("*"));
    }
    QVERIFY(complete);
    // Three folders plus all 300 files are steps, the lost ones included; lost counts each of the
    // 75 once.
    QCOMPARE(count.steps, 3 + 300);
    QCOMPARE(count.lost, qint32(unreadable.size()));
    QCOMPARE(fx.progress.steps, oneTo(3 + 300));
    QCOMPARE(treeSnapshot(fx.dataDir, true), expected);
}

void tst_BaseDataCopy::outcomes_data()
{
    QTest::addColumn<Scenario>("scenario");
    QTest::addColumn<BaseDataResult>("result");
    QTest::addColumn<QString>("message");

    const QString noSource = QStringLiteral("Es existieren keine Daten oder Ihnen fehlen die "
                                            "Zugriffsrechte.");
    const QString noRights = QStringLiteral("Ihnen fehlen Zugriffsrechte zur Erstellung der "
                                            "Datenstruktur.");
    const QString incomplete = QStringLiteral("Beim Kopiervorgang sind Fehler aufgetreten.");
    using R = BaseDataResult;
    // An existing but empty Konfig is no failure; baseDataFailureText gives an empty text for Ok.
    QTest::newRow("empty Konfig") << Scenario::EmptyKonfig << R::Ok << QString();
    QTest::newRow("missing Konfig") << Scenario::MissingKonfig << R::NoSource << noSource;
    QTest::newRow("Konfig is a file") << Scenario::KonfigIsAFile << R::NoSource << noSource;
    QTest::newRow("data dir below a file")
        << Scenario::DataDirBelowAFile << R::NoRights << noRights;
    QTest::newRow("dangling link") << Scenario::DanglingLink << R::Incomplete << incomplete;
    QTest::newRow("pipe") << Scenario::Fifo << R::Incomplete << incomplete;
    QTest::newRow("target subdirectory is a file")
        << Scenario::TargetSubdirectoryIsAFile << R::Incomplete << incomplete;
    QTest::newRow("empty target subdirectory is a file")
        << Scenario::TargetEmptySubdirectoryIsAFile << R::Incomplete << incomplete;
    QTest::newRow("target file is a directory")
        << Scenario::TargetFileIsADirectory << R::Incomplete << incomplete;
    QTest::newRow("unreadable Konfig") << Scenario::UnreadableKonfig << R::NoSource << noSource;
    QTest::newRow("unreadable subdirectory")
        << Scenario::UnreadableSubdirectory << R::NoSource << noSource;
    QTest::newRow("unreadable file") << Scenario::UnreadableFile << R::Incomplete << incomplete;
    QTest::newRow("data dir not creatable")
        << Scenario::DataDirNotCreatable << R::NoRights << noRights;
    QTest::newRow("data dir not writable")
        << Scenario::DataDirNotWritable << R::Incomplete << incomplete;
    QTest::newRow("target subdirectory not enterable")
        << Scenario::TargetSubdirectoryNotEnterable << R::NoRights << noRights;
    const QString insideKonfig = QStringLiteral(
        "Das Datenverzeichnis darf nicht im Ordner 'Konfig' der Kontora-Installation liegen.");
    QTest::newRow("data dir is Konfig")
        << Scenario::DataDirIsKonfig << R::TargetInsideSource << insideKonfig;
    QTest::newRow("data dir below Konfig")
        << Scenario::DataDirBelowKonfig << R::TargetInsideSource << insideKonfig;
}

void tst_BaseDataCopy::outcomes()
{
    QFETCH(Scenario, scenario);
    QFETCH(BaseDataResult, result);
    QFETCH(QString, message);

    Fixture fx;
    // The three Konfig-state scenarios get no files; every other one gets the same four, among
    // them the marker and a template.
    const bool hasContent = scenario != Scenario::EmptyKonfig &&
                            scenario != Scenario::MissingKonfig &&
                            scenario != Scenario::KonfigIsAFile;
    // The marker of complete base data, whose presence in the target is checked below.
    const QString marker = QStringLiteral("res/Lay!Ticket!!Fields.fcd");
    if (hasContent) {
        fx.file(marker, "fields");
        fx.file(QStringLiteral("Daten/NewCont.fdb"), "new contacts");
        fx.file(QStringLiteral("Daten/Vorlage.ini"), "template");
        fx.file(QStringLiteral("Zuletzt/Ende.ini"), "last");
    }
    // One locked path per scenario at most; lockUp records its old permissions so they can be put
    // back after the run.
    QFileDevice::Permissions restore;
    QString restorePath;
    const auto lockUp = [&](const QString &path, QFileDevice::Permissions permissions) {
        restorePath = path;
        restore = QFile::permissions(path);
        QVERIFY(QFile::setPermissions(path, permissions));
    };
    // Owner may list and enter but not create or write anything.
    const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner;
    switch (scenario) {
    case Scenario::EmptyKonfig:
        break;
    case Scenario::MissingKonfig:
        QVERIFY(QDir(fx.konfig).removeRecursively());
        break;
    case Scenario::KonfigIsAFile:
        QVERIFY(QDir(fx.konfig).removeRecursively());
        Fixture::write(fx.productDir + QStringLiteral("Konfig"), "not a folder");
        break;
    case Scenario::DataDirBelowAFile:
        // mkpath cannot make a folder below a regular file, which yields NoRights.
        Fixture::write(fx.path(QStringLiteral("Datei")), "in the way");
        fx.dataDir = fx.path(QStringLiteral("Datei/Kontora18"));
        break;
    case Scenario::DanglingLink:
        // The link points at a name that does not exist.
        QVERIFY(QFile::link(QStringLiteral("weg.ini"),
                            fx.konfig + QStringLiteral("Daten/Verweis.ini")));
        break;
    case Scenario::Fifo:
        // A pipe is neither a file nor a folder; the copy counts it as a loss.
        QCOMPARE(
            ::mkfifo(QFile::encodeName(fx.konfig + QStringLiteral("Daten/Rohr")).constData(), 0644),
            0);
        break;
    case Scenario::TargetSubdirectoryIsAFile:
        // A file stands where the Daten folder must go, so nothing under Daten can be copied,
        // including NewCont.fdb.
        fx.dataFile(QStringLiteral("Daten"), "in the way");
        break;
    case Scenario::TargetEmptySubdirectoryIsAFile:
        // An empty folder whose target name is taken by a file.
        fx.dir(QStringLiteral("Leer"));
        fx.dataFile(QStringLiteral("Leer"), "in the way");
        break;
    case Scenario::TargetFileIsADirectory:
        // A folder stands where the file Vorlage.ini must go.
        QVERIFY(QDir().mkpath(fx.dataDir + QStringLiteral("/Daten/Vorlage.ini")));
        break;
    case Scenario::UnreadableKonfig:
        lockUp(fx.konfig, {});
        break;
    case Scenario::UnreadableSubdirectory:
        // Only one folder is locked, yet the result is NoSource and no step happens, so the count
        // pass meets it before copying starts.
        lockUp(fx.konfig + QStringLiteral("Zuletzt"), {});
        break;
    case Scenario::UnreadableFile:
        lockUp(fx.konfig + QStringLiteral("Daten/Vorlage.ini"), {});
        break;
    case Scenario::DataDirNotCreatable:
        QVERIFY(QDir().mkpath(fx.path(QStringLiteral("Gesperrt"))));
        lockUp(fx.path(QStringLiteral("Gesperrt")), readOnly);
        fx.dataDir = fx.path(QStringLiteral("Gesperrt/Kontora18"));
        break;
    case Scenario::DataDirNotWritable:
        // The Fixture already made the folder; it ends read-only, which gives Incomplete rather
        // than NoRights.
        QVERIFY(QDir().mkpath(fx.dataDir));
        lockUp(fx.dataDir, readOnly);
        break;
    case Scenario::TargetSubdirectoryNotEnterable:
        QVERIFY(QDir().mkpath(fx.dataDir + QStringLiteral("/Daten")));
        // The target subfolder exists but cannot be entered, which yields NoRights.
        lockUp(fx.dataDir + QStringLiteral("/Daten"), {});
        break;
    case Scenario::DataDirIsKonfig:
        fx.dataDir = fx.konfig;
        break;
    case Scenario::DataDirBelowKonfig:
        fx.dataDir = fx.konfig + QStringLiteral("Daten/Kontora18");
        break;
    }
    // Taken after the setup and compared after the run: the copy must change nothing in Konfig.
    const QMap<QString, QByteArray> konfigBefore = treeSnapshot(fx.konfig, true);

    BaseDataResult got = BaseDataResult::Ok;
    bool rightsTaken = true;
    {
        WithoutOverrideRights rights;
        // A scenario that locks nothing runs even where the rights cannot be taken.
        rightsTaken = restorePath.isEmpty() || rights.isActive();
        if (rightsTaken)
            got = fx.run();
    }
    // Put back before any check or skip can return from the test.
    if (!restorePath.isEmpty())
        QFile::setPermissions(restorePath, restore);
    if (!rightsTaken)
        QSKIP("Cannot take away the rights that pass over permission bits.");

    QCOMPARE(got, result);
    QCOMPARE(baseDataFailureText(got), message);
    // These two results stop the run before the copy pass shows a step.
    if (result == BaseDataResult::NoSource || result == BaseDataResult::TargetInsideSource)
        QVERIFY(fx.progress.steps.isEmpty());
    // Every step has a number of its own, also after a loss.
    for (qsizetype i = 0; i < fx.progress.steps.size(); ++i)
        QCOMPARE(fx.progress.steps.at(i), qint32(i + 1));
    // The two scenarios that removed or replaced Konfig have no tree to compare.
    if (scenario != Scenario::MissingKonfig && scenario != Scenario::KonfigIsAFile)
        QCOMPARE(treeSnapshot(fx.konfig, true), konfigBefore);
    // What could be copied is there, and the templates are dealt with only after a full copy.
    if (hasContent && result == BaseDataResult::Incomplete &&
        scenario != Scenario::DataDirNotWritable)
        QCOMPARE(fx.dataContent(QStringLiteral("Zuletzt/Ende.ini")), QByteArray("last"));
    // Excluded where the target Daten folder is blocked or the data directory cannot be written,
    // since NewCont.fdb could not be copied there.
    if (hasContent && result == BaseDataResult::Incomplete &&
        scenario != Scenario::TargetSubdirectoryIsAFile && scenario != Scenario::DataDirNotWritable)
        QCOMPARE(fx.dataContent(QStringLiteral("Daten/NewCont.fdb")), QByteArray("new contacts"));
    // Only a complete copy is marked as one; the report names what failed and why.
    if (result != BaseDataResult::TargetInsideSource)
        QCOMPARE(fx.dataExists(marker), hasContent && result == BaseDataResult::Ok);
    // Every failure needs a path and a reason, and the report holds more than one line.
    if (result == BaseDataResult::Incomplete || result == BaseDataResult::NoRights) {
        QVERIFY(fx.report.failed() > 0);
        QVERIFY(!fx.report.failures().isEmpty());
        for (const CopyReport::Failure &failure : fx.report.failures())
            QVERIFY2(!failure.path.isEmpty() && !failure.reason.isEmpty(),
                     qPrintable(fx.report.lines().join(u'\n')));
        QVERIFY(fx.report.lines().size() > 1);
    } else {
        QCOMPARE(fx.report.failed(), 0);
    }
}

void tst_BaseDataCopy::reportsATargetThatRunsOutOfSpace()
{
    Fixture fx;
    fx.file(QStringLiteral("Daten/Klein.ini"), "small");
    fx.file(QStringLiteral("Daten/Groß.fdb"), pattern(3 * 1024 * 1024, 'b'));
    fx.file(QStringLiteral("res/Auch klein.ini"), "small too");

    BaseDataResult got;
    {
        // 1 MiB lets the two small files through while the 3 MiB file goes past it; the limit ends
        // with the scope before the checks.
        FileSizeLimit limit(1024 * 1024);
        QVERIFY(limit.isActive());
        got = fx.run();
    }
    QCOMPARE(got, BaseDataResult::Incomplete);
    // The file that did not fit is not left behind cut short.
    QVERIFY(!fx.dataExists(QStringLiteral("Daten/Groß.fdb")));
    // The files beside the one that did not fit are still copied whole.
    QCOMPARE(fx.dataContent(QStringLiteral("Daten/Klein.ini")), QByteArray("small"));
    QCOMPARE(fx.dataContent(QStringLiteral("res/Auch klein.ini")), QByteArray("small too"));
}

// The marker of complete base data is copied after every other file and after the templates:
// no step of the walk sees it, not even one after the walk has met it, and at the end the
// databases are in place beside it.
void tst_BaseDataCopy::putsTheMarkerInPlaceLast()
{
    Fixture fx;
    fx.file(QStringLiteral("res/Lay!Ticket!!Fields.fcd"), "fields");
    fx.file(QStringLiteral("Daten/NewCont.fdb"), "new contacts");
    fx.file(QStringLiteral("Daten/NewLog.fdb"), "new log");
    for (int i = 0; i < 40; ++i)
        fx.file(QStringLiteral("res/Feld %1.fcd").arg(i), pattern(20000 + i, 'f'));
    // dataDir has no trailing slash before the run, hence the slash here.
    fx.progress.watched = fx.dataDir + QStringLiteral("/res/Lay!Ticket!!Fields.fcd");

    QCOMPARE(fx.run(Edition::SmallBusiness), BaseDataResult::Ok);
    QCOMPARE(fx.progress.watchedSeenAt, QList<qint32>());
    QCOMPARE(fx.dataContent(QStringLiteral("res/Lay!Ticket!!Fields.fcd")), QByteArray("fields"));
    QCOMPARE(fx.dataContent(QStringLiteral("Daten/Contact.fdb")), QByteArray("new contacts"));
    // The marker, two templates and 40 field files: 1 + 2 + 40 = 43; the two folders are no copied
    // files.
    QCOMPARE(fx.report.copied(), 43);
    QCOMPARE(fx.report.present(), 0);
    qint64 bytes = 0;
    // Folder entries count no bytes; the files sum to 6 + 12 + 7 + (40 * 20000 + 780) = 800805.
    for (const QByteArray &content : treeSnapshot(fx.konfig, false))
        bytes += content == "<dir>" ? 0 : content.size();
    QCOMPARE(fx.report.written(), bytes);
}

// Files under the temporary names of copies whose process has ended are removed; those of a copy
// still running stay, and so does everything else. The files that are there count as present.
void tst_BaseDataCopy::removesWhatKilledCopiesLeft()
{
    Fixture fx;
    fx.file(QStringLiteral("Daten/NewCont.fdb"), pattern(50000, 'c'));
    fx.file(QStringLiteral("Daten/Vorlage.ini"), "template");
    fx.dataFile(QStringLiteral("Daten/Vorlage.ini"), "template");
    // A process that has started and ended yields the id of a process that no longer runs.
    QProcess ended;
    ended.start(QStringLiteral("true"), {});
    QVERIFY(ended.waitForStarted());
    const qint64 endedId = ended.processId();
    QVERIFY(ended.waitForFinished());
    // section(u'~', 3) keeps this process's own name from its fourth '~'-separated field on, so
    // the made-up names end like a real one and differ in the process id they carry.
    const QString hostPart = Platform::ownedName(Platform::kCopyStem).section(u'~', 3);
    const auto leftover = [&](qint64 processId) -> QString {
        return QStringLiteral("Daten/.") + Platform::kCopyStem + u'~' + QString::number(processId) +
               QStringLiteral("~3~") + hostPart;
    };
    fx.dataFile(leftover(endedId), pattern(20000, 'c'));
    // The test's parent still runs while the test does, so this leftover must stay.
    fx.dataFile(leftover(::getppid()), pattern(30000, 'c'));

    QCOMPARE(fx.run(Edition::Professional), BaseDataResult::Ok);
    QVERIFY(!fx.dataExists(leftover(endedId)));
    QVERIFY(fx.dataExists(leftover(::getppid())));
    // Only the ended process's file is removed; the Vorlage.ini already in the target counts as
    // present.
    QCOMPARE(fx.report.removedLeftovers(), 1);
    QCOMPARE(fx.report.present(), 1);
    QCOMPARE(fx.report.copied(), 1);
    // The first line of the report names how many leftovers were removed.
    QVERIFY(fx.report.lines().first().contains(QStringLiteral("1 Reste abgebrochener Kopien")));
}

QTEST_GUILESS_MAIN(tst_BaseDataCopy)
#include "tst_basedatacopy.moc"
