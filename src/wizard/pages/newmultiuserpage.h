#pragma once

#include "common/edition.h"
#include "wizard/pages/wizardpage.h"

// Page 4: the edition of a new multi-user environment, Small-Business or Professional.
class NewMultiUserPage : public WizardPage
{
    Q_OBJECT

public:
    NewMultiUserPage(const TabControl &tabs, ::Edition &edition);

protected:
    void create() override;

private:
    void lnkEdition_Click(int Index);

    ::Edition &m_edition;
};
