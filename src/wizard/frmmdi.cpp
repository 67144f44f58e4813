#include "wizard/frmmdi.h"

#include "platform/dialoghandler.h"
#include "platform/systemservices.h"
#include "setup/unfinishedsetup.h"
#include "startup/global.h"
#include "startup/module.h"
#include "unattended/runlog.h"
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
    connect(m_header, &HeaderBar::backClicked, this, &frmMDI::cmdGoBack_Click);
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

void frmMDI::cmdGoBack_Click()
{
    if (!mayLeave(*this, global(), Leaving::FirstPage))
        return;
    if (m_help->isOpen())
        m_help->hideHelp();
    ShowPage(Page::EditionChoice);
}

// While a copy or a database check runs, the input blocker refuses the close request and says
// why; a copy cannot be left half done. A set-up that has changed the disk is left unfinished
// only when the person says so.
void frmMDI::closeEvent(QCloseEvent *event)
{
    if (!m_unloaded && !mayLeave(*this, global(), Leaving::Assistant)) {
        event->ignore();
        return;
    }
    Form_QueryUnload();
    QWidget::closeEvent(event);
}

// Once it is closing, the assistant ends whenever it is asked to, also when no connection was
// ever opened.
void frmMDI::Form_QueryUnload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    Module::release();
    m_systemServices.reset();
    if (m_log) {
        m_log->write(QStringLiteral("Der Einrichtungsassistent wurde beendet."));
        Platform::DialogHandler::instance().setRequestLog(nullptr);
    }
}

void frmMDI::setLog(std::unique_ptr<RunLog> log)
{
    m_log = std::move(log);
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

namespace {

bool isEnter(const QKeyEvent *event)
{
    return (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
           (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool isEscape(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier;
}

// A button of the page that the keyboard may press: shown and enabled.
PushButton *pressable(PushButton *button)
{
    return button && button->isVisible() && button->isEnabled() ? button : nullptr;
}

} // namespace

// What no control took: Return presses the page's default button, Escape closes the help panel
// or presses the page's cancel button; elsewhere both do nothing.
void frmMDI::keyPressEvent(QKeyEvent *event)
{
    const auto *page = static_cast<const WizardPage *>(m_pages->currentWidget());
    if (isEnter(event) && !event->isAutoRepeat()) {
        if (PushButton *ok = pressable(page->defaultButton()); ok && !m_help->isOpen()) {
            ok->click();
            return;
        }
    } else if (isEscape(event)) {
        if (m_help->isOpen()) {
            m_help->hideHelp();
            return;
        }
        if (PushButton *cancel = pressable(page->cancelButton())) {
            cancel->click();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}
