// The handlers that move between pages without set-up work, the quick help, the links to the
// product folder and the price list, closing, and the clean-up when the form unloads.

#include "wizard/frmmdi.h"

#include "database/adoconnection.h"
#include "platform/dialoghandler.h"
#include "platform/registry.h"
#include "platform/systemservices.h"
#include "startup/global.h"
#include "wizard/controls/hoverlink.h"
#include "wizard/controls/pushbutton.h"
#include "wizard/controls/tabcontrol.h"
#include "wizard/controls/tag.h"
#include "wizard/wartecursor.h"

#include <QCoreApplication>

void frmMDI::connectHandlers(int page)
{
    const auto connectExit = [this](int index) {
        connect(m_cmdExit[index], &QPushButton::clicked, this,
                [this, index] { cmdExit_Click(index); });
    };
    const auto connectEdition = [this](int index) {
        connect(m_lnkEdition[index], &HoverLink::Click, this,
                [this, index] { lnkEdition_Click(index); });
    };
    const auto connectWeb = [this](int index) {
        connect(m_lnkWeb[index], &HoverLink::MouseButton, this,
                [this, index] { lnkWeb_MouseButton(index); });
    };
    switch (page) {
    case -1:
        connect(m_cmdGoBack, &QPushButton::clicked, this, &frmMDI::cmdGoBack_Click);
        connect(m_cmdHelp, &QPushButton::clicked, this, &frmMDI::cmdHelp_Click);
        connect(m_cmdCloseHelp, &QPushButton::clicked, this, &frmMDI::cmdCloseHelp_Click);
        break;
    case 0:
        connectEdition(0);
        connectEdition(1);
        connectExit(0);
        break;
    case 1:
        connect(m_cmdStartKontora, &QPushButton::clicked, this, &frmMDI::cmdStartKontora_Click);
        connectExit(1);
        break;
    case 2:
        connect(m_lnkMakeClient, &HoverLink::MouseButton, this, &frmMDI::lnkMakeClient_MouseButton);
        connect(m_lnkMakeFirstNetz, &HoverLink::MouseButton, this,
                &frmMDI::lnkMakeFirstNetz_MouseButton);
        break;
    case 3:
        connect(m_hovAppPath, &HoverLink::Click, this, &frmMDI::hovAppPath_Click);
        for (int i = 0; i < int(m_lnkMakeConfig.size()); ++i)
            connect(m_lnkMakeConfig[i], &HoverLink::Click, this,
                    [this, i] { lnkMakeConfig_Click(i); });
        connectExit(2);
        break;
    case 4:
        connectEdition(2);
        connectEdition(3);
        connectWeb(0);
        connectExit(3);
        break;
    case 5:
        connectExit(5);
        break;
    case 7:
        connectExit(4);
        break;
    case kHelpPages:
        connectWeb(1);
        break;
    }
}

// All six close buttons end the assistant alike.
void frmMDI::cmdExit_Click(int)
{
    close();
}

// There is no page history: back always leads to the choice of page 0.
void frmMDI::cmdGoBack_Click()
{
    ShowPage(0);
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
    ShowPage(3);
}

void frmMDI::lnkMakeFirstNetz_MouseButton()
{
    ShowPage(4);
}

// A configuration file for another workstation; page 7 returns to the page it came from.
void frmMDI::lnkMakeConfig_Click(int Index)
{
    Edition = Index == 0 ? 2 : 3;
    Controls::setTag(m_lnkMakeKTClient, QString::number(m_tabTab->selectedItem()));
    ShowPage(7);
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
    Global &state = global();
    if (state.adoConn)
        state.adoConn->close();
    m_systemServices.reset();
    state.registry.reset();
    state.adoConn.reset();
}
