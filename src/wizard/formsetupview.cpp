// What the roads of the set-up show on the form: pages, the progress and failures of page 1,
// and the end of the assistant.

#include "wizard/frmmdi.h"

#include "setup/basedatacopy.h"

#include "wizard/controls/flatedit.h"
#include "wizard/controls/hoverlink.h"
#include "wizard/controls/infopanel.h"
#include "wizard/controls/label.h"
#include "wizard/controls/pushbutton.h"
#include "wizard/controls/tabpage.h"
#include "wizard/controls/vbcolor.h"
#include "wizard/inputblocker.h"
#include "wizard/progresspage.h"
#include "wizard/wartecursor.h"

#include <QCoreApplication>

void frmMDI::showPage(Page page)
{
    ShowPage(page);
}

// The panel moves up into the place of the page heading.
void frmMDI::showFailure(const QString &message, const QString &status, bool closeButton)
{
    lblPerHead()->hide();
    InfoPanel *panel = infPersonal();
    panel->move(panel->x(), lblPerHead()->y());
    setHeader(QStringLiteral("Fehler!"));
    showPanelFailure(message, status, closeButton);
}

void frmMDI::showCopyFailure(const QString &status)
{
    showPanelFailure(baseDataFailurePanelText(), status, true);
}

// The panel's text in dark red, the status below it, and perhaps the page's close button.
void frmMDI::showPanelFailure(const QString &message, const QString &status, bool closeButton)
{
    infPersonal()->setText(message);
    infPersonal()->setTextColor(Controls::darkRed);
    lblStat()->setCaption(status);
    if (closeButton)
        cmdExit(1)->show();
}

void frmMDI::copyStarted(const SharedProgress &progress)
{
    m_progressPage = std::make_unique<ProgressPage>(prgss(), lblStat(), progress);
    m_inputBlocker = std::make_unique<InputBlocker>(
        this, QStringLiteral("Bitte warten: Die Basisdaten werden kopiert. Danach lässt sich der "
                             "Assistent schließen."));
}

void frmMDI::copyFinished()
{
    m_progressPage->finish();
    m_progressPage.reset();
    m_inputBlocker.reset();
}

void frmMDI::showCloseInsteadOfStart()
{
    cmdStartKontora()->hide();
    cmdExit(1)->show();
}

bool frmMDI::isBusy() const
{
    return m_inputBlocker != nullptr;
}

void frmMDI::hideWindow()
{
    hide();
}

void frmMDI::endAssistant()
{
    close();
    // A window that was hidden before it closed does not end the event loop as the last window;
    // the assistant must end all the same.
    QCoreApplication::quit();
}

void frmMDI::showConfigFilePage()
{
    const bool professional = Edition == ::Edition::Professional;
    lnkNetzDir(2)->setCaption(lnkNetzDir(professional ? 1 : 0)->caption());
    if (professional) {
        for (int k = 0; k < 4; ++k)
            txtLoginChk(k)->setText(txtLogin(k)->text());
    }
    txtLoginChk_Change(0);
    Hider()->show();
    ShowPage(Page::ConfigFile);
}

const QString frmMDI::kServerTestCaption = QStringLiteral("Verbindungsdaten jetzt überprüfen");

// While a check runs the test links of page 6 and 7 say so and cannot be clicked again.
void frmMDI::setServerTestLinksBusy(bool busy)
{
    for (int i = 0; i < 2; ++i) {
        lnkSQLServerTest(i)->setCaption(busy ? QStringLiteral("Prüfe, Moment bitte...")
                                             : kServerTestCaption);
        lnkSQLServerTest(i)->setEnabled(!busy);
    }
}

void frmMDI::databaseCheckStarted(bool testLinks)
{
    if (testLinks)
        setServerTestLinksBusy(true);
    SetzeWartecursor(true);
    m_inputBlocker = std::make_unique<InputBlocker>(
        this, QStringLiteral("Bitte warten: Die Datenbank wird geprüft. Danach lässt sich der "
                             "Assistent schließen."));
}

void frmMDI::databaseCheckFinished(bool testLinks)
{
    m_inputBlocker.reset();
    if (testLinks)
        setServerTestLinksBusy(false);
    SetzeWartecursor(false);
}

void frmMDI::refuseOldFormat()
{
    lnkEdition(1)->setEnabled(false);
    ShowPage(Page::EditionChoice);
}
