#pragma once

// A further workstation as the quiet-mode benchmarks set it up: a product installation in a work
// folder with the program (KONTORA_INSTASSIST) in its client folder, KTClient.cfg of the
// Small-Business edition naming a shared data directory, and its own registry store.

#include "config/fuelltext.h"
#include "config/konfiginhalt.h"
#include "startup/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <unistd.h>

class QuietWorkstation
{
public:
    // productDir ends with "/"; the registry store and the log lie in folder.
    QuietWorkstation(const QString &productDir, const QString &folder)
        : m_productDir(productDir)
        , m_logFile(folder + QStringLiteral("/InstAssist.log"))
        , m_store(folder + QStringLiteral("/registry.reg"))
    {}

    QString productDir() const { return m_productDir; }
    QString konfig() const { return m_productDir + QStringLiteral("Konfig"); }
    QString logFile() const { return m_logFile; }

    // Lays out the installation for the shared data directory shared; false when it could not.
    bool layOut(const QString &shared) const
    {
        const QString client = m_productDir + QStringLiteral("RizezuduDuzuzer/Client");
        QDir().mkpath(client);
        const std::optional<QByteArray> config =
            KonfigInhalt({Edition::SmallBusiness, shared, {}, {}, {}}, Settings::defaults().fileKey,
                         systemRandom);
        // A hard link where it can be: ten stations need no ten copies of the program.
        const QByteArray from = QFile::encodeName(QStringLiteral(KONTORA_INSTASSIST));
        const bool program =
            ::link(from.constData(), QFile::encodeName(this->program()).constData()) == 0 ||
            QFile::copy(QStringLiteral(KONTORA_INSTASSIST), this->program());
        return program && config &&
               writeFile(m_productDir + QStringLiteral("KTClient.cfg"), *config) &&
               writeFile(client + QStringLiteral("/InstAssist.ini"),
                         "[Paths]\nRegistryStore=" + m_store.toUtf8() + '\n');
    }

    // Starts the set-up without a window; its log goes to the log file only.
    void start(QProcess &process) const
    {
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        process.start(program(), {QStringLiteral("~zeigeform"), QStringLiteral("/quiet"),
                                  QStringLiteral("/log=") + m_logFile});
    }

    // Waits for the end of a started set-up; true when it set the workstation up.
    static bool succeeded(QProcess &process)
    {
        return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit &&
               process.exitCode() == 0;
    }

    // A shared data directory as the first workstation leaves it when its copy stopped early:
    // there, not empty, without base data.
    static void prepareShared(const QString &shared)
    {
        QDir().mkpath(shared + QStringLiteral("Daten"));
    }

    static bool writeFile(const QString &path, const QByteArray &content)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    }

private:
    QString program() const
    {
        return m_productDir + QStringLiteral("RizezuduDuzuzer/Client/InstAssist");
    }

    QString m_productDir;
    QString m_logFile;
    QString m_store;
};
