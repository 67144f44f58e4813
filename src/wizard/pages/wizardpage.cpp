/*
 * Base of every wizard page. It names the page control after its index, makes the controls only on
 * the first build(), and provides the close and OK buttons at the bottom of a page.
 */
#include "wizard/pages/wizardpage.h"

#include "wizard/controls/pushbutton.h"
#include "wizard/controls/tabcontrol.h"
#include "wizard/formbuilder.h"

WizardPage::WizardPage(int control, const TabControl &tabs)
    : m_tabs(tabs)
{
    setObjectName(FormBuilder::groupName("pan", control));
}

void WizardPage::build()
{
    // m_built is set before create() runs, so a build() reached again from inside create() returns
    // at once instead of making the controls twice.
    if (m_built)
        return;
    m_built = true;
    create();
}

int WizardPage::pageAreaWidth() const
{
    return m_tabs.pageAreaWidth();
}

// All close buttons end the assistant alike.
PushButton *WizardPage::addCancelButton(int index, const QString &caption, int left, int width)
{
    m_cancel = FormBuilder::button(this, FormBuilder::groupName("cmdExit", index), caption, left,
                                   FormBuilder::kButtonTop, width, FormBuilder::kButtonHeight);
    // Clicking closes the top-level window that holds this page.
    connect(m_cancel, &QPushButton::clicked, this, [this] { window()->close(); });
    return m_cancel;
}

PushButton *WizardPage::addOkButton(const QString &name)
{
    m_default = FormBuilder::button(this, name, QStringLiteral("OK"), 6120, FormBuilder::kButtonTop,
                                    1095, FormBuilder::kButtonHeight);
    // Marks OK as the button that Return presses on this page; defaultButton() returns it.
    m_default->setPageDefault(true);
    return m_default;
}
