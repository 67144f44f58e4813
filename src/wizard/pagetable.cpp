/*
 * Keeps one fixed table of page facts, built once on first use. The entries are in Page order, so
 * of() can index the table by a page's number.
 */
#include "wizard/pagetable.h"

const std::array<PageFacts, kPageCount> &PageFacts::table()
{
    // Entries 6 and 7 are crosswise: Professional shows control 7 and ConfigFile shows control 6.
    // This matches ProfessionalPage, whose constructor passes 7.
    static const std::array<PageFacts, kPageCount> pages{{
        {Page::EditionChoice, 0, QStringLiteral("Bitte treffen Sie Ihre Auswahl:")},
        {Page::Progress, 1, QStringLiteral("Moment bitte...")},
        {Page::MultiUser, 2, QStringLiteral("Kontora als Mehrplatz-Version einrichten")},
        {Page::FurtherWorkstation, 3,
         QStringLiteral("Arbeitsplatz-Client für Mehrplatzumgebung einrichten")},
        {Page::NewMultiUser, 4, QStringLiteral("Neue Mehrplatzumgebung einrichten")},
        {Page::SmallBusiness, 5, QStringLiteral("Small-Business-Edition einrichten")},
        {Page::Professional, 7, QStringLiteral("Professional-Edition einrichten")},
        {Page::ConfigFile, 6, QStringLiteral("Arbeitsplatz-Konfigurationsdatei erstellen")},
    }};
    return pages;
}

const PageFacts &PageFacts::of(Page page)
{
    // at() throws std::out_of_range for a Page outside 0 to kPageCount - 1.
    return table().at(static_cast<int>(page));
}
