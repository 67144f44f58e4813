/*
 * Builds page 2, where the user chooses between adding a workstation to an existing multi-user
 * set-up and creating a new one. The controls appear only when build() runs create(). Each of the
 * two links emits pageRequested with its target page, and PageArea forwards that signal to
 * whatever switches the pages. The page keeps no state of its own.
 */
#include "wizard/pages/multiuserpage.h"

#include "wizard/controls/hoverlink.h"
#include "wizard/controls/label.h"
#include "wizard/formbuilder.h"

using FormBuilder::groupName;

MultiUserPage::MultiUserPage(const TabControl &tabs)
    : WizardPage(2, tabs)
{}

void MultiUserPage::create()
{
    FormBuilder::label(this, groupName("lblInf", 0),
                       QStringLiteral("Möchten Sie Kontora für eine neue Mehrplatzumgebung "
                                      "konfigurieren oder möchten Sie einen weiteren Arbeitsplatz "
                                      "einrichten?"),
                       600, 780, 6660, 480);
    // Picture 2 sits in the left column at the same top as the first link. The link captions and
    // their notes start at 1320, to the right of the pictures.
    FormBuilder::picture(this, 2, Pictures::Kind::Workstation, 600, 1440);
    HoverLink *lnkMakeClient = FormBuilder::link(
        this, QStringLiteral("lnkMakeClient"),
        QStringLiteral("Ich möchte einen weiteren Arbeitsplatz einrichten"), 1320, 1440);
    FormBuilder::label(this, groupName("lblInf", 3),
                       QStringLiteral("Wählen Sie bitte diese Option, wenn Kontora bereits in "
                                      "Ihrem \r\nUnternehmen existiert und es sich hierbei "
                                      "lediglich um einen \r\nweiteren Arbeitsplatz handelt."),
                       1320, 1710, 6000, 630);
    FormBuilder::picture(this, 3, Pictures::Kind::Network, 600, 2640);
    HoverLink *lnkMakeFirstNetz = FormBuilder::link(
        this, QStringLiteral("lnkMakeFirstNetz"),
        QStringLiteral("Ich möchte eine neue Mehrplatzumgebung einrichten"), 1320, 2640);
    FormBuilder::label(this, groupName("lblInf", 4),
                       QStringLiteral("Wählen Sie diese Option, falls Sie Kontora in Ihrem "
                                      "Unternehmen\r\nzum ersten Mal einrichten."),
                       1320, 2910, 6000, 450);

    // The page only routes. FurtherWorkstation is item 3 of the page area and NewMultiUser is item
    // 4, so these links lead to pages 3 and 4.
    connect(lnkMakeClient, &HoverLink::MouseButton, this,
            [this] { Q_EMIT pageRequested(Page::FurtherWorkstation); });
    connect(lnkMakeFirstNetz, &HoverLink::MouseButton, this,
            [this] { Q_EMIT pageRequested(Page::NewMultiUser); });
}
