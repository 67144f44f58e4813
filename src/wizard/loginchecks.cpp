// The input checks of the SQL Server fields: the button or link that goes on is enabled while
// the input is complete.

#include "wizard/frmmdi.h"

#include "setup/zugangsdaten.h"
#include "wizard/controls/flatedit.h"
#include "wizard/controls/hoverlink.h"
#include "wizard/controls/pushbutton.h"

void frmMDI::txtLogin_Change(int)
{
    // The Small-Business page shares the check, with its own directory and button.
    if (Edition == ::Edition::Professional) {
        cmdProEdOK()->setEnabled(eingabeVollstaendig(Edition, txtLogin(0)->text(),
                                                     txtLogin(2)->text(), txtLogin(3)->text(),
                                                     lnkNetzDir(1)->caption()));
    } else {
        cmdSBEdOK()->setEnabled(eingabeVollstaendig(Edition, {}, {}, {}, lnkNetzDir(0)->caption()));
    }
}

void frmMDI::txtLoginChk_Change(int)
{
    lnkMakeKTClient()->setEnabled(
        eingabeVollstaendig(Edition, txtLoginChk(0)->text(), txtLoginChk(2)->text(),
                            txtLoginChk(3)->text(), lnkNetzDir(2)->caption()));
}
