// The handlers that move between pages without set-up work, the quick help, the links to the
// product folder and the price list, closing, and the clean-up when the form unloads.

#include "wizard/frmmdi.h"

#include "platform/dialoghandler.h"
#include "platform/systemservices.h"
#include "setup/nichtgeoeffnet.h"
#include "startup/global.h"
#include "startup/module.h"
#include "wizard/controls/flatedit.h"
#include "wizard/controls/hoverlink.h"
#include "wizard/controls/pushbutton.h"
#include "wizard/controls/tabcontrol.h"
#include "wizard/controls/tag.h"
#include "wizard/wartecursor.h"

#include <QCoreApplication>

void frmMDI::connectHeader()
{
    connect(m_cmdGoBack, &QPushButton::clicked, this, &frmMDI::cmdGoBack_Click);
    connect(m_cmdHelp, &QPushButton::clicked, this, &frmMDI::cmdHelp_Click);
    connect(m_cmdCloseHelp, &QPushButton::clicked, this, &frmMDI::cmdCloseHelp_Click);
}

void frmMDI::connectPage0()
{
    connectIndexed(m_lnkEdition[0], &HoverLink::Click, &frmMDI::lnkEdition_Click, 0);
    connectIndexed(m_lnkEdition[1], &HoverLink::Click, &frmMDI::lnkEdition_Click, 1);
    connectIndexed(m_cmdExit[0], &QPushButton::clicked, &frmMDI::cmdExit_Click, 0);
}

void frmMDI::connectPage1()
{
    connect(m_cmdStartKontora, &QPushButton::clicked, this, &frmMDI::cmdStartKontora_Click);
    connectIndexed(m_cmdExit[1], &QPushButton::clicked, &frmMDI::cmdExit_Click, 1);
}

void frmMDI::connectPage2()
{
    connect(m_lnkMakeClient, &HoverLink::MouseButton, this, &frmMDI::lnkMakeClient_MouseButton);
    connect(m_lnkMakeFirstNetz, &HoverLink::MouseButton, this,
            &frmMDI::lnkMakeFirstNetz_MouseButton);
}

void frmMDI::connectPage3()
{
    connect(m_hovAppPath, &HoverLink::Click, this, &frmMDI::hovAppPath_Click);
    for (int i = 0; i < int(m_lnkMakeConfig.size()); ++i)
        connectIndexed(m_lnkMakeConfig[i], &HoverLink::Click, &frmMDI::lnkMakeConfig_Click, i);
    connect(m_cmdNetzEdOK, &QPushButton::clicked, this, &frmMDI::cmdNetzEdOK_Click);
    connectIndexed(m_cmdExit[2], &QPushButton::clicked, &frmMDI::cmdExit_Click, 2);
}

void frmMDI::connectPage4()
{
    connectIndexed(m_lnkEdition[2], &HoverLink::Click, &frmMDI::lnkEdition_Click, 2);
    connectIndexed(m_lnkEdition[3], &HoverLink::Click, &frmMDI::lnkEdition_Click, 3);
    connectIndexed(m_lnkWeb[0], &HoverLink::MouseButton, &frmMDI::lnkWeb_MouseButton, 0);
    connectIndexed(m_cmdExit[3], &QPushButton::clicked, &frmMDI::cmdExit_Click, 3);
}

void frmMDI::connectPage5()
{
    connectIndexed(m_lnkNetzDir[0], &HoverLink::Click, &frmMDI::lnkNetzDir_Click, 0);
    connect(m_cmdSBEdOK, &QPushButton::clicked, this, &frmMDI::cmdSBEdOK_Click);
    connectIndexed(m_cmdExit[5], &QPushButton::clicked, &frmMDI::cmdExit_Click, 5);
}

void frmMDI::connectProfessionalPage()
{
    for (int i = 0; i < int(m_txtLogin.size()); ++i)
        connectIndexed(m_txtLogin[i], &QLineEdit::textChanged, &frmMDI::txtLogin_Change, i);
    connectIndexed(m_lnkNetzDir[1], &HoverLink::Click, &frmMDI::lnkNetzDir_Click, 1);
    connectIndexed(m_lnkSQLServerTest[0], &HoverLink::Click, &frmMDI::lnkSQLServerTest_Click, 0);
    connect(m_cmdProEdOK, &QPushButton::clicked, this, &frmMDI::cmdProEdOK_Click);
    connectIndexed(m_cmdExit[4], &QPushButton::clicked, &frmMDI::cmdExit_Click, 4);
}

