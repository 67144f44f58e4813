/*
 * Builds the wizard page for adding a further workstation from an existing configuration file. It
 * names the product directory into which KTClient.cfg must be copied, lets the user open that
 * folder, and offers two links that create such a file instead. Choosing a link writes
 * Small-Business or Professional into the shared edition and emits configFileRequested. The OK
 * button runs FurtherWorkstation, whose reported edition, if any, replaces the shared one.
 */
#include "wizard/pages/furtherworkstationpage.h"

#include "platform/dialoghandler.h"
#include "setup/furtherworkstation.h"
#include "setup/openfailure.h"
#include "startup/global.h"
#include "wizard/controls/hoverlink.h"
#include "wizard/controls/infopanel.h"
#include "wizard/controls/label.h"
#include "wizard/controls/pushbutton.h"
#include "wizard/controls/twips.h"
#include "wizard/formbuilder.h"

using FormBuilder::groupName;

// Holds the edition by non-const reference, shared with other pages, because both link clicks and
// the OK button write to it.
FurtherWorkstationPage::FurtherWorkstationPage(const TabControl &tabs, SetupView &view,
                                               ::Edition &edition)
    : WizardPage(3, tabs)
    , m_view(view)
    , m_edition(edition)
{}

void FurtherWorkstationPage::create()
{
    FormBuilder::label(this, groupName("lblInf", 6),
                       QStringLiteral("Bitte kopieren Sie die Arbeitsplatzkonfigurationsdatei "
                                      "'KTClient.cfg' in das folgende Verzeichnis\r\nund "
                                      "bestätigen Sie anschließend mit \"OK\"."),
                       120, 780, 7320, 480);
    FormBuilder::label(this, groupName("lblInf", 8), QStringLiteral("Zielverzeichnis:"), 210, 1365,
                       3000, 225);
    m_hovAppPath =
        FormBuilder::link(this, QStringLiteral("hovAppPath"), global().productDir, 210, 1605);
    // Given the page area width because the caption is the product directory, whose length varies.
    FormBuilder::keepOnPage(m_hovAppPath, pageAreaWidth());

    auto *pnlInf =
        new InfoPanel(QStringLiteral("Sie besitzen keine Arbeitsplatzkonfigurationsdatei?"), this);
    pnlInf->setObjectName(QStringLiteral("pnlInf"));
    pnlInf->setGeometry(Twips::rect(360, 2280, 6735, 1020));
    // Both links are children of the info panel, so their positions count from the panel's corner,
    // not the page's.
    const std::array<HoverLink *, 2> lnkMakeConfig{
        FormBuilder::link(pnlInf, groupName("lnkMakeConfig", 0),
                          QStringLiteral("Klicken Sie hier, um eine Konfigurationsdatei für "
                                         "die Small-Business-Edition zu erstellen"),
                          150, 390),
        FormBuilder::link(pnlInf, groupName("lnkMakeConfig", 1),
                          QStringLiteral("Klicken Sie hier, um eine Konfigurationsdatei für "
                                         "die Professional-Edition zu erstellen"),
                          150, 660)};

    addCancelButton(2, FormBuilder::kCancel, 4560, 1455);
    PushButton *cmdNetzEdOK = addOkButton(QStringLiteral("cmdNetzEdOK"));

    connect(m_hovAppPath, &HoverLink::Click, this, &FurtherWorkstationPage::hovAppPath_Click);
    for (int i = 0; i < int(lnkMakeConfig.size()); ++i)
        connect(lnkMakeConfig[i], &HoverLink::Click, this, [this, i] { lnkMakeConfig_Click(i); });
    connect(cmdNetzEdOK, &QPushButton::clicked, this, &FurtherWorkstationPage::cmdNetzEdOK_Click);
}

void FurtherWorkstationPage::hovAppPath_Click()
{
    // The caption is the product directory set in create, so this opens the folder the file must
    // go into.
    const QString folder = m_hovAppPath->caption();
    // When the folder cannot be opened, reportNotOpened tells the user, naming the folder.
    if (!Platform::DialogHandler::instance().openDocument(QStringLiteral("hovAppPath"), folder))
        reportNotOpened(DocumentKind::Folder, folder);
}

void FurtherWorkstationPage::lnkMakeConfig_Click(int Index)
{
    // Set before the signal, so whoever handles configFileRequested already reads the new edition.
    m_edition = Index == 0 ? ::Edition::SmallBusiness : ::Edition::Professional;
    Q_EMIT configFileRequested();
}

// The road takes over the configuration file in the product directory.
void FurtherWorkstationPage::cmdNetzEdOK_Click()
{
    FurtherWorkstation road(m_view, global());
    // edition() is read only after setUp has returned; with no edition reported, the shared value
    // stays as it was.
    road.setUp();
    // The file's edition stays selected, whatever became of the rest.
    if (const std::optional<::Edition> edition = road.edition())
        m_edition = *edition;
}
