/*
 * Builds page 1, which follows a set-up: a heading, a progress bar, and an info panel that holds
 * the status line. Callers drive it in order. copyStarted binds a ProgressDisplay to the bar and
 * the status line for the copying, and copyFinished finishes the display and drops it. After that,
 * either showCompletion or one of the failure methods rewrites the page. Every public method
 * except copyFinished calls build() first. The start button closes the window and then starts the
 * product.
 */
#include "wizard/pages/progresspage.h"

#include "setup/productstart.h"
#include "startup/global.h"
#include "wizard/controls/infopanel.h"
#include "wizard/controls/label.h"
#include "wizard/controls/progressbar.h"
#include "wizard/controls/pushbutton.h"
#include "wizard/controls/twips.h"
#include "wizard/controls/vbcolor.h"
#include "wizard/formbuilder.h"
#include "wizard/progressdisplay.h"

namespace {

// The color value passed to Controls::fromColorValue for the heading on completion.
constexpr quint32 kGreen = 32768;

} // namespace

ProgressPage::ProgressPage(const TabControl &tabs)
    : WizardPage(1, tabs)
{}

ProgressPage::~ProgressPage() = default;

void ProgressPage::create()
{
    m_lblPerHead = FormBuilder::label(this, QStringLiteral("lblPerHead"),
                                      QStringLiteral("Ihre Arbeitsumgebung wird eingerichtet..."),
                                      960, 1560, 5535, 285);
    FormBuilder::makeBold(m_lblPerHead);
    m_prgss = new ProgressBar(this);
    m_prgss->setObjectName(QStringLiteral("prgss"));
    m_prgss->setGeometry(Twips::rect(960, 2040, 5535, 285));
    m_prgss->setAccessibleName(QStringLiteral("Fortschritt"));

    m_infPersonal = new InfoPanel(QStringLiteral("In Arbeit..."), this);
    m_infPersonal->setObjectName(QStringLiteral("infPersonal"));
    m_infPersonal->setGeometry(Twips::rect(840, 2880, 5775, 780));
    m_lblStat = FormBuilder::label(m_infPersonal, QStringLiteral("lblStat"),
                                   QStringLiteral("Initialisierung..."), 120, 360, 5535, 330);

    m_cmdStartKontora = FormBuilder::button(
        this, QStringLiteral("cmdStartKontora"), QStringLiteral("Schließen und Kontora starten"),
        4500, FormBuilder::kButtonTop, 2715, FormBuilder::kButtonHeight);
    // Both the start button and the close button stay hidden until the outcome is known.
    // showCompletion shows the start button; showCloseInsteadOfStart, or a failure with
    // closeButton set, shows the close button.
    m_cmdStartKontora->hide();
    addCancelButton(1, QStringLiteral("&Schließen"), 6120, 1095)->hide();
    // Beside the close button, clear of the start button's place.
    m_lblProtokoll = FormBuilder::label(this, QStringLiteral("lblProtokoll"), QString(), 840,
                                        FormBuilder::kButtonTop + 75, 5175, 300);
    // The user can select the log path with the mouse and copy it.
    m_lblProtokoll->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_lblProtokoll->hide();

    connect(m_cmdStartKontora, &QPushButton::clicked, this, &ProgressPage::cmdStartKontora_Click);
}

void ProgressPage::showFailure(const QString &message, const QString &status, bool closeButton)
{
    build();
    m_lblPerHead->hide();
    // The panel keeps its x and takes the heading's y, so it fills the space the hidden heading
    // leaves.
    m_infPersonal->move(m_infPersonal->x(), m_lblPerHead->y());
    showPanelFailure(message, status, closeButton);
}

void ProgressPage::showPanelFailure(const QString &message, const QString &status, bool closeButton)
{
    build();
    m_infPersonal->setText(message);
    m_infPersonal->setTextColor(Controls::darkRed);
    m_lblStat->setCaption(status);
    if (closeButton)
        cancelButton()->show();
}

void ProgressPage::showLogFile(const QString &path)
{
    build();
    // An empty path leaves the log line hidden.
    if (path.isEmpty())
        return;
    const QString line = QStringLiteral("Protokoll: ") + path;
    // A long path keeps its beginning and its file name.
    m_lblProtokoll->setCaption(
        m_lblProtokoll->fontMetrics().elidedText(line, Qt::ElideMiddle, m_lblProtokoll->width()));
    m_lblProtokoll->setToolTip(path);
    m_lblProtokoll->setAccessibleName(line);
    m_lblProtokoll->show();
}

void ProgressPage::copyStarted(const SharedProgress &progress)
{
    build();
    // A second call replaces the display made by the first.
    m_display = std::make_unique<ProgressDisplay>(m_prgss, m_lblStat, progress);
}

void ProgressPage::copyFinished()
{
    // Requires an earlier copyStarted, because m_display is dereferenced without a check. After
    // the reset, a second call would find it null.
    m_display->finish();
    m_display.reset();
}

void ProgressPage::showCompletion()
{
    build();
    m_lblPerHead->setCaption(QStringLiteral("Die Konfiguration wurde erfolgreich abgeschlossen."));
    QPalette palette = m_lblPerHead->palette();
    palette.setColor(QPalette::WindowText, QColor(Controls::fromColorValue(kGreen)));
    m_lblPerHead->setPalette(palette);
    // The bar is set to its maximum whatever progress was last reported.
    m_prgss->setValue(m_prgss->maximum());
    // When started from the administration, the button names the administration as what it starts.
    // startProduct reads the same global state.
    if (global().startedFromAdmin)
        m_cmdStartKontora->setText(QStringLiteral("Kontora-Administration starten"));

    // Nothing is left to do but to start.
    m_infPersonal->hide();
    m_cmdStartKontora->show();
    m_cmdStartKontora->setFocus();
}

void ProgressPage::showCloseInsteadOfStart()
{
    build();
    m_cmdStartKontora->hide();
    cancelButton()->show();
}

void ProgressPage::cmdStartKontora_Click()
{
    // The window is closed before the product is started.
    window()->close();
    startProduct(global());
}
