/*
 * Builds page 4, where a new multi-user environment gets its edition. The page holds a reference
 * to the edition that PageArea owns. A click on either edition link therefore writes the shared
 * value before it requests that edition's page, and the pages that check or carry over input later
 * read the same value. A third link opens the price list and leaves the edition untouched.
 * Controls and connections exist only after build() has called create().
 */
#include "wizard/pages/newmultiuserpage.h"

#include "wizard/controls/hoverlink.h"
#include "wizard/controls/label.h"
#include "wizard/formbuilder.h"
#include "wizard/pricelist.h"

using FormBuilder::groupName;

NewMultiUserPage::NewMultiUserPage(const TabControl &tabs, ::Edition &edition)
    : WizardPage(4, tabs)
    , m_edition(edition)
{}

void NewMultiUserPage::create()
{
    FormBuilder::label(this, groupName("lblInf", 11),
                       QStringLiteral("Welche Mehrplatz-Edition möchten Sie für die "
                                      "Erstverwendung konfigurieren?"),
                       435, 780, 6900, 240);
    FormBuilder::picture(this, 4, Pictures::Kind::SmallOffice, 435, 1320);
    HoverLink *smallBusiness = FormBuilder::link(
        this, groupName("lnkEdition", 2), QStringLiteral("Small-Business-Edition"), 1155, 1320);
    FormBuilder::label(this, groupName("lblInf", 10),
                       QStringLiteral("Wählen Sie diese Option, wenn Sie die "
                                      "Mehrplatzumgebung für kleine Arbeits-\r\ngruppen "
                                      "einrichten möchten. Mit der Small-Business-Edition "
                                      "können maximal bis \r\nzu 15 Anwender gleichzeitig "
                                      "arbeiten."),
                       1155, 1575, 6300, 630);
    FormBuilder::picture(this, 5, Pictures::Kind::Server, 435, 2400);
    HoverLink *professional = FormBuilder::link(this, groupName("lnkEdition", 3),
                                                QStringLiteral("Professional-Edition"), 1155, 2400);
    FormBuilder::label(this, groupName("lblInf", 9),
                       QStringLiteral("Wählen Sie die Option, wenn Sie bereits die "
                                      "Server-Installation (gesondertes Setup) \r\nder "
                                      "Professional-Edition durchgeführt haben und über einen "
                                      "SQL Server verfügen."),
                       1155, 2655, 6300, 630);
    HoverLink *lnkWeb = FormBuilder::link(
        this, groupName("lnkWeb", 0),
        QStringLiteral("Weitere Informationen zu den einzelnen Editionen"), 240, 3840);
    addCancelButton(3, FormBuilder::kCancel, 5760, 1455);

    // The numbers 2 and 3 match the lnkEdition indices given to the links above, and they are what
    // lnkEdition_Click branches on.
    connect(smallBusiness, &HoverLink::Click, this, [this] { lnkEdition_Click(2); });
    connect(professional, &HoverLink::Click, this, [this] { lnkEdition_Click(3); });
    // The web link passes itself to openPriceList and does not touch the edition.
    connect(lnkWeb, &HoverLink::MouseButton, this, [lnkWeb] { openPriceList(lnkWeb); });
}

void NewMultiUserPage::lnkEdition_Click(int Index)
{
    // Any index other than 2 counts as Professional. The edition is stored before the signal is
    // emitted, so the page shown next already sees it. For example, lnkEdition_Click(3) stores
    // Professional and requests page 6.
    if (Index == 2) {
        m_edition = ::Edition::SmallBusiness;
        Q_EMIT pageRequested(Page::SmallBusiness);
    } else {
        m_edition = ::Edition::Professional;
        Q_EMIT pageRequested(Page::Professional);
    }
}
