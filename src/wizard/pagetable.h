#pragma once

#include "setup/page.h"

#include <QString>

#include <array>

class frmMDI;

// What each wizard page is: the page control its tab item shows (items 6 and 7 show theirs
// crosswise), the header text ShowPage puts into the bar, and the form's functions that make
// the page control's controls and connect them to their handlers.
struct PageFacts
{
    Page page;
    int control; // the index of pan() and hlp() shown by the tab item
    QString header;
    void (frmMDI::*create)();
    void (frmMDI::*connect)();

    // The eight pages, by page number.
    static const std::array<PageFacts, kPageCount> &table();
    static const PageFacts &of(Page page);
    // The page whose tab item shows page control control.
    static const PageFacts &showing(int control);
};
