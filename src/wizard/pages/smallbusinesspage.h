#pragma once

#include "common/edition.h"
#include "wizard/pages/wizardpage.h"

class HoverLink;
class SetupView;

// Page 5: the shared data directory of a new Small-Business installation.
class SmallBusinessPage : public WizardPage
{
    Q_OBJECT

public:
    SmallBusinessPage(const TabControl &tabs, SetupView &view);

    // Enables OK once the input is complete for edition.
    void checkInput(::Edition edition);
    QString dataDirCaption();

Q_SIGNALS:
    void dataDirectoryChosen();

protected:
    void create() override;

private:
    void cmdSBEdOK_Click();

    SetupView &m_view;
    HoverLink *m_lnkNetzDir = nullptr;
    PushButton *m_cmdSBEdOK = nullptr;
};
