#include "setup/zeigeabschluss.h"

#include "setup/setupview.h"
#include "startup/global.h"
#include "startup/registryaccess.h"

void ZeigeAbschluss(SetupView &view, const Global &state)
{
    view.showCompletion();
    SchreibeRegistry(QStringLiteral("KTPfad"), state.dataDir, 0);
}
