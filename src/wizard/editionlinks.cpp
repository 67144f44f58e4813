#include "wizard/frmmdi.h"

#include "setup/personalsetup.h"
#include "startup/global.h"

// The four edition links share one handler. Only the first one sets anything up; the others
// choose the edition and move on.
void frmMDI::lnkEdition_Click(int Index)
{
    switch (Index) {
    case 0: {
        Edition = ::Edition::Personal;
        PersonalSetup road(*this, global(), *m_systemServices);
        road.EinrichtenPersonal();
        break;
    }
    case 2:
        Edition = ::Edition::SmallBusiness;
        ShowPage(Page::SmallBusiness);
        break;
    case 3:
        Edition = ::Edition::Professional;
        ShowPage(Page::Professional);
        break;
    default:
        ShowPage(Page::MultiUser);
        break;
    }
}
