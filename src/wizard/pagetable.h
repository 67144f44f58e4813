#pragma once

#include "setup/page.h"

#include <QString>

#include <array>

// What each wizard page is: the page control its tab item shows (items 6 and 7 show theirs
// crosswise) and the header text ShowPage puts into the bar.
struct PageFacts
{
    Page page;
    int control; // the index of the page controls pan() and hlp() shown by the tab item
    QString header;

    // The eight pages, by page number.
    static const std::array<PageFacts, kPageCount> &table();
    static const PageFacts &of(Page page);
};
