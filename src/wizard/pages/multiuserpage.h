#pragma once

#include "wizard/pages/wizardpage.h"

// Page 2: a further workstation or a new multi-user environment.
class MultiUserPage : public WizardPage
{
    Q_OBJECT

public:
    explicit MultiUserPage(const TabControl &tabs);

protected:
    void create() override;
};
