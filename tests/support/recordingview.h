#pragma once

// A SetupView without a window for the tests of the roads: it shows nothing and records every
// call a road makes, in order, with what came with it.

#include "setup/basedatacopy.h"
#include "setup/setupview.h"
#include "setup/sharedprogress.h"

#include <QStringList>

#include <optional>

class RecordingView : public SetupView
{
public:
    // One entry per call: its name, and a page's number, e.g. "showPage 1", "copyStarted".
    QStringList calls;

    // What came with the calls, the last of each kind.
    struct Failure
    {
        QString message;
        QString status;
        bool closeButton = false;
        bool operator==(const Failure &) const = default;
    };
    std::optional<Failure> failure;    // showFailure, or showCopyFailure with the panel's text
    std::optional<qint32> copySteps;   // the count the copy reached
    std::optional<qint32> copyMaximum; // the steps the copy counted first
    QStringList logLines;

    // What configPageInput gives the roads.
    ConfigFileData pageInput;

    // True from copyStarted to copyFinished.
    bool copying() const { return m_progress != nullptr; }

    bool called(const QString &call) const { return calls.contains(call); }

    void showPage(Page page) override
    {
        calls.append(QStringLiteral("showPage ") + QString::number(int(page)));
    }
    void showFailure(const QString &message, const QString &status, bool closeButton) override
    {
        calls.append(QStringLiteral("showFailure"));
        failure = Failure{message, status, closeButton};
    }
    void showCopyFailure(const QString &status) override
    {
        calls.append(QStringLiteral("showCopyFailure"));
        failure = Failure{baseDataFailurePanelText(), status, true};
    }
    void copyStarted(const SharedProgress &progress) override
    {
        calls.append(QStringLiteral("copyStarted"));
        m_progress = &progress;
    }
    void copyFinished(const CopyReport &) override
    {
        calls.append(QStringLiteral("copyFinished"));
        copySteps = m_progress->count();
        copyMaximum = m_progress->maximum();
        m_progress = nullptr;
    }
    void showConfigFilePage() override { calls.append(QStringLiteral("showConfigFilePage")); }
    ConfigFileData configPageInput() override { return pageInput; }
    void databaseCheckStarted(bool testLinks) override
    {
        calls.append(testLinks ? QStringLiteral("databaseCheckStarted links")
                               : QStringLiteral("databaseCheckStarted"));
    }
    void databaseCheckFinished(bool testLinks) override
    {
        calls.append(testLinks ? QStringLiteral("databaseCheckFinished links")
                               : QStringLiteral("databaseCheckFinished"));
    }
    void log(const QString &text) override { logLines.append(text); }
    void refuseOldFormat() override { calls.append(QStringLiteral("refuseOldFormat")); }
    void showCompletion() override { calls.append(QStringLiteral("showCompletion")); }
    void showCloseInsteadOfStart() override
    {
        calls.append(QStringLiteral("showCloseInsteadOfStart"));
    }
    void hideWindow() override { calls.append(QStringLiteral("hideWindow")); }
    void endAssistant() override { calls.append(QStringLiteral("endAssistant")); }

private:
    const SharedProgress *m_progress = nullptr;
};
