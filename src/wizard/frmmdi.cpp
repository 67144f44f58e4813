#include "wizard/frmmdi.h"

#include "platform/systemservices.h"
#include "startup/global.h"
#include "startup/module.h"
#include "wizard/controls/pushbutton.h"
#include "wizard/controls/tabcontrol.h"
#include "wizard/controls/twips.h"
#include "wizard/inputblocker.h"
#include "wizard/pages/configfilepage.h"
#include "wizard/pages/editionchoicepage.h"
#include "wizard/pages/furtherworkstationpage.h"
#include "wizard/pages/headerbar.h"
#include "wizard/pages/helppanel.h"
#include "wizard/pages/multiuserpage.h"
#include "wizard/pages/newmultiuserpage.h"
#include "wizard/pages/professionalpage.h"
#include "wizard/pages/progresspage.h"
#include "wizard/pages/smallbusinesspage.h"
#include "wizard/pagetable.h"
#include "wizard/pictures.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QScreen>

frmMDI::frmMDI(QWidget *parent)
    : QWidget(parent)
    , m_systemServices(std::make_unique<SystemServices>(global().settings.personalBaseFolder))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frmMDI"));
    setWindowTitle(QStringLiteral("Kontora :: Einrichtungsassistent"));
    setWindowIcon(Pictures::windowIcon());
    setAttribute(Qt::WA_StyledBackground);
    // Created bottom to top: each control lies above the ones made before it, so the header
    // stays visible over the page area and the help's close button over the help panel.
    createPages();
    m_help = new HelpPanel(this, m_tabTab);
    m_header = new HeaderBar(this);
    connectPages();
    m_pages[0]->build();
    Form_Load();
}

frmMDI::~frmMDI()
{
    Form_QueryUnload();
}

void frmMDI::createPages()
{
    m_tabTab = new TabControl(this);
    m_tabTab->setObjectName(QStringLiteral("tabTab"));
    m_tabTab->setGeometry(Twips::rect(60, 60, 7515, 4395));
    m_tabTab->setFocusPolicy(Qt::NoFocus);
    const TabControl &tabs = *m_tabTab;
    m_editionChoice = new EditionChoicePage(tabs, *this, *m_systemServices, m_edition);
    m_progress = new ProgressPage(tabs);
    m_smallBusiness = new SmallBusinessPage(tabs, *this);
    m_professional = new ProfessionalPage(tabs, *this);
    m_configFile = new ConfigFilePage(tabs, *this, m_edition);
    m_pages = {m_editionChoice,
               m_progress,
               new MultiUserPage(tabs),
               new FurtherWorkstationPage(tabs, *this, m_edition),
               new NewMultiUserPage(tabs, m_edition),
               m_smallBusiness,
               m_professional,
               m_configFile};
    for (WizardPage *page : m_pages)
        m_tabTab->addTab(page, QString());
}

void frmMDI::connectPages()
{
    for (WizardPage *page : m_pages)
        connect(page, &WizardPage::pageRequested, this, &frmMDI::ShowPage);
    connect(static_cast<FurtherWorkstationPage *>(m_pages[3]),
            &FurtherWorkstationPage::configFileRequested, this, &frmMDI::openConfigFilePage);
    connect(m_professional, &ProfessionalPage::inputChanged, this, &frmMDI::checkEditionPageInput);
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

    connect(m_header, &HeaderBar::backClicked, this, [this] { ShowPage(Page::EditionChoice); });
    connect(m_header, &HeaderBar::helpClicked, m_help, &HelpPanel::showHelp);
    connect(m_help, &HelpPanel::closed, m_header, &HeaderBar::focusHelp);
}

void frmMDI::buildAllPages()
{
    for (WizardPage *page : m_pages)
        page->build();
    m_help->build();
}

void frmMDI::Form_Load()
{
    m_tabTab->setShowTabs(false);
    m_help->setShowTabs(false);

    // The page area spans the header bar plus the same margin on both sides.
    m_tabTab->resize(m_header->width() + 2 * (m_header->x() - m_tabTab->x()), m_tabTab->height());
    // The width of Hider, the caption of hovAppPath and the product folder in lblHideText are
    // set where their pages are built, which is always after this.

    // A fixed-size dialog: the header bar keeps its margin on both sides, the page area its
    // margin all round.
    setFixedSize(2 * m_header->x() + m_header->width(), 2 * m_tabTab->y() + m_tabTab->height());

    m_help->setGeometry(m_tabTab->geometry());
    m_help->hide();

    // Centred on the screen; a screen smaller than the form leaves it partly off screen.
    if (const QScreen *screen = this->screen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }

    ShowPage(Page::EditionChoice);
}

void frmMDI::ShowPage(Page PageNr)
{
    WizardPage *page = m_pages.at(static_cast<int>(PageNr));
    page->build();
    m_header->setHeader(PageFacts::of(PageNr).header);
    page->aboutToShow();

    const int p = static_cast<int>(PageNr);
    m_tabTab->setSelectedItem(p);
    m_header->setButtonsVisible(p > 1, PageNr != Page::Progress);

    // The new page paints before a long operation of the caller starts.
    QCoreApplication::processEvents();
}

void frmMDI::checkEditionPageInput()
{
    if (m_edition == ::Edition::Professional)
        m_professional->checkInput();
    else
        m_smallBusiness->checkInput(m_edition);
}

// A configuration file for another workstation; page 7 returns to the page it came from.
void frmMDI::openConfigFilePage()
{
    m_configFile->setReturnPage(Page(m_tabTab->selectedItem()));
    ShowPage(Page::ConfigFile);
}

void frmMDI::closeEvent(QCloseEvent *event)
{
    // A running copy cannot be left half done: the close request waits for its end.
    if (isBusy()) {
        event->ignore();
        return;
    }
    Form_QueryUnload();
    QWidget::closeEvent(event);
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

void frmMDI::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // Once the first page is on the screen, the other pages are made while the person reads.
    if (!m_restQueued) {
        m_restQueued = true;
        QMetaObject::invokeMethod(this, &frmMDI::buildAllPages, Qt::QueuedConnection);
    }
}

void frmMDI::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Escape || event->modifiers() != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Escape closes the help panel first; on a page with a cancel button it then cancels.
    if (m_help->isOpen()) {
        m_help->hideHelp();
        return;
    }
    const auto *page = static_cast<const WizardPage *>(m_tabTab->currentWidget());
    PushButton *button = page->cancelButton();
    if (button && !button->isHidden() && button->isEnabled()) {
        button->click();
        return;
    }
    QWidget::keyPressEvent(event);
}
