#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// A product installation in a temporary folder: the assistant's folder
// <root>/<product>/RizezuduDuzuzer/Client with its InstAssist.ini, and the registry store file in
// the root, so that nothing reaches the user's own settings.
class ProductInstallation
{
public:
    explicit ProductInstallation(const QString &productName = QStringLiteral("Kontora"))
        : m_product(m_root.filePath(productName))
    {
        QDir().mkpath(clientFolder());
        writeSettings();
    }

    QString root() const { return m_root.path(); }
    QString clientFolder() const { return m_product + QStringLiteral("/RizezuduDuzuzer/Client"); }
    QString productDir() const { return m_product + u'/'; }
    QString storeFile() const { return m_root.filePath(QStringLiteral("registry.reg")); }

    // InstAssist.ini as an administrator would write it: the store file and, where given, the
    // Personal base folder.
    void writeSettings(const QString &personalBaseFolder = {}) const
    {
        QFile ini(clientFolder() + QStringLiteral("/InstAssist.ini"));
        if (!ini.open(QIODevice::WriteOnly))
            return;
        ini.write("[Paths]\nRegistryStore=" + storeFile().toUtf8() + '\n');
        if (!personalBaseFolder.isEmpty())
            ini.write("PersonalBaseFolder=" + personalBaseFolder.toUtf8() + '\n');
    }

private:
    QTemporaryDir m_root;
    QString m_product;
};
