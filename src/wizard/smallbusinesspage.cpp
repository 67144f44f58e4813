// Page 5: the shared data directory of a new Small-Business installation; and the folder choice
// that the directory links of pages 5, 6 and 7 share.

#include "wizard/frmmdi.h"

#include "setup/shareddatadirectory.h"
#include "setup/smallbusinesssetup.h"
#include "startup/global.h"
#include "wizard/controls/hoverlink.h"

void frmMDI::lnkNetzDir_Click(int Index)
{
    HoverLink *link = lnkNetzDir(Index);
    m_Dlg.fileName = link->caption();
    m_Dlg.title = QStringLiteral("Bitte bestimmen Sie den Installationspfad für das gemeinsame "
                                 "Datenverzeichnis:");
    m_Dlg.showBrowseFolder(QStringLiteral("lnkNetzDir"));
    link->setCaption(NetzDirCaption(m_Dlg.fileName, link->caption()));
    // Page 7's check as well: its link must follow a directory chosen there even when the
    // page's fields are hidden and nothing else could run the check.
    txtLogin_Change(0);
    txtLoginChk_Change(0);
}

void frmMDI::cmdSBEdOK_Click()
{
    SmallBusinessSetup road(*this, global());
    road.cmdSBEdOK(lnkNetzDir(0)->caption());
}
