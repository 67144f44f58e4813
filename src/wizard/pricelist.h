#pragma once

class HoverLink;

// Opens the maker's price-list page in the default browser, for the web links of page 4 and of
// its help. The link is disabled and the pointer the hourglass meanwhile; a missing browser is
// not reported, and the link and the pointer come back in every case.
void openPriceList(HoverLink *link);
