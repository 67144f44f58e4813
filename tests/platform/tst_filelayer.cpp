#include "platform/filecopy.h"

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

QTEST_GUILESS_MAIN(TestFileLayer)
#include "tst_filelayer.moc"
