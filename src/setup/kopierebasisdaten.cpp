#include "wizard/frmmdi.h"

#include "setup/basedatacopy.h"
#include "setup/progresspage.h"
#include "startup/global.h"
#include "wizard/controls/infopanel.h"
#include "wizard/controls/label.h"
#include "wizard/controls/pushbutton.h"
#include "wizard/controls/vbcolor.h"

// The base data of the product's "Konfig" folder go into the data directory, with the progress
// on page 1. A failure is shown there, with the page's close button, and nothing copied so far
// is taken back.
bool frmMDI::KopiereBasisdaten()
{
    Global &state = global();
    ProgressPage page(prgss(), lblStat());
    const BaseDataResult result = copyBaseData(state.productDir, state.dataDir, Edition, page);
    if (result == BaseDataResult::Ok)
        return true;

    infPersonal()->setText(baseDataFailurePanelText());
    infPersonal()->setTextColor(Controls::darkRed);
    lblStat()->setCaption(baseDataFailureText(result));
    cmdExit(1)->show();
    return false;
}
