#include "wizard/frmmdi.h"

#include "platform/systemservices.h"
#include "startup/global.h"
#include "startup/module.h"
#include "wizard/controls/pushbutton.h"
#include "wizard/inputblocker.h"
#include "wizard/pages/headerbar.h"
#include "wizard/pages/helppanel.h"
#include "wizard/pages/pagearea.h"
#include "wizard/pages/wizardpage.h"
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
    m_pages = new PageArea(this, *this, *m_systemServices);
    m_help = new HelpPanel(this, m_pages);
    m_header = new HeaderBar(this);
    connect(m_pages, &PageArea::pageRequested, this, &frmMDI::ShowPage);
    connect(m_header, &HeaderBar::backClicked, this, [this] { ShowPage(Page::EditionChoice); });
    connect(m_header, &HeaderBar::helpClicked, m_help, &HelpPanel::showHelp);
    connect(m_help, &HelpPanel::closed, m_header, &HeaderBar::focusHelp);
    m_pages->page(Page::EditionChoice);
    Form_Load();
}

frmMDI::~frmMDI()
{
    Form_QueryUnload();
}

void frmMDI::Form_Load()
{
    m_pages->setShowTabs(false);
    m_help->setShowTabs(false);

    // The page area spans the header bar plus the same margin on both sides.
    m_pages->resize(m_header->width() + 2 * (m_header->x() - m_pages->x()), m_pages->height());
    // The width of Hider, the caption of hovAppPath and the product folder in lblHideText are
    // set where their pages are built, which is always after this.

    // A fixed-size dialog: the header bar keeps its margin on both sides, the page area its
    // margin all round.
    setFixedSize(2 * m_header->x() + m_header->width(), 2 * m_pages->y() + m_pages->height());

    m_help->setGeometry(m_pages->geometry());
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
    WizardPage *page = m_pages->page(PageNr);
    m_header->setHeader(PageFacts::of(PageNr).header);
    page->aboutToShow();

    const int p = static_cast<int>(PageNr);
    m_pages->setSelectedItem(p);
    m_header->setButtonsVisible(p > 1, PageNr != Page::Progress);

    // The new page paints before a long operation of the caller starts.
    QCoreApplication::processEvents();
}

// While a copy or a database check runs, the input blocker refuses the close request and says
// why; a copy cannot be left half done.
void frmMDI::closeEvent(QCloseEvent *event)
{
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
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_pages->buildAll();
                m_help->build();
            },
            Qt::QueuedConnection);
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
    const auto *page = static_cast<const WizardPage *>(m_pages->currentWidget());
    PushButton *button = page->cancelButton();
    if (button && !button->isHidden() && button->isEnabled()) {
        button->click();
        return;
    }
    QWidget::keyPressEvent(event);
}
