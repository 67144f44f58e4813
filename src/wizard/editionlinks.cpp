#include "wizard/frmmdi.h"

// The four edition links share one handler. Only the first one sets anything up; the others
// choose the edition and move on.
void frmMDI::lnkEdition_Click(int Index)
{
    switch (Index) {
    case 0:
        Edition = 0;
        EinrichtenPersonal();
        break;
    case 2:
        Edition = 2;
        ShowPage(5);
        break;
    case 3:
        Edition = 3;
        ShowPage(6);
        break;
    default:
        ShowPage(2);
        break;
    }
}
