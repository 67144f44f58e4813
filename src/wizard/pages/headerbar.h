#pragma once

#include "wizard/controls/label.h"

class PushButton;

// The bar across the top of the form ("lblHead") that names the current step, drawn from the
// designed markup with its placeholder "@TXT", kept in the label's tag; with the back and help
// buttons inside its right end.
class HeaderBar : public Label
{
    Q_OBJECT

public:
    explicit HeaderBar(QWidget *form);

    // The template with every "@TXT" replaced by text.
    void setHeader(const QString &text);
    void setButtonsVisible(bool back, bool help);
    // Gives the focus to the help button where it is shown.
    void focusHelp();

Q_SIGNALS:
    void backClicked();
    void helpClicked();

private:
    PushButton *m_cmdGoBack = nullptr;
    PushButton *m_cmdHelp = nullptr;
};
