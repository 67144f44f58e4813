#pragma once

#include "wizard/controls/tabcontrol.h"

#include <array>

class PushButton;
class TabPage;

// The quick help ("tabHelp"): one help page per wizard page, lying exactly over the page area
// when open, with the button that closes it ("cmdCloseHelp") at the form's bottom right. Help
// page k explains wizard page k; its texts are made by build(), when first needed.
class HelpPanel : public TabControl
{
    Q_OBJECT

public:
    // The panel and its close button lie on form over pages.
    HelpPanel(QWidget *form, TabControl *pages);

    void build();
    // Shows the help of the selected wizard page; the covered page is out of the keyboard's
    // reach meanwhile.
    void showHelp();
    void hideHelp();
    bool isOpen() const { return !isHidden(); }

Q_SIGNALS:
    void closed();

private:
    void create();

    TabControl *m_pages;
    std::array<TabPage *, 8> m_hlp{};
    PushButton *m_cmdCloseHelp = nullptr;
    bool m_built = false;
};
