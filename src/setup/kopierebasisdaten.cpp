#include "wizard/frmmdi.h"

bool frmMDI::KopiereBasisdaten()
{
    return false;
}
