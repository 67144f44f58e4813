#pragma once

// The end of a test case that showed the form, for the tests that link it: a closed form is
// deleted only once the event loop runs its deferred deletion.

#include "testmodule.h"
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

// True when no top-level window of the process is open any more.
inline bool noWindowOpen()
{
    const auto windows = QApplication::topLevelWidgets();
    for (const QWidget *window : windows) {
        if (window->isVisible())
            return false;
    }
    return true;
}

// A test case that shows the form: the module state and the dialog handler of TestModule, and at
// its end a form still open closed as by its close box and deleted, before the state goes.
class FormCase : public TestModule
{
public:
    FormCase() = default;
    ~FormCase() { closeLeftoverForm(); }
    FormCase(const FormCase &) = delete;
    FormCase &operator=(const FormCase &) = delete;
};
