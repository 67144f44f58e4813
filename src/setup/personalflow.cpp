#include "wizard/frmmdi.h"

void frmMDI::EinrichtenPersonal()
{
}
