#pragma once

// A workstation's product installation with the product's base data, a shared data directory
// beside it, and KTClient.cfg as the first workstation writes it: what the tests of a further
// workstation start from, with the form or without a window.

#include "config/fileaccess.h"
#include "config/fuelltext.h"
#include "config/konfiginhalt.h"
#include "productinstallation.h"
#include "startup/settings.h"

#include <QDir>

#include <optional>

// The marker file of the base data, below "Konfig" and below a data directory.
inline const QString kMarker = QStringLiteral("res/Lay!Ticket!!Fields.fcd");

// The product's base data in the installation's "Konfig" folder, and an empty shared data
// directory beside the installation.
class BaseDataInstallation : public ProductInstallation
{
public:
    BaseDataInstallation()
    {
        write(konfig() + QStringLiteral("/Kontora.ini"), "[Kontora]\r\nVersion=18\r\n");
        write(konfig() + QStringLiteral("/Daten/NewCont.fdb"), QByteArray(7000, 'c'));
        write(konfig() + QStringLiteral("/Daten/NewLog.fdb"), QByteArray(900, 'l'));
        write(konfig() + u'/' + kMarker, "fields");
        QDir().mkpath(sharedDir());
    }

    QString konfig() const { return productDir() + QStringLiteral("Konfig"); }
    QString sharedDir() const { return root() + QStringLiteral("/Netz/Kontora/"); }
    QString configFile() const { return productDir() + QStringLiteral("KTClient.cfg"); }
};

// A configuration file as the first workstation writes it, with the key of the settings; false
// when it was not written.
[[nodiscard]] inline bool writeConfigFile(const QString &path, const ConfigFileData &daten)
{
    const std::optional<QByteArray> inhalt =
        KonfigInhalt(daten, Settings::defaults().fileKey, systemRandom);
    return inhalt && SchreibeDatei(path, *inhalt);
}
