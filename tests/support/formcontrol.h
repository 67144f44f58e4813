#pragma once

// The form's controls found by their names, as screen readers and tests know them:
// "cmdExit(1)", "txtLogin(3)", "lblHead".

#include "wizard/controls/flatedit.h"
#include "wizard/controls/hoverlink.h"
#include "wizard/controls/tabcontrol.h"
#include "wizard/frmmdi.h"
#include "wizard/inputblocker.h"

#include <QTest>

// The control of type T named name on form. The pages after the first are made once the form has
// painted, so this waits for them a while; a name that no control has ends the test program.
template<class T = QWidget> T *control(const QWidget *form, const QString &name)
{
    T *found = nullptr;
    if (!QTest::qWaitFor([&] { return (found = form->findChild<T *>(name)) != nullptr; }, 5000))
        qFatal("The form has no %s named %s.", T::staticMetaObject.className(), qPrintable(name));
    return found;
}

template<class T = QWidget> T *control(const QWidget *form, const char *name)
{
    return control<T>(form, QString::fromLatin1(name));
}

// Element index of the control group name.
template<class T = QWidget> T *control(const QWidget *form, const char *name, int index)
{
    return control<T>(form, QString::fromLatin1(name) + u'(' + QString::number(index) + u')');
}

// Clicks control with the mouse, in its middle, as a person can: false, and no click, when the
// control is hidden or disabled.
[[nodiscard]] inline bool click(QWidget *control)
{
    if (!control->isVisible() || !control->isEnabled())
        return false;
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
    return true;
}

// The page the wizard shows.
inline int currentPage(const QWidget *form)
{
    return control<TabControl>(form, "tabTab")->selectedItem();
}

// The selected edition, as the configuration-file page gives it to the roads.
inline Edition chosenEdition(frmMDI *form)
{
    return static_cast<SetupView *>(form)->configPageInput().edition;
}

// Selects the Small-Business or the Professional edition as a person does, through its link on
// page 4; its page then shows. False when the link could not be clicked.
[[nodiscard]] inline bool chooseEdition(frmMDI *form, Edition edition)
{
    form->showPage(Page::NewMultiUser);
    return click(control<HoverLink>(form, "lnkEdition", edition == Edition::Professional ? 3 : 2));
}

// Runs the input check of a page's SQL Server fields ("txtLogin" or "txtLoginChk") as typing
// does: the first field changes and changes back.
inline void retypeFirstField(const QWidget *form, const char *fields)
{
    FlatEdit *field = control<FlatEdit>(form, fields, 0);
    const QString text = field->text();
    field->setText(text + u'x');
    field->setText(text);
}

// True while the form shows long work that runs elsewhere (a copy, a database check) and takes
// no input meanwhile.
inline bool isBusy(const QWidget *form)
{
    return form->findChild<InputBlocker *>() != nullptr;
}
