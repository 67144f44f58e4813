// The rules of the shared data directory: the caption after a folder choice and the search for
// an installation on the chosen path, against real folders.

#include "platformfiles.h"
#include "setup/shareddatadirectory.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// Calls dataDirLinkCaption and existingInstallation directly with data rows; the second works
// against folders made on disk.
class tst_SharedDataDirectory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void caption_data();
    void caption();
    void existingInstance_data();
    void existingInstance();
};

void tst_SharedDataDirectory::caption_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("expected");

    // "C:\" stands as the caption before any choice; each row gives the folder returned by the
    // choice and the caption then shown.
    const QString none = QStringLiteral("C:\\");
    // A folder not named like the product gets "Kontora" and a separator appended: "D:\Netz"
    // becomes "D:\Netz\Kontora\". A folder already ending in "Kontora", with or without a
    // separator, only gains the trailing separator.
    QTest::newRow("other folder") << QStringLiteral("D:\\Netz") << none
                                  << QStringLiteral("D:\\Netz\\Kontora\\");
    QTest::newRow("product folder")
        << QStringLiteral("D:\\Netz\\Kontora") << none << QStringLiteral("D:\\Netz\\Kontora\\");
    QTest::newRow("product folder with separator")
        << QStringLiteral("D:\\Netz\\Kontora\\") << none << QStringLiteral("D:\\Netz\\Kontora\\");
    // The name comparison is case-sensitive: "kontora" counts as another folder and still gets
    // "Kontora\" appended.
    QTest::newRow("letter case counts") << QStringLiteral("D:\\Netz\\kontora") << none
                                        << QStringLiteral("D:\\Netz\\kontora\\Kontora\\");
    // When the chosen value equals the current caption, the caption stays as it is; otherwise
    // "C:\" would become "C:\Kontora\".
    QTest::newRow("cancelled") << none << none << none;
    QTest::newRow("cancelled after a choice")
        << QStringLiteral("D:\\Netz\\Kontora\\") << QStringLiteral("D:\\Netz\\Kontora\\")
        << QStringLiteral("D:\\Netz\\Kontora\\");
    // Paths with forward slashes get a forward slash as the separator.
    QTest::newRow("Linux folder") << QStringLiteral("/srv/netz") << none
                                  << QStringLiteral("/srv/netz/Kontora/");
    QTest::newRow("Linux product folder")
        << QStringLiteral("/srv/netz/Kontora") << none << QStringLiteral("/srv/netz/Kontora/");
}

void tst_SharedDataDirectory::caption()
{
    QFETCH(QString, chosen);
    QFETCH(QString, caption);
    QFETCH(QString, expected);
    QCOMPARE(dataDirLinkCaption(chosen, caption), expected);
}

void tst_SharedDataDirectory::existingInstance_data()
{
    QTest::addColumn<QString>("existing"); // folders made below the root
    QTest::addColumn<QString>("chosen");   // below the root
    QTest::addColumn<QString>("found");    // below the root, empty for none

    // A folder named like the product that holds a Daten folder counts as an installation. The
    // result is the path up to that folder, with no trailing separator, whether the choice lies
    // inside it or is the folder itself.
    QTest::newRow("inside an installation")
        << QStringLiteral("Firma/Kontora/Daten") << QStringLiteral("Firma/Kontora/Filiale/")
        << QStringLiteral("Firma/Kontora");
    QTest::newRow("the installation itself")
        << QStringLiteral("Firma/Kontora/Daten") << QStringLiteral("Firma/Kontora/")
        << QStringLiteral("Firma/Kontora");
    // Where letter case names the same folder, the product's own spelling names it.
    QTest::newRow("lower-case product name")
        << QStringLiteral("Firma/kontora/Daten") << QStringLiteral("Firma/kontora/Filiale/")
        << (kNamesIgnoreCase ? QStringLiteral("Firma/Kontora") : QStringLiteral("Firma/kontora"));
    // The found path keeps the backslashes of the chosen path, not the root's forward slashes.
    QTest::newRow("backslashes") << QStringLiteral("Firma/Kontora/Daten")
                                 << QStringLiteral("Firma\\Kontora\\Filiale\\")
                                 << QStringLiteral("Firma\\Kontora");
    // Only the deeper Kontora holds Daten, and that one is returned.
    QTest::newRow("second occurrence")
        << QStringLiteral("A/Kontora/B/Kontora/Daten") << QStringLiteral("A/Kontora/B/Kontora/C/")
        << QStringLiteral("A/Kontora/B/Kontora");
    // A product-named folder without Daten is not an installation.
    QTest::newRow("product folder without Daten")
        << QStringLiteral("Firma/Kontora/Archiv") << QStringLiteral("Firma/Kontora/Filiale/")
        << QString();
    // Folder names are matched whole: "KontoraAlt" is not the product's folder.
    QTest::newRow("name only begins with the product")
        << QStringLiteral("Firma/KontoraAlt/Daten") << QStringLiteral("Firma/KontoraAlt/Neu/")
        << QString();
    QTest::newRow("nothing there") << QString() << QStringLiteral("Firma/Kontora/") << QString();
}

void tst_SharedDataDirectory::existingInstance()
{
    QFETCH(QString, existing);
    QFETCH(QString, chosen);
    QFETCH(QString, found);
    // Each row gets its own temporary root, removed at the end of the row, so rows never see each
    // other's folders.
    QTemporaryDir root;
    // An empty "existing" makes no folder, for the row with nothing on disk.
    if (!existing.isEmpty())
        QVERIFY(QDir().mkpath(root.filePath(existing)));

    const QString base = root.path() + u'/';
    // Fragments are joined to the root with '/'. An empty "found" expects an empty string, meaning
    // no installation.
    QCOMPARE(existingInstallation(base + chosen), found.isEmpty() ? QString() : base + found);
}

QTEST_GUILESS_MAIN(tst_SharedDataDirectory)
#include "tst_shareddatadirectory.moc"
