#include "setup/productstart.h"

#include "platform/dialoghandler.h"
#include "startup/global.h"

void startProduct(const Global &state)
{
    const QString program =
        state.productDir + (state.startedFromAdmin ? QStringLiteral("KontoraAdmin.exe")
                                                   : QStringLiteral("Kontora.exe"));
    Platform::DialogHandler::instance().startProgram(QStringLiteral("cmdStartKontora"), program,
                                                     state.productDir,
                                                     Platform::ShowState::MinimizedActive);
}
