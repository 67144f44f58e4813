#pragma once

// Switches the mouse pointer of the whole application to the hourglass while the assistant is
// busy (busy true) and back to the default pointer (busy false).
void SetzeWartecursor(bool busy);
