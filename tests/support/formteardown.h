#pragma once

// The end of a test case that showed the form, for the tests that link it: a closed form is
// deleted only once the event loop runs its deferred deletion.

#include "wizard/frmmdi.h"

#include <QCoreApplication>

// Deletes the closed form, as the event loop would.
inline void letClosedFormGo()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Closes a form that a test left open, like the window's close box, and deletes it.
inline void closeLeftoverForm()
{
    if (frmMDI *form = frmMDI::instance())
        form->close();
    letClosedFormGo();
}
