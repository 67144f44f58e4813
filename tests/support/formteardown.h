#pragma once

// The end of a test case that showed the form, for the tests that link it: a closed form is
// deleted only once the event loop runs its deferred deletion.

#include "wizard/frmmdi.h"

#include <QApplication>

// The form that is still there, or nullptr.
inline frmMDI *openForm()
{
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (auto *form = qobject_cast<frmMDI *>(window))
            return form;
    }
    return nullptr;
}

// Deletes the closed form, as the event loop would.
inline void letClosedFormGo()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Closes a form that a test left open, like the window's close box, and deletes it.
inline void closeLeftoverForm()
{
    if (frmMDI *form = openForm())
        form->close();
    letClosedFormGo();
}
