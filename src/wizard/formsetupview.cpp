// What the roads of the set-up show on the form, handed to the pages concerned: pages, the
// progress and failures of page 1, page 7 after a new multi-user set-up, and the end of the
// assistant.

#include "wizard/frmmdi.h"

#include "setup/basedatacopy.h"
#include "setup/copyreport.h"
#include "unattended/runlog.h"
#include "wizard/inputblocker.h"
#include "wizard/pages/configfilepage.h"
#include "wizard/pages/editionchoicepage.h"
#include "wizard/pages/headerbar.h"
#include "wizard/pages/pagearea.h"
#include "wizard/pages/progresspage.h"
#include "wizard/wartecursor.h"

#include <QCoreApplication>

void frmMDI::showPage(Page page)
{
    ShowPage(page);
}

void frmMDI::showFailure(const QString &message, const QString &status, bool closeButton)
{
    log(QStringLiteral("Fehler! ") + message + QStringLiteral(" | ") + status);
    m_header->setHeader(QStringLiteral("Fehler!"));
    m_pages->progress().showFailure(message, status, closeButton);
    showLogFile();
}

void frmMDI::showCopyFailure(const QString &status)
{
    log(baseDataFailurePanelText() + QStringLiteral(" | ") + status);
    m_pages->progress().showPanelFailure(baseDataFailurePanelText(), status, true);
    showLogFile();
}

void frmMDI::showLogFile()
{
    if (m_log)
        m_pages->progress().showLogFile(m_log->fileName());
}

void frmMDI::copyStarted(const SharedProgress &progress)
{
    log(QStringLiteral("Die Basisdaten werden kopiert."));
    m_pages->progress().copyStarted(progress);
    m_inputBlocker = std::make_unique<InputBlocker>(
        this, QStringLiteral("Bitte warten: Die Basisdaten werden kopiert. Danach lässt sich der "
                             "Assistent schließen."));
}

void frmMDI::copyFinished(const CopyReport &report)
{
    m_pages->progress().copyFinished();
    m_inputBlocker.reset();
    for (const QString &line : report.lines())
        log(line);
}

void frmMDI::showCompletion()
{
    m_header->setHeader(QStringLiteral("Vielen Dank, dass Sie Kontora einsetzen!"));
    // No way back, no help.
    m_header->setButtonsVisible(false, false);
    m_pages->page(Page::Progress);
    // Not through ShowPage, which would put the page's own header back.
    m_pages->setSelectedItem(static_cast<int>(Page::Progress));
    m_pages->progress().showCompletion();
}

void frmMDI::showCloseInsteadOfStart()
{
    m_pages->progress().showCloseInsteadOfStart();
}

void frmMDI::hideWindow()
{
    hide();
}

void frmMDI::endAssistant()
{
    // The road has decided to end: no question holds it up.
    Form_QueryUnload();
    close();
    // A window that was hidden before it closed does not end the event loop as the last window;
    // the assistant must end all the same.
    QCoreApplication::quit();
}

void frmMDI::showConfigFilePage()
{
    m_pages->carryOverToConfigFile();
    ShowPage(Page::ConfigFile);
}

ConfigFileData frmMDI::configPageInput()
{
    return m_pages->configFile().input();
}

void frmMDI::databaseCheckStarted(bool testLinks)
{
    if (testLinks)
        m_pages->setServerTestBusy(true);
    SetzeWartecursor(true);
    m_inputBlocker = std::make_unique<InputBlocker>(
        this, QStringLiteral("Bitte warten: Die Datenbank wird geprüft. Danach lässt sich der "
                             "Assistent schließen."));
}

void frmMDI::databaseCheckFinished(bool testLinks)
{
    m_inputBlocker.reset();
    if (testLinks)
        m_pages->setServerTestBusy(false);
    SetzeWartecursor(false);
}

void frmMDI::log(const QString &text)
{
    if (m_log)
        m_log->write(text);
}

void frmMDI::refuseOldFormat()
{
    m_pages->editionChoice().closeMultiUser();
    ShowPage(Page::EditionChoice);
}
