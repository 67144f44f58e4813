#pragma once

#include "setup/setupview.h"

#include <QTimer>

class RunLog;

// The view of a set-up road run without a window: it shows nothing, writes what a person would
// have seen to the log, and keeps what the road reported so that the run can end with the exit
// code of its outcome. The product is never started: the completion is only recorded.
class QuietView : public SetupView
{
public:
    explicit QuietView(RunLog &log);

    // What the road reported.
    QString failure() const { return m_failure; } // the message of a failure of the road
    bool copyFailed() const { return m_copyFailed; }
    bool oldFormat() const { return m_oldFormat; }
    bool completed() const { return m_completed; }
    bool ended() const { return m_ended; } // the road ended the assistant

    void showPage(Page page) override;
    void showFailure(const QString &message, const QString &status, bool closeButton) override;
    void showCopyFailure(const QString &status) override;
    void copyStarted(const SharedProgress &progress) override;
    void copyFinished(const CopyReport &report) override;
    void showConfigFilePage() override;
    ConfigFileData configPageInput() override;
    void databaseCheckStarted(bool testLinks) override;
    void databaseCheckFinished(bool testLinks) override;
    void log(const QString &text) override;
    void refuseOldFormat() override;
    void showCompletion() override;
    void showCloseInsteadOfStart() override;
    void hideWindow() override;
    void endAssistant() override;

private:
    void writeProgress();

    RunLog &m_log;
    // Writes the copy's progress once a second while the copy's thread runs.
    QTimer m_progressTimer;
    const SharedProgress *m_progress = nullptr;
    qint32 m_shownCount = -1;

    QString m_failure;
    bool m_copyFailed = false;
    bool m_oldFormat = false;
    bool m_completed = false;
    bool m_ended = false;
};
