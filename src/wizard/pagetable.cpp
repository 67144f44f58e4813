#include "wizard/pagetable.h"

#include "wizard/frmmdi.h"

const std::array<PageFacts, kPageCount> &PageFacts::table()
{
    static const std::array<PageFacts, kPageCount> pages{{
        {Page::EditionChoice, 0, QStringLiteral("Bitte treffen Sie Ihre Auswahl:"),
         &frmMDI::createPage0, &frmMDI::connectPage0},
        {Page::Progress, 1, QStringLiteral("Moment bitte..."), &frmMDI::createPage1,
         &frmMDI::connectPage1},
        {Page::MultiUser, 2, QStringLiteral("Kontora als Mehrplatz-Version einrichten"),
         &frmMDI::createPage2, &frmMDI::connectPage2},
        {Page::FurtherWorkstation, 3,
         QStringLiteral("Arbeitsplatz-Client für Mehrplatzumgebung einrichten"),
         &frmMDI::createPage3, &frmMDI::connectPage3},
        {Page::NewMultiUser, 4, QStringLiteral("Neue Mehrplatzumgebung einrichten"),
         &frmMDI::createPage4, &frmMDI::connectPage4},
        {Page::SmallBusiness, 5, QStringLiteral("Small-Business-Edition einrichten"),
         &frmMDI::createPage5, &frmMDI::connectPage5},
        {Page::Professional, 7, QStringLiteral("Professional-Edition einrichten"),
         &frmMDI::createProfessionalPage, &frmMDI::connectProfessionalPage},
        {Page::ConfigFile, 6, QStringLiteral("Arbeitsplatz-Konfigurationsdatei erstellen"),
         &frmMDI::createConfigFilePage, &frmMDI::connectConfigFilePage},
    }};
    return pages;
}

const PageFacts &PageFacts::of(Page page)
{
    return table().at(static_cast<int>(page));
}

const PageFacts &PageFacts::showing(int control)
{
    for (const PageFacts &facts : table()) {
        if (facts.control == control)
            return facts;
    }
    return table().front();
}
