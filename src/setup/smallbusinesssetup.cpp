#include "setup/smallbusinesssetup.h"

#include "common/directoryexists.h"
#include "common/edition.h"
#include "setup/shareddatadirectory.h"
#include "setup/unfinishedsetup.h"
#include "startup/global.h"

namespace {

void refuseExisting(const Global &state, const QString &existing)
{
    refuseConfiguration(
        QStringLiteral("smallbusiness.vorhanden"),
        QStringLiteral("Das gemeinsame Datenverzeichnis existiert bereits.\r\r  > '") + existing +
            QStringLiteral("'\r\rSie können Kontora nicht noch einmal über eine existierende "
                           "Instanz einrichten.\r\rSollten Sie eine Neuinstallation wünschen "
                           "(Achtung: Alle bereits in Kontora gespeicherten Kontakte und Daten "
                           "gehen hierbei verloren!), löschen Sie zunächst das existierende "
                           "Datenverzeichnis und starten den Vorgang erneut.") +
            unfinishedSetupHint(state, existing));
}

} // namespace

SmallBusinessSetup::SmallBusinessSetup(SetupView &view, Global &state)
    : m_view(view)
    , m_state(state)
{}

bool SmallBusinessSetup::setUp(const QString &dataDir)
{
    m_state.dataDir = dataDir;
    if (const QString existing = existingInstallation(m_state.dataDir); !existing.isEmpty()) {
        refuseExisting(m_state, existing);
        return false;
    }
    if (directoryExists(m_state.dataDir)) {
        refuseExisting(m_state, m_state.dataDir);
        return false;
    }
    return setUpSharedDataDirectory(m_view, m_state, Edition::SmallBusiness);
}
