/*
 * Builds the first wizard page, which offers single-user and multi-user set-up as two links, each
 * with a picture and an explanation. Both links share one click handler that receives the link's
 * index. The multi-user link asks for the next page via pageRequested. The single-user link sets
 * the shared edition to Personal and runs the Personal set-up at once. closeMultiUser disables the
 * multi-user link, and nothing on this page enables it again.
 */
#include "wizard/pages/editionchoicepage.h"

#include "setup/personalsetup.h"
#include "startup/global.h"
#include "wizard/controls/hoverlink.h"
#include "wizard/controls/label.h"
#include "wizard/formbuilder.h"

using FormBuilder::groupName;

// The edition is held by non-const reference: setting it here changes the value other pages read.
EditionChoicePage::EditionChoicePage(const TabControl &tabs, SetupView &view,
                                     SystemServices &services, ::Edition &edition)
    : WizardPage(0, tabs)
    , m_view(view)
    , m_services(services)
    , m_edition(edition)
{}

void EditionChoicePage::create()
{
    FormBuilder::picture(this, 0, Pictures::Kind::Workstation, 1080, 1200);
    m_lnkEdition[0] =
        FormBuilder::link(this, groupName("lnkEdition", 0),
                          QStringLiteral("Kontora als Einzelplatzversion einrichten"), 1800, 1200);
    FormBuilder::label(this, groupName("lblInf", 1),
                       QStringLiteral("Sofern Sie die Personal-Edition installieren möchten,\r\n"
                                      "wählen Sie bitte diese Option für einen Einzelplatz."),
                       1800, 1470, 5535, 450);
    FormBuilder::picture(this, 1, Pictures::Kind::Network, 1080, 2280);
    m_lnkEdition[1] =
        FormBuilder::link(this, groupName("lnkEdition", 1),
                          QStringLiteral("Kontora als Mehrplatzversion einrichten"), 1800, 2280);
    FormBuilder::label(this, groupName("lblInf", 2),
                       QStringLiteral("Falls Sie die Small-Business- oder Professional-Edition\r\n"
                                      "installieren möchten, so wählen Sie bitte diese Option."),
                       1800, 2550, 5535, 450);
    addCancelButton(0, FormBuilder::kCancel, 5760, 1455);

    // The index is captured by value, so each lambda reports its own link: 0 for single-user, 1
    // for multi-user.
    for (int i = 0; i < int(m_lnkEdition.size()); ++i)
        connect(m_lnkEdition[i], &HoverLink::Click, this, [this, i] { lnkEdition_Click(i); });
}

void EditionChoicePage::closeMultiUser()
{
    build();
    // Only the multi-user link is disabled; the single-user choice stays open.
    m_lnkEdition[1]->setEnabled(false);
}

// Only the single-user choice sets anything up; the other one moves on.
void EditionChoicePage::lnkEdition_Click(int Index)
{
    // Any index other than 0 leaves the edition untouched and only asks for the multi-user page.
    if (Index != 0) {
        Q_EMIT pageRequested(Page::MultiUser);
        return;
    }
    // Written before the set-up runs, so every holder of the shared reference already sees
    // Personal, and keeps it whatever the set-up's result.
    m_edition = ::Edition::Personal;
    PersonalSetup road(m_view, global(), m_services);
    road.setUp();
}
