// Page 6, the Professional edition's SQL Server and shared data directory, and the connection
// test links of pages 6 and 7.

#include "wizard/frmmdi.h"

#include "setup/professionalsetup.h"
#include "startup/global.h"
#include "wizard/controls/flatedit.h"
#include "wizard/controls/hoverlink.h"

namespace {

SqlFields fieldsOf(const std::array<FlatEdit *, 4> &fields)
{
    return {fields[0]->text(), fields[1]->text(), fields[2]->text(), fields[3]->text()};
}

} // namespace

void frmMDI::lnkSQLServerTest_Click(int Index)
{
    setConfigFieldsEnabled(true);
    ProfessionalSetup road(*this, global());
    if (Index == 0) {
        road.testConnection(fieldsOf(m_txtLogin), lnkNetzDir(1)->caption());
        return;
    }
    const std::optional<bool> ready =
        road.testConfiguration(Edition, fieldsOf(m_txtLoginChk), lnkNetzDir(2)->caption());
    if (!ready)
        return;
    // Tested data cannot be changed any more; a further test opens them again.
    setConfigFieldsEnabled(!*ready);
    lnkMakeKTClient()->setEnabled(*ready);
}

void frmMDI::cmdProEdOK_Click()
{
    ProfessionalSetup road(*this, global());
    road.cmdProEdOK(fieldsOf(m_txtLogin), lnkNetzDir(1)->caption());
}

void frmMDI::setConfigFieldsEnabled(bool enabled)
{
    for (int k = 0; k < 4; ++k)
        txtLoginChk(k)->setEnabled(enabled);
    lnkNetzDir(2)->setEnabled(enabled);
}