void frmMDI::connectConfigFilePage()
{
    for (int i = 0; i < int(m_txtLoginChk.size()); ++i)
        connectIndexed(m_txtLoginChk[i], &QLineEdit::textChanged, &frmMDI::txtLoginChk_Change, i);
    connect(m_lnkMakeKTClient, &HoverLink::MouseButton, this, &frmMDI::lnkMakeKTClient_MouseButton);
    connectIndexed(m_lnkNetzDir[2], &HoverLink::Click, &frmMDI::lnkNetzDir_Click, 2);
    connectIndexed(m_lnkSQLServerTest[1], &HoverLink::Click, &frmMDI::lnkSQLServerTest_Click, 1);
}

void frmMDI::connectHelpPages()
{
    connectIndexed(m_lnkWeb[1], &HoverLink::MouseButton, &frmMDI::lnkWeb_MouseButton, 1);
}

// All six close buttons end the assistant alike.
void frmMDI::cmdExit_Click(int)
{
    close();
}

// There is no page history: back always leads to the choice of page 0.
void frmMDI::cmdGoBack_Click()
{
    ShowPage(Page::EditionChoice);
}

void frmMDI::cmdHelp_Click()
{
    ensurePage(kHelpPages);
    m_tabHelp->setSelectedItem(m_tabTab->selectedItem());
    const int margin = twips(330);
    m_cmdCloseHelp->move(width() - m_cmdCloseHelp->width() - margin,
                         height() - m_cmdCloseHelp->height() - margin);
    m_tabHelp->show();
    m_cmdCloseHelp->show();
    // The covered page is out of the keyboard's reach too, or Space could start a set-up
    // nobody sees.
    m_tabTab->setEnabled(false);
    m_cmdCloseHelp->setFocus();
}

void frmMDI::cmdCloseHelp_Click()
{
    m_tabHelp->hide();
    m_cmdCloseHelp->hide();
    m_tabTab->setEnabled(true);
    if (m_cmdHelp->isVisible())
        m_cmdHelp->setFocus();
}

void frmMDI::lnkMakeClient_MouseButton()
{
    ShowPage(Page::FurtherWorkstation);
}

void frmMDI::lnkMakeFirstNetz_MouseButton()
{
    ShowPage(Page::NewMultiUser);
}

// A configuration file for another workstation; page 7 returns to the page it came from.
void frmMDI::lnkMakeConfig_Click(int Index)
{
    Edition = Index == 0 ? ::Edition::SmallBusiness : ::Edition::Professional;
    Controls::setTag(lnkMakeKTClient(), QString::number(m_tabTab->selectedItem()));
    ShowPage(Page::ConfigFile);
}

void frmMDI::hovAppPath_Click()
{
    const QString folder = m_hovAppPath->caption();
    if (!Platform::DialogHandler::instance().openDocument(QStringLiteral("hovAppPath"), folder))
        MeldeNichtGeoeffnet(Dokumentart::Ordner, folder);
}

void frmMDI::lnkWeb_MouseButton(int Index)
{
    HoverLink *link = m_lnkWeb.at(Index);
    SetzeWartecursor(true);
    link->setEnabled(false);
    QCoreApplication::processEvents();
    const QString address = QStringLiteral("https://") + global().settings.makerHost +
                            QStringLiteral("/kontora/preisliste.htm");
    const bool opened =
        Platform::DialogHandler::instance().openDocument(QStringLiteral("lnkWeb"), address);
    // The link and the pointer come back in every case, before a message about a missing
    // browser.
    link->setEnabled(true);
    SetzeWartecursor(false);
    if (!opened)
        MeldeNichtGeoeffnet(Dokumentart::Adresse, address);
}

// Never cancels: the assistant ends whenever it is asked to, also when no connection was
// ever opened.
void frmMDI::Form_QueryUnload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    Module::release();
    m_systemServices.reset();
}
