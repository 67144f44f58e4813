#pragma once

#include "common/edition.h"
#include "wizard/pages/wizardpage.h"

#include <array>

class HoverLink;
class SetupView;
class SystemServices;

// Page 0: single-user or multi-user. The single-user link sets up the Personal edition at once.
class EditionChoicePage : public WizardPage
{
    Q_OBJECT

public:
    EditionChoicePage(const TabControl &tabs, SetupView &view, SystemServices &services,
                      ::Edition &edition);

    // After a database of an older format: no further multi-user set-up in this run.
    void closeMultiUser();

protected:
    void create() override;

private:
    void lnkEdition_Click(int Index);

    SetupView &m_view;
    SystemServices &m_services;
    ::Edition &m_edition;
    std::array<HoverLink *, 2> m_lnkEdition{};
};
