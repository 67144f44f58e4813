// The OK button of the further-workstation page: the road takes over the configuration file in
// the product directory.

#include "wizard/frmmdi.h"

#include "setup/databasechecks.h"
#include "setup/furtherworkstation.h"
#include "startup/global.h"

void frmMDI::setDatabaseChecks(std::unique_ptr<DatabaseChecks> checks)
{
    m_databaseChecks = std::move(checks);
}

void frmMDI::cmdNetzEdOK_Click()
{
    // Until Main has plugged the checks in there is no further workstation to set up.
    if (!m_databaseChecks)
        return;
    FurtherWorkstation road(*this, global(), *m_databaseChecks);
    road.Einrichten();
    // The file's edition stays selected, whatever became of the rest.
    if (const std::optional<::Edition> edition = road.edition())
        Edition = *edition;
}
