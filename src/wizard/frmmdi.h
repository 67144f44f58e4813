#pragma once

#include "setup/page.h"
#include "setup/setupview.h"

#include <QWidget>

#include <memory>

class HeaderBar;
class HelpPanel;
class InputBlocker;
class PageArea;
class RunLog;
class SystemServices;

// The assistant's one window: an eight-page wizard whose pages are the items of a tab control
// without tabs, under a header bar that names the current step, with a quick-help panel that
// covers the pages on request. The form navigates between the pages, each of which owns its
// controls and handlers, and shows what the roads of the set-up report through SetupView by
// handing it to the page concerned.
class frmMDI : public QWidget, public SetupView
{
    Q_OBJECT

public:
    explicit frmMDI(QWidget *parent = nullptr);
    ~frmMDI() override;

    // The run's log, with the start already written: what the roads try and what comes of it,
    // every message and its answer, and the end. A failure display names its file.
    void setLog(std::unique_ptr<RunLog> log);

    // SetupView: what the roads show.
    void showPage(Page page) override;
    void showFailure(const QString &message, const QString &status, bool closeButton) override;
    void showCopyFailure(const QString &status) override;
    void showConfigFilePage() override;
    void databaseCheckStarted(bool testLinks) override;
    void databaseCheckFinished(bool testLinks) override;
    void log(const QString &text) override;
    void refuseOldFormat() override;
    ConfigFileData configPageInput() override;
    void copyStarted(const SharedProgress &progress) override;
    void copyFinished(const CopyReport &report) override;
    void showCompletion() override;
    void hideWindow() override;
    void endAssistant() override;
    void showCloseInsteadOfStart() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Shows wizard page PageNr with its header and header buttons.
    void ShowPage(Page PageNr);
    void Form_Load();
    void Form_QueryUnload();
    // Back to the first page, after the question when a set-up is left unfinished; the quick help
    // closes on the way.
    void cmdGoBack_Click();
    // The failure display of the progress page names the log file.
    void showLogFile();
    // True while a copy or a database check runs: the window then takes no input and cannot be
    // closed.
    bool isBusy() const { return m_inputBlocker != nullptr; }

    bool m_unloaded = false;
    bool m_restQueued = false;
    std::unique_ptr<SystemServices> m_systemServices;
    std::unique_ptr<InputBlocker> m_inputBlocker;
    std::unique_ptr<RunLog> m_log;

    PageArea *m_pages = nullptr;
    HelpPanel *m_help = nullptr;
    HeaderBar *m_header = nullptr;
};
