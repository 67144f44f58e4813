// The OK button of the further-workstation page: the road takes over the configuration file in
// the product directory.

#include "wizard/frmmdi.h"

#include "setup/furtherworkstation.h"
#include "startup/global.h"

void frmMDI::cmdNetzEdOK_Click()
{
    FurtherWorkstation road(*this, global());
    road.Einrichten();
    // The file's edition stays selected, whatever became of the rest.
    if (const std::optional<::Edition> edition = road.edition())
        Edition = *edition;
}
