#pragma once

#include "wizard/pages/wizardpage.h"

#include <memory>

class InfoPanel;
class Label;
class ProgressBar;
class ProgressDisplay;
class SharedProgress;

// Page 1: the progress of a set-up, its failures in the panel, and at the end the completion
// with the button that closes the assistant and starts the product.
class ProgressPage : public WizardPage
{
    Q_OBJECT

public:
    explicit ProgressPage(const TabControl &tabs);
    ~ProgressPage() override;

    // A failure of the road itself: the panel moves up into the place of the page heading.
    void showFailure(const QString &message, const QString &status, bool closeButton);
    // The panel's text in dark red, the status below it, and perhaps the page's close button.
    void showPanelFailure(const QString &message, const QString &status, bool closeButton);
    // Below a failure, in a line of its own, where the run's log is to be found.
    void showLogFile(const QString &path);
    void copyStarted(const SharedProgress &progress);
    void copyFinished();
    void showCompletion();
    void showCloseInsteadOfStart();

protected:
    void create() override;

private:
    void cmdStartKontora_Click();

    std::unique_ptr<ProgressDisplay> m_display;
    Label *m_lblPerHead = nullptr;
    ProgressBar *m_prgss = nullptr;
    InfoPanel *m_infPersonal = nullptr;
    Label *m_lblStat = nullptr;
    Label *m_lblProtokoll = nullptr;
    PushButton *m_cmdStartKontora = nullptr;
};
