#pragma once

#include "database/checkresult.h"
#include "database/formatbuild.h"

#include <QString>

// The format-build check of a shared data directory's Jet database "Daten\Contact.fdb"
// (PruefeDatenbankBuild). A database that cannot be opened or read counts as current: the
// marker-file checks that follow in the callers catch a directory that is none. In two steps,
// so that the one that blocks can run off the window's thread:
//
//   readBuild  on any thread: opens, reads the build, closes; no dialog, no shared state;
//   finish     on the caller's thread: the message of an old format.
namespace JetBuildCheck {

struct Request
{
    QString dataDir;  // ends with a separator; the database's path is glued to it
    QString driver;   // the ODBC driver of the Jet provider
    QString password; // the database password of the shared Jet database
};

using Outcome = BuildReading;

Outcome readBuild(const Request &request);

// Lines for the run's log: the database and driver tried (never the password), and what came of
// it.
QString describeAttempt(const Request &request);
QString describeOutcome(const Outcome &outcome);

// Passed or OldFormat.
CheckResult finish(quint8 build);

} // namespace JetBuildCheck
