/*
 * Holds the eight wizard pages as the items of a tab control and wires the traffic between them.
 * The constructor creates every page object but none of their controls; page() and buildAll() call
 * build(), so controls are made on demand. Every page's pageRequested is forwarded unchanged.
 * Other signals are joined here so that input on one page reruns another page's check. The edition
 * lives here and is passed by reference to the pages that set or read it, so they all share one
 * value.
 */
#include "wizard/pages/pagearea.h"

#include "wizard/controls/twips.h"
#include "wizard/pages/configfilepage.h"
#include "wizard/pages/editionchoicepage.h"
#include "wizard/pages/furtherworkstationpage.h"
#include "wizard/pages/multiuserpage.h"
#include "wizard/pages/newmultiuserpage.h"
#include "wizard/pages/professionalpage.h"
#include "wizard/pages/progresspage.h"
#include "wizard/pages/smallbusinesspage.h"

PageArea::PageArea(QWidget *form, SetupView &view, SystemServices &services)
    : TabControl(form)
{
    setObjectName(QStringLiteral("tabTab"));
    setGeometry(Twips::rect(60, 60, 7515, 4395));
    setFocusPolicy(Qt::NoFocus);

    m_editionChoice = new EditionChoicePage(*this, view, services, m_edition);
    m_progress = new ProgressPage(*this);
    auto *furtherWorkstation = new FurtherWorkstationPage(*this, view, m_edition);
    m_smallBusiness = new SmallBusinessPage(*this, view);
    m_professional = new ProfessionalPage(*this, view);
    m_configFile = new ConfigFilePage(*this, view, m_edition);
    // The array order is the item order: item n shows m_pages[n], and page() indexes the array
    // with the Page value. This order must therefore follow the Page numbering, as in
    // PageFacts::table().
    m_pages = {m_editionChoice,
               m_progress,
               new MultiUserPage(*this),
               furtherWorkstation,
               new NewMultiUserPage(*this, m_edition),
               m_smallBusiness,
               m_professional,
               m_configFile};
    for (WizardPage *page : m_pages) {
        addTab(page, QString());
        // Each page's request is re-emitted by PageArea, so a listener only has to connect to this
        // object.
        connect(page, &WizardPage::pageRequested, this, &PageArea::pageRequested);
    }

    connect(furtherWorkstation, &FurtherWorkstationPage::configFileRequested, this,
            &PageArea::openConfigFilePage);
    connect(m_professional, &ProfessionalPage::inputChanged, this,
            &PageArea::checkEditionPageInput);
    // Starting a connection test on page 6 enables the fields of page 7.
    connect(m_professional, &ProfessionalPage::connectionTestStarting, this,
            [this] { m_configFile->setFieldsEnabled(true); });
    // A directory chosen on any page runs page 7's check as well: its link must follow a
    // directory chosen there even when the page's fields are hidden and nothing else could run
    // the check.
    const auto directoryChosen = [this] {
        checkEditionPageInput();
        m_configFile->checkInput();
    };
    connect(m_smallBusiness, &SmallBusinessPage::dataDirectoryChosen, this, directoryChosen);
    connect(m_professional, &ProfessionalPage::dataDirectoryChosen, this, directoryChosen);
    connect(m_configFile, &ConfigFilePage::dataDirectoryChosen, this, directoryChosen);
}

WizardPage *PageArea::page(Page page)
{
    // at() throws std::out_of_range for a Page outside 0 to 7. Calling build() on every lookup
    // costs nothing after the first call, because build() returns early.
    WizardPage *shown = m_pages.at(static_cast<int>(page));
    shown->build();
    return shown;
}

void PageArea::buildAll()
{
    for (WizardPage *page : m_pages)
        page->build();
}

void PageArea::carryOverToConfigFile()
{
    // For Professional, page 7 receives the SQL fields as well as page 6's directory caption. For
    // every other edition it gets page 5's caption and nullopt in place of the fields.
    if (m_edition == ::Edition::Professional)
        m_configFile->takeOver(m_professional->dataDirCaption(), m_professional->sqlFields());
    else
        m_configFile->takeOver(m_smallBusiness->dataDirCaption(), std::nullopt);
}

void PageArea::setServerTestBusy(bool busy)
{
    m_professional->setServerTestBusy(busy);
    m_configFile->setServerTestBusy(busy);
}

void PageArea::checkEditionPageInput()
{
    // Any edition other than Professional is checked by page 5. It receives the edition so that
    // inputComplete can judge against it.
    if (m_edition == ::Edition::Professional)
        m_professional->checkInput();
    else
        m_smallBusiness->checkInput(m_edition);
}

// A configuration file for another workstation; page 7 returns to the page it came from.
void PageArea::openConfigFilePage()
{
    // selectedItem() is read before the request switches away, so it is the page being left.
    // Casting it to Page relies on item n showing page n.
    m_configFile->setReturnPage(Page(selectedItem()));
    Q_EMIT pageRequested(Page::ConfigFile);
}
