// The handlers that move between pages without set-up work, the quick help, the links to the
// product folder and the price list, closing, and the clean-up when the form unloads.

#include "wizard/frmmdi.h"

#include "platform/dialoghandler.h"
#include "platform/systemservices.h"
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
    connectEdition(0);
    connectEdition(1);
    connectExit(0);
}

void frmMDI::connectPage1()
{
    connect(m_cmdStartKontora, &QPushButton::clicked, this, &frmMDI::cmdStartKontora_Click);
    connectExit(1);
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
        connect(m_lnkMakeConfig[i], &HoverLink::Click, this, [this, i] { lnkMakeConfig_Click(i); });
    connect(m_cmdNetzEdOK, &QPushButton::clicked, this, &frmMDI::cmdNetzEdOK_Click);
    connectExit(2);
}

void frmMDI::connectPage4()
{
    connectEdition(2);
    connectEdition(3);
    connectWeb(0);
    connectExit(3);
}

void frmMDI::connectPage5()
{
    connectNetzDir(0);
    connect(m_cmdSBEdOK, &QPushButton::clicked, this, &frmMDI::cmdSBEdOK_Click);
    connectExit(5);
}

void frmMDI::connectProfessionalPage()
{
    for (int i = 0; i < int(m_txtLogin.size()); ++i)
        connect(m_txtLogin[i], &QLineEdit::textChanged, this, [this, i] { txtLogin_Change(i); });
    connectNetzDir(1);
    connectServerTest(0);
    connect(m_cmdProEdOK, &QPushButton::clicked, this, &frmMDI::cmdProEdOK_Click);
    connectExit(4);
}

void frmMDI::connectConfigFilePage()
{
    for (int i = 0; i < int(m_txtLoginChk.size()); ++i)
        connect(m_txtLoginChk[i], &QLineEdit::textChanged, this,
                [this, i] { txtLoginChk_Change(i); });
    connect(m_lnkMakeKTClient, &HoverLink::MouseButton, this, &frmMDI::lnkMakeKTClient_MouseButton);
    connectNetzDir(2);
    connectServerTest(1);
}

void frmMDI::connectHelpPages()
{
    connectWeb(1);
}

void frmMDI::connectExit(int index)
{
    connect(m_cmdExit[index], &QPushButton::clicked, this, [this, index] { cmdExit_Click(index); });
}

void frmMDI::connectEdition(int index)
{
    connect(m_lnkEdition[index], &HoverLink::Click, this,
            [this, index] { lnkEdition_Click(index); });
}

void frmMDI::connectNetzDir(int index)
{
    connect(m_lnkNetzDir[index], &HoverLink::Click, this,
            [this, index] { lnkNetzDir_Click(index); });
}

void frmMDI::connectServerTest(int index)
{
    connect(m_lnkSQLServerTest[index], &HoverLink::Click, this,
            [this, index] { lnkSQLServerTest_Click(index); });
}

void frmMDI::connectWeb(int index)
{
    connect(m_lnkWeb[index], &HoverLink::MouseButton, this,
            [this, index] { lnkWeb_MouseButton(index); });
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
    Platform::DialogHandler::instance().openDocument(QStringLiteral("hovAppPath"),
                                                     m_hovAppPath->caption());
}

void frmMDI::lnkWeb_MouseButton(int Index)
{
    HoverLink *link = m_lnkWeb.at(Index);
    SetzeWartecursor(true);
    link->setEnabled(false);
    QCoreApplication::processEvents();
    // A missing browser is not reported; the link and the pointer come back in every case.
    Platform::DialogHandler::instance().openDocument(
        QStringLiteral("lnkWeb"), QStringLiteral("https://") + global().settings.makerHost +
                                      QStringLiteral("/kontora/preisliste.htm"));
    link->setEnabled(true);
    SetzeWartecursor(false);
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
