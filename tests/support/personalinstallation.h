#pragma once

// A product installation for the Personal edition: the product's base data in "Konfig", and
// settings that put the registry store and the Personal base folder into the same temporary
// folder.

#include "productinstallation.h"
#include "treesnapshot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>

class PersonalInstallation : public ProductInstallation
{
public:
    PersonalInstallation()
    {
        setBaseFolder(root() + QStringLiteral("/Eigene Dateien/Büro Norvell"));
    }

    QString konfig() const { return productDir() + QStringLiteral("Konfig"); }
    // As the system services report it: with a final separator.
    QString baseFolder() const { return m_baseFolder + u'/'; }
    // As the road sets it, before the copy completes it with a separator.
    QString dataDir() const { return baseFolder() + QStringLiteral("Kontora18"); }

    void setBaseFolder(const QString &folder)
    {
        m_baseFolder = folder;
        writeSettings(folder);
    }

    void dir(const QString &underKonfig) const { QDir().mkpath(konfig() + u'/' + underKonfig); }
    void file(const QString &underKonfig, const QByteArray &content) const
    {
        write(konfig() + u'/' + underKonfig, content);
    }
    void link(const QString &underKonfig, const QString &target) const
    {
        const QString path = konfig() + u'/' + underKonfig;
        QDir().mkpath(QFileInfo(path).path());
        QFile::link(target, path);
    }

    // A tree with everything a real one brings: the template databases, nested folders, an empty
    // folder, umlauts and blanks, hidden entries, and a link back up the tree.
    void fillKonfig() const
    {
        file(QStringLiteral("Kontora.ini"), "[Kontora]\r\nVersion=18\r\n");
        file(QStringLiteral("Daten/NewCont.fdb"), QByteArray(70000, 'c'));
        file(QStringLiteral("Daten/NewLog.fdb"), QByteArray(9000, 'l'));
        file(QStringLiteral("Daten/Notizen/Benutzer 1/Erste Schritte.txt"), "Willkommen");
        file(QStringLiteral("res/Feldliste.ini"), "Name=Text");
        file(QStringLiteral("Geschäftsbriefe für Büro/Grüße an Kunden.rtf"), "{\\rtf1 Grüße}");
        dir(QStringLiteral("Leer"));
        file(QStringLiteral(".versteckt.ini"), "hidden");
        file(QStringLiteral(".Cache/inner.dat"), "hidden too");
        file(QStringLiteral("Daten/.lock"), "hidden lock");
        link(QStringLiteral("res/Zurück"), QStringLiteral(".."));
    }

    // Enough files that the copy outlasts many turns of the event loop.
    static constexpr int kManyFiles = 3000;
    void fillWithManyFiles() const
    {
        for (int i = 0; i < kManyFiles; ++i)
            file(QStringLiteral("Daten/Datei %1.txt").arg(i), "x");
    }

    // The tree as a complete copy must look: no hidden entries, the templates in place.
    QMap<QString, QByteArray> expectedCopy() const
    {
        QMap<QString, QByteArray> tree = treeSnapshot(konfig(), false);
        const auto rename = [&tree](const QString &from, const QString &to) {
            if (tree.contains(from))
                tree.insert(to, tree.take(from));
        };
        rename(QStringLiteral("Daten/NewCont.fdb"), QStringLiteral("Daten/Contact.fdb"));
        rename(QStringLiteral("Daten/NewLog.fdb"), QStringLiteral("Daten/KTLog.fdb"));
        return tree;
    }

    // The entries of the base folder, hidden ones included.
    QStringList baseFolderEntries() const
    {
        return QDir(baseFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

private:
    QString m_baseFolder;
};
