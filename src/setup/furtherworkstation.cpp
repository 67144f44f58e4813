#include "setup/furtherworkstation.h"

#include "common/directoryexists.h"
#include "common/paths.h"
#include "config/configfileformat.h"
#include "platform/dialoghandler.h"
#include "platform/filesystem.h"
#include "setup/databasechecks.h"
#include "setup/kopierebasisdaten.h"
#include "setup/setupview.h"
#include "setup/shareddatadirectory.h"
#include "setup/zeigeabschluss.h"
#include "startup/global.h"
#include "startup/registryaccess.h"

#include <QDir>

namespace {

// A data directory that the first workstation can have written: an absolute path. The reader's
// placeholder for a missing field, an empty field and a relative path would each put the base
// data and new databases wherever the program happens to run.
bool isDataDirectoryField(const QString &dataDir)
{
    return QDir::isAbsolutePath(Platform::systemPath(dataDir));
}

// The first workstation made the shared data directory and filled it, at least in part. A
// directory that is missing, or empty like the mount point of a share that is not mounted, is
// one this workstation cannot reach; filling it would give this workstation data of its own.
bool isReachable(const QString &dataDir)
{
    if (!directoryExists(dataDir))
        return false;
    return !QDir(Platform::systemPath(dataDir))
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                .isEmpty();
}

} // namespace

FurtherWorkstation::FurtherWorkstation(SetupView &view, Global &state)
    : m_view(view)
    , m_state(state)
{}

ConfigFileStatus FurtherWorkstation::setUp()
{
    // Only the file in this workstation's own product directory counts.
    const QString path = m_state.productDir + ConfigFileFormat::kFileName;
    const ConfigFileStatus status = PruefeKonfigDatei(path);
    if (status == ConfigFileStatus::ClientComplete) {
        ZeigeAbschluss(m_view, m_state);
    } else if (status == ConfigFileStatus::BaseDataMissing) {
        // The copy shows its progress and any failure on the progress page; a complete copy
        // leaves the workstation as complete as one that had the base data.
        m_view.showPage(Page::Progress);
        if (KopiereBasisdaten(m_view, m_state.productDir, m_state.dataDir, *m_edition))
            ZeigeAbschluss(m_view, m_state);
    } else if (status != ConfigFileStatus::OldVersion) {
        // The database check has told about an old version itself.
        const QString where = status == ConfigFileStatus::Missing ? path : m_state.dataDir;
        Platform::DialogHandler::instance().messageBox(
            QStringLiteral("arbeitsplatz.fehler"), configFileStatusText(status, where),
            QStringLiteral("Fehler beim Registrierungsvorgang!"), Platform::MsgStyle::Exclamation);
    }
    return status;
}

ConfigFileStatus FurtherWorkstation::PruefeKonfigDatei(const QString &path)
{
    const ConfigFileReading reading = readConfigFile(path, m_state.settings.fileKey);
    const ConfigFileValues *values = std::get_if<ConfigFileValues>(&reading);
    if (!values)
        return std::get<ConfigFileStatus>(reading);
    if (!isDataDirectoryField(values->dataDir))
        return ConfigFileStatus::InvalidOrDamaged;

    m_state.dataDir = values->dataDir;
    m_state.SQLServerName = values->server;
    m_state.SQLLogin = values->login;
    m_state.SQLKennwort = values->password;

    const std::variant<Edition, ConfigFileStatus> edition = configFileEdition(*values);
    if (const ConfigFileStatus *status = std::get_if<ConfigFileStatus>(&edition))
        return *status;
    m_edition = std::get<Edition>(edition);
    // Nothing is checked, made or written while the share is not there.
    if (!isReachable(m_state.dataDir))
        return ConfigFileStatus::DataDirUnreachable;
    if (m_edition == Edition::SmallBusiness) {
        if (!PruefeDatenbankBuild(m_view, m_state, m_state.dataDir))
            return ConfigFileStatus::OldVersion;
    } else {
        // The check writes the access data back into the module state once they open.
        const QString login = m_state.SQLLogin;
        const QString password = m_state.SQLKennwort;
        if (!PruefeSQLVerbindung(m_view, m_state, m_state.SQLServerName, login, password, password))
            return ConfigFileStatus::SqlServerRefused;
    }

    if (!DateiExistiert(m_state.dataDir + kBaseDataMarker))
        return ConfigFileStatus::BaseDataMissing;
    SchreibeRegistry(QStringLiteral("KTPfad"), m_state.dataDir, 0);
    return ConfigFileStatus::ClientComplete;
}
