#pragma once

#include "common/edition.h"
#include "wizard/pages/wizardpage.h"

class HoverLink;
class SetupView;

// Page 3: a further workstation from KTClient.cfg in the product directory, and the links that
// make such a file for another workstation.
class FurtherWorkstationPage : public WizardPage
{
    Q_OBJECT

public:
    FurtherWorkstationPage(const TabControl &tabs, SetupView &view, ::Edition &edition);

Q_SIGNALS:
    // A configuration file for the edition now chosen; its page returns here when saved.
    void configFileRequested();

protected:
    void create() override;

private:
    void hovAppPath_Click();
    void lnkMakeConfig_Click(int Index);
    void cmdNetzEdOK_Click();

    SetupView &m_view;
    ::Edition &m_edition;
    HoverLink *m_hovAppPath = nullptr;
};
