#pragma once

#include "config/konfiginhalt.h"
#include "setup/page.h"

#include <QString>

class CopyReport;
class SharedProgress;

// What a set-up road needs of the window. The roads decide; the view only shows what they tell
// it, so a road runs the same with the wizard form or without any window.
class SetupView
{
public:
    virtual ~SetupView() = default;

    virtual void showPage(Page page) = 0;

    // The progress page as the report of a failure of the road itself: the heading "Fehler!",
    // message in the panel, status below it; closeButton shows the page's close button.
    virtual void showFailure(const QString &message, const QString &status, bool closeButton) = 0;

    // The failure of the base-data copy on the progress page: status below the panel, and the
    // page's close button.
    virtual void showCopyFailure(const QString &status) = 0;

    // A copy runs on another thread from copyStarted to copyFinished, counting into progress.
    // The view shows the count as it goes and takes no input that could start another step or
    // end the assistant meanwhile. report tells what the copy did, for a log.
    virtual void copyStarted(const SharedProgress &progress) = 0;
    virtual void copyFinished(const CopyReport &report) = 0;

    // Page 7 after a new multi-user set-up: the data directory (and for the Professional
    // edition the SQL Server fields) carried over from the edition's page, page 7's input check
    // run, and the panel that tells where the configuration file goes shown over it.
    virtual void showConfigFilePage() = 0;
    // What page 7 holds, as the workstation configuration file takes it.
    virtual ConfigFileData configPageInput() = 0;

    // A database check runs on another thread from databaseCheckStarted to
    // databaseCheckFinished: the hourglass shows and the window takes no input meanwhile;
    // testLinks also shows the busy state on the connection test links.
    virtual void databaseCheckStarted(bool testLinks) = 0;
    virtual void databaseCheckFinished(bool testLinks) = 0;

    // A line for the run's log: what a step tried and what came of it, for an administrator.
    // Nothing of it is shown in the window.
    virtual void log(const QString &text) = 0;

    // A database of an older format was found: the multi-user set-up is closed for this run,
    // and the wizard goes back to its first page.
    virtual void refuseOldFormat() = 0;

    // The progress page turned into the completion page with its start button.
    virtual void showCompletion() = 0;
    // On the completion page, the close button in place of the start button, for a user who is
    // left something to do by hand first.
    virtual void showCloseInsteadOfStart() = 0;

    // Ends the assistant: hideWindow before a last message, endAssistant after it.
    virtual void hideWindow() = 0;
    virtual void endAssistant() = 0;
};
