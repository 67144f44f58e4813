// The directory search of the path helpers, on real folders, links and files.

#include "common/directoryexists.h"
#include "writefile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class tst_DirectoryExists : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void directorySearch_data();
    void directorySearch();
};

void tst_DirectoryExists::directorySearch_data()
{
    QTest::addColumn<QString>("path"); // below a folder with "Ordner/", ".Versteckt/", "Datei"
    QTest::addColumn<bool>("found");

    QTest::newRow("directory") << QStringLiteral("Ordner") << true;
    QTest::newRow("with final separator") << QStringLiteral("Ordner/") << true;
    // Backslashes count as separators, and a blank in a name needs no quoting.
    QTest::newRow("Windows separators") << QStringLiteral("Ordner\\Unter ordner") << true;
    QTest::newRow("link to a directory") << QStringLiteral("Verweis") << true;
    // A hidden folder counts as missing, yet a folder below it is found.
    QTest::newRow("hidden directory") << QStringLiteral(".Versteckt") << false;
    QTest::newRow("below a hidden directory") << QStringLiteral(".Versteckt/Kontora17") << true;
    QTest::newRow("file") << QStringLiteral("Datei") << false;
    QTest::newRow("missing") << QStringLiteral("Fehlt") << false;
    // Stays empty at the call below instead of being joined to the fixture path.
    QTest::newRow("empty path") << QString() << false;
}

void tst_DirectoryExists::directorySearch()
{
    QFETCH(QString, path);
    QFETCH(bool, found);
    QTemporaryDir root;
    QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("Ordner/Unter ordner"))));
    QVERIFY(QDir().mkpath(root.filePath(QStringLiteral(".Versteckt/Kontora17"))));
    // The link target is relative, so it resolves next to the link inside the fixture.
    QVERIFY(QFile::link(QStringLiteral("Ordner"), root.filePath(QStringLiteral("Verweis"))));
    QVERIFY(writeFile(root.filePath(QStringLiteral("Datei")), "no folder"));

    // Each case builds its own fixture, and non-empty paths are joined to it with "/".
    QCOMPARE(directoryExists(path.isEmpty() ? path : root.path() + u'/' + path), found);
}

QTEST_GUILESS_MAIN(tst_DirectoryExists)
#include "tst_directoryexists.moc"
