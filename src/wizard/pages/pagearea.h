#pragma once

#include "common/edition.h"
#include "setup/page.h"
#include "wizard/controls/tabcontrol.h"

#include <array>

class ConfigFilePage;
class EditionChoicePage;
class ProfessionalPage;
class ProgressPage;
class SetupView;
class SmallBusinessPage;
class SystemServices;
class WizardPage;

// The page area of the form ("tabTab"): the eight wizard pages as the items of a tab control
// without tabs, item n showing page n, and what the pages share: the selected edition, chosen
// on pages 0, 3 and 4 and read by pages 5 to 7, and the checks that one page's input runs on
// another.
class PageArea : public TabControl
{
    Q_OBJECT

public:
    PageArea(QWidget *form, SetupView &view, SystemServices &services);

    // The page, its controls made.
    WizardPage *page(Page page);
    // Makes the controls of every page that has none yet.
    void buildAll();

    EditionChoicePage &editionChoice() { return *m_editionChoice; }
    ProgressPage &progress() { return *m_progress; }
    ConfigFilePage &configFile() { return *m_configFile; }

    // Page 7 after a new multi-user set-up takes over the input of the edition's page.
    void carryOverToConfigFile();
    // The connection test links of pages 6 and 7.
    void setServerTestBusy(bool busy);

Q_SIGNALS:
    // A control of a page leads to another page.
    void pageRequested(Page page);

private:
    // The check of the page the edition's road starts from; page 5 for any edition but
    // Professional.
    void checkEditionPageInput();
    void openConfigFilePage();

    ::Edition m_edition = ::Edition::Personal;
    std::array<WizardPage *, kPageCount> m_pages{};
    EditionChoicePage *m_editionChoice = nullptr;
    ProgressPage *m_progress = nullptr;
    SmallBusinessPage *m_smallBusiness = nullptr;
    ProfessionalPage *m_professional = nullptr;
    ConfigFilePage *m_configFile = nullptr;
};
