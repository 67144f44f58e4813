#include "wizard/frmmdi.h"

void frmMDI::ZeigeAbschluss()
{
}

void frmMDI::cmdStartKontora_Click()
{
}
