#include "wizard/frmmdi.h"

#include "platform/systemservices.h"
#include "startup/global.h"
#include "wizard/controls/flatedit.h"
#include "wizard/controls/hoverlink.h"
#include "wizard/controls/label.h"
#include "wizard/controls/pushbutton.h"
#include "wizard/controls/tabcontrol.h"
#include "wizard/controls/tabpage.h"
#include "wizard/controls/tag.h"
#include "wizard/inputblocker.h"
#include "wizard/pagetable.h"
#include "wizard/pictures.h"
#include "wizard/progresspage.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QScreen>

namespace {

frmMDI *s_instance = nullptr;

} // namespace

frmMDI::frmMDI(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frmMDI"));
    setWindowTitle(QStringLiteral("Kontora :: Einrichtungsassistent"));
    setWindowIcon(Pictures::windowIcon());
    setAttribute(Qt::WA_StyledBackground);
    s_instance = this;
    createControls();
    connectHeader();
    ensurePage(0);
    Form_Load();
}

frmMDI::~frmMDI()
{
    Form_QueryUnload();
    if (s_instance == this)
        s_instance = nullptr;
}

frmMDI *frmMDI::instance()
{
    return s_instance;
}

void frmMDI::Form_Load()
{
    m_systemServices = std::make_unique<SystemServices>(global().settings.personalBaseFolder);

    Controls::setTag(m_lblHead, m_lblHead->caption());

    m_tabTab->setShowTabs(false);
    m_tabHelp->setShowTabs(false);

    // The page area spans the header bar plus the same margin on both sides.
    m_tabTab->resize(m_lblHead->width() + 2 * (m_lblHead->x() - m_tabTab->x()), m_tabTab->height());
    // The width of Hider, the caption of hovAppPath and the product folder in lblHideText are
    // set where their pages are made (ensurePage), which is always after this.

    // A fixed-size dialog: the header bar keeps its margin on both sides, the page area its
    // margin all round.
    setFixedSize(2 * m_lblHead->x() + m_lblHead->width(), 2 * m_tabTab->y() + m_tabTab->height());

    m_tabHelp->setGeometry(m_tabTab->geometry());
    m_tabHelp->hide();

    // Centred on the screen; a screen smaller than the form leaves it partly off screen.
    if (const QScreen *screen = this->screen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }

    ShowPage(Page::EditionChoice);
}

void frmMDI::setHeader(const QString &text)
{
    // The text stands in a quoted attribute of the markup, so its quotes, "<" and "&" go in as
    // entities rather than ending the attribute or breaking the markup.
    const QString escaped = text.toHtmlEscaped().replace(u'\'', QLatin1String("&apos;"));
    QString caption = Controls::tag(m_lblHead);
    caption.replace(QLatin1String("@TXT"), escaped, Qt::CaseSensitive);
    m_lblHead->setCaption(caption);
}

int frmMDI::currentPage() const
{
    return m_tabTab->selectedItem();
}

bool frmMDI::isHelpOpen() const
{
    return !m_tabHelp->isHidden();
}

void frmMDI::ShowPage(Page PageNr)
{
    const PageFacts &facts = PageFacts::of(PageNr);
    ensurePage(facts.control);
    setHeader(facts.header);
    if (PageNr == Page::Professional)
        prepareProfessionalPage();
    else if (PageNr == Page::ConfigFile)
        prepareConfigFilePage();

    const int p = static_cast<int>(PageNr);
    m_tabTab->setSelectedItem(p);
    m_cmdGoBack->setVisible(p > 1);
    m_cmdHelp->setVisible(PageNr != Page::Progress);

    // The new page paints before a long operation of the caller starts.
    QCoreApplication::processEvents();
}

void frmMDI::prepareProfessionalPage()
{
    const Global &state = global();
    if (state.storedSqlServer.isEmpty())
        return;
    m_txtLogin[0]->setText(state.storedSqlServer);
    m_txtLogin[1]->setText(state.storedSqlLogin);
}

// Small-Business needs no SQL Server data: its fields go and the path moves up.
void frmMDI::prepareConfigFilePage()
{
    const Global &state = global();
    const bool sqlFields = Edition != ::Edition::SmallBusiness;
    if (sqlFields) {
        m_lblDVerPfad->move(m_lblDVerPfad->x(), m_lblInf[17]->y() + m_lblInf[17]->height());
        if (!state.storedSqlServer.isEmpty()) {
            m_txtLoginChk[0]->setText(state.storedSqlServer);
            m_txtLoginChk[1]->setText(state.storedSqlLogin);
        }
    } else {
        m_lblDVerPfad->move(m_lblDVerPfad->x(), m_lblLogin[5]->y());
    }
    m_lnkNetzDir[2]->move(m_lnkNetzDir[2]->x(), m_lblDVerPfad->y() + m_lblDVerPfad->height());
    for (int i = 5; i <= 9; ++i)
        m_lblLogin[i]->setVisible(sqlFields);
    for (FlatEdit *field : m_txtLoginChk)
        field->setVisible(sqlFields);
    m_lblInf[17]->setVisible(sqlFields);
}

// While a copy or a database check runs, the input blocker refuses the close request and says
// why; a copy cannot be left half done.
void frmMDI::closeEvent(QCloseEvent *event)
{
    Form_QueryUnload();
    QWidget::closeEvent(event);
}

void frmMDI::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // Once the first page is on the screen, the other pages are made while the person reads.
    if (!m_restQueued) {
        m_restQueued = true;
        QMetaObject::invokeMethod(this, &frmMDI::ensureAllPages, Qt::QueuedConnection);
    }
}

void frmMDI::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Escape || event->modifiers() != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Escape closes the help panel first; on a page with a cancel button it then cancels.
    if (isHelpOpen()) {
        m_cmdCloseHelp->click();
        return;
    }
    const QWidget *page = m_tabTab->currentWidget();
    for (PushButton *button : m_cmdExit) {
        if (button && button->parentWidget() == page && !button->isHidden() &&
            button->isEnabled()) {
            button->click();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}
