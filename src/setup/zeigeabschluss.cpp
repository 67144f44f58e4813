#include "setup/zeigeabschluss.h"

#include "setup/setupview.h"
#include "startup/global.h"
#include "startup/registryaccess.h"

void ZeigeAbschluss(SetupView &view, Global &state)
{
    state.unfinishedDataDir.clear();
    view.showCompletion();
    SchreibeRegistry(QStringLiteral("KTPfad"), state.dataDir, 0);
}
