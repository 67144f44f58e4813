#pragma once

#include "setup/page.h"
#include "wizard/controls/tabpage.h"

class PushButton;
class TabControl;

// One page of the wizard: the page control that a tab item of the form shows ("pan(n)"), with
// the controls, handlers and state of that page. Its controls are made by build(), not by the
// constructor, so that the form can show its first page before the others exist.
class WizardPage : public TabPage
{
    Q_OBJECT

public:
    // control is the index of the page control, which names it.
    WizardPage(int control, const TabControl &tabs);

    // Makes the page's controls and connects their handlers, once.
    void build();
    // What the page does each time ShowPage shows it, before it is selected.
    virtual void aboutToShow() {}
    // The page's close button, or nullptr on a page that has none.
    PushButton *cancelButton() const { return m_cancel; }
    // The button that Return presses wherever the focus is on the page (its OK), or nullptr.
    PushButton *defaultButton() const { return m_default; }

Q_SIGNALS:
    // A control of the page leads to another page.
    void pageRequested(Page page);

protected:
    virtual void create() = 0;
    // Width of the area in which the page is shown, in pixels.
    int pageAreaWidth() const;
    // cmdExit(index) at the bottom right of the page; it closes the assistant.
    PushButton *addCancelButton(int index, const QString &caption, int left, int width);
    // The page's OK button at the bottom right of the page; the page's default button.
    PushButton *addOkButton(const QString &name);

private:
    const TabControl &m_tabs;
    PushButton *m_cancel = nullptr;
    PushButton *m_default = nullptr;
    bool m_built = false;
};
