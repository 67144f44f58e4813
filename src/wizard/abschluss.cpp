// The completion page: page 1 turns from the progress page into the completion page, and its
// one button closes the assistant and starts the product.

#include "wizard/frmmdi.h"

#include "platform/dialoghandler.h"
#include "startup/global.h"
#include "wizard/controls/infopanel.h"
#include "wizard/controls/label.h"
#include "wizard/controls/progressbar.h"
#include "wizard/controls/pushbutton.h"
#include "wizard/controls/tabcontrol.h"
#include "wizard/controls/vbcolor.h"

namespace {

constexpr quint32 kGreen = 32768;

} // namespace

void frmMDI::showCompletion()
{
    setHeader(QStringLiteral("Vielen Dank, dass Sie Kontora einsetzen!"));
    Label *heading = lblPerHead();
    heading->setCaption(QStringLiteral("Die Konfiguration wurde erfolgreich abgeschlossen."));
    QPalette palette = heading->palette();
    palette.setColor(QPalette::WindowText, QColor(Controls::fromColorValue(kGreen)));
    heading->setPalette(palette);
    prgss()->setValue(prgss()->maximum());
    PushButton *start = cmdStartKontora();
    if (global().startedFromAdmin)
        start->setText(QStringLiteral("Kontora-Administration starten"));

    // Nothing is left to do but to start: no way back, no help.
    infPersonal()->hide();
    start->show();
    m_cmdGoBack->hide();
    m_cmdHelp->hide();

    // Not through ShowPage, which would put the page's own header back.
    m_tabTab->setSelectedItem(1);
    start->setFocus();
}

void frmMDI::cmdStartKontora_Click()
{
    close();
    const Global &state = global();
    const QString program =
        state.productDir + (state.startedFromAdmin ? QStringLiteral("KontoraAdmin.exe")
                                                   : QStringLiteral("Kontora.exe"));
    // The product starts in its own folder and does not keep the assistant waiting.
    Platform::DialogHandler::instance().startProgram(QStringLiteral("cmdStartKontora"), program,
                                                     state.productDir,
                                                     Platform::ShowState::MinimizedActive);
}
