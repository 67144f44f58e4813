#include "setup/kopierebasisdaten.h"

#include "common/offthread.h"
#include "setup/basedatacopy.h"
#include "setup/copyreport.h"
#include "setup/setupview.h"
#include "setup/sharedprogress.h"

bool KopiereBasisdaten(SetupView &view, const QString &productDir, QString &dataDir,
                       Edition edition)
{
    SharedProgress progress;
    CopyReport report;
    view.copyStarted(progress);
    // The copy works on copies of its texts: the caller's stay untouched until it has ended.
    const QString source = productDir;
    QString target = dataDir;
    const BaseDataResult result =
        runOffThread([&] { return copyBaseData(source, target, edition, progress, report); });
    dataDir = target;
    view.copyFinished(report);
    if (result == BaseDataResult::Ok)
        return true;
    view.showCopyFailure(baseDataFailureText(result));
    return false;
}
