#include "platform/filecopy.h"
#include "platform/pathcase.h"
#include "platform/shellrename.h"

#include "filesystemfaults.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The file layer under the base-data copy, on the real file system.
class TestFileLayer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void existingTargetSurvivesAFailedCopy_data();
    void existingTargetSurvivesAFailedCopy();
    void upperCaseAsWindows_data();
    void upperCaseAsWindows();
    void renameNeverReplaces_data();
    void renameNeverReplaces();
};

void TestFileLayer::existingTargetSurvivesAFailedCopy_data()
{
    QTest::addColumn<QString>("source");

    QTest::newRow("readable source") << u"Quelle.ini"_s;
    // Sources that cannot be opened at all: the copy fails before it could create anything.
    QTest::newRow("missing source") << u"Fehlt.ini"_s;
    QTest::newRow("source is a folder") << u"Ordner"_s;
}

void TestFileLayer::existingTargetSurvivesAFailedCopy()
{
    QFETCH(QString, source);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir(u"Ordner"_s));
    QFile sourceFile(dir.filePath(u"Quelle.ini"_s));
    QVERIFY(sourceFile.open(QIODevice::WriteOnly));
    sourceFile.write("aus der Grundausstattung");
    sourceFile.close();
    const QString target = dir.filePath(u"Ziel.ini"_s);
    QFile targetFile(target);
    QVERIFY(targetFile.open(QIODevice::WriteOnly));
    targetFile.write("vom Anwender");
    targetFile.close();

    QVERIFY(!Platform::copyFile(dir.filePath(source), target));

    QVERIFY(targetFile.open(QIODevice::ReadOnly));
    QCOMPARE(targetFile.readAll(), QByteArray("vom Anwender"));
}

void TestFileLayer::upperCaseAsWindows_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("upper");

    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("sharp s stays") << u"c:\\users\\weiß\\"_s << u"C:\\USERS\\WEIß\\"_s;
    QTest::newRow("umlauts") << u"d:\\büro\\größe ÿ"_s << u"D:\\BÜRO\\GRÖßE Ÿ"_s;
    QTest::newRow("ligature stays") << u"\uFB00\uFB01"_s << u"\uFB00\uFB01"_s;
    QTest::newRow("n with apostrophe stays") << u"\u0149"_s << u"\u0149"_s;
    QTest::newRow("title-case pair") << u"\u01C6"_s << u"\u01C4"_s;
    QTest::newRow("greek and cyrillic") << u"αβγ жзи"_s << u"ΑΒΓ ЖЗИ"_s;
    QTest::newRow("outside the BMP stays") << u"x\U00010428"_s << u"X\U00010428"_s;
    QTest::newRow("broken surrogate stays")
        << QString(QChar(0xd801)) + u"a"_s << QString(QChar(0xd801)) + u"A"_s;
}

void TestFileLayer::upperCaseAsWindows()
{
    QFETCH(QString, text);
    QFETCH(QString, upper);
    QCOMPARE(Platform::upperCaseAsWindows(text), upper);
}

void TestFileLayer::renameNeverReplaces_data()
{
    QTest::addColumn<bool>("noReplaceRename"); // false: the file system lacks it
    QTest::addColumn<bool>("targetThere");

    QTest::newRow("new name free") << true << false;
    QTest::newRow("new name taken") << true << true;
    QTest::newRow("without no-replace rename, new name free") << false << false;
    QTest::newRow("without no-replace rename, new name taken") << false << true;
}

void TestFileLayer::renameNeverReplaces()
{
    QFETCH(bool, noReplaceRename);
    QFETCH(bool, targetThere);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString from = dir.filePath(u"NewLog.fdb"_s);
    const QString to = dir.filePath(u"KTLog.fdb"_s);
    const auto write = [](const QString &path, const QByteArray &content) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    };
    QVERIFY(write(from, "Vorlage"));
    if (targetThere)
        QVERIFY(write(to, "Protokoll"));

    bool renamed = false;
    const auto rename = [&] { renamed = Platform::shellRename(from, to); };
    if (noReplaceRename)
        rename();
    else if (!withoutNoReplaceRename(rename))
        QSKIP("The kernel does not let this process filter its own system calls.");

    const auto content = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<fehlt>");
    };
    QCOMPARE(renamed, !targetThere);
    QCOMPARE(content(to), targetThere ? QByteArray("Protokoll") : QByteArray("Vorlage"));
    QCOMPARE(content(from), targetThere ? QByteArray("Vorlage") : QByteArray("<fehlt>"));
}

QTEST_GUILESS_MAIN(TestFileLayer)
#include "tst_filelayer.moc"
