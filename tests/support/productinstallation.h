#pragma once

#include "platform/registry.h"
#include "productkeys.h"
#include "writefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QVariant>

// A product installation in a temporary folder: the assistant's folder
// <root>/<product>/RizezuduDuzuzer/Client with its InstAssist.ini, and the registry store file in
// the root, so that nothing reaches the user's own settings (on Windows, where the registry is
// the user's, the program's keys are removed before and after).
class ProductInstallation
{
public:
    explicit ProductInstallation(const QString &productName = QStringLiteral("Kontora"))
        : m_product(m_root.filePath(productName))
    {
        removeProductKeys();
        QDir().mkpath(clientFolder());
        writeSettings();
    }
    ~ProductInstallation() { removeProductKeys(); }
    ProductInstallation(const ProductInstallation &) = delete;
    ProductInstallation &operator=(const ProductInstallation &) = delete;

    QString root() const { return m_root.path(); }
    QString clientFolder() const { return m_product + QStringLiteral("/RizezuduDuzuzer/Client"); }
    QString productDir() const { return m_product + u'/'; }
    // Both as the system names them to the program: with its own separators.
    QString programFolder() const { return QDir::toNativeSeparators(clientFolder()); }
    QString nativeProductDir() const { return QDir::toNativeSeparators(productDir()); }
    QString storeFile() const { return m_root.filePath(QStringLiteral("registry.reg")); }

    // InstAssist.ini as an administrator would write it: the store file, where given the
    // Personal base folder, then further lines as they are; false when it was not written.
    bool writeSettings(const QString &personalBaseFolder = {}, const QByteArray &more = {}) const
    {
        QByteArray content = "[Paths]\nRegistryStore=" + storeFile().toUtf8() + '\n';
        if (!personalBaseFolder.isEmpty())
            content += "PersonalBaseFolder=" + personalBaseFolder.toUtf8() + '\n';
        content += more;
        QFile ini(clientFolder() + QStringLiteral("/InstAssist.ini"));
        return ini.open(QIODevice::WriteOnly) && ini.write(content) == content.size();
    }

    // KTPfad as the registry store holds it; invalid when it was never written.
    QVariant storedDataDir() const
    {
        Registry registry(storeFile());
        registry.setKeyPath(QStringLiteral("SOFTWARE\\Norvell\\Kontora18"));
        return registry.read({}, QStringLiteral("KTPfad")).value_or(QVariant());
    }

    // Writes a file of the installation with its folders. An installation that cannot be laid out
    // ends the test program: no test could say anything about it.
    static void write(const QString &path, const QByteArray &content)
    {
        if (!writeFile(path, content))
            qFatal("Cannot write the test file %s.", qPrintable(path));
    }

private:
    QTemporaryDir m_root;
    QString m_product;
};
