#pragma once

#include "database/checkresult.h"
#include "database/formatbuild.h"

#include <QString>

// The format-build check of a shared data directory's Jet database "Daten\Contact.fdb"
// (PruefeDatenbankBuild). A missing database, and one that opens but whose build cannot be read,
// count as current: the base data bring the database, and the marker-file checks that follow in
// the callers catch a directory that is none. A database that is there but cannot be opened is
// refused. In two steps, so that the one that blocks can run off the window's thread:
//
//   readBuild  on any thread: opens, reads the build, closes; no dialog, no shared state;
//   finish     on the caller's thread: the message of a refusal.
namespace JetBuildCheck {

struct Request
{
    QString dataDir;  // ends with a separator; the database's path is glued to it
    QString driver;   // the ODBC driver of the Jet provider
    QString password; // the database password of the shared Jet database
};

struct Outcome
{
    BuildReading reading;
    bool databaseExists = false; // known only when it did not open
};

Outcome readBuild(const Request &request);

// Lines for the run's log: the database and driver tried (never the password), and what came of
// it.
QString describeAttempt(const Request &request);
QString describeOutcome(const Outcome &outcome);

// Passed, OldFormat, or Failed for a database that is there but cannot be opened; each refusal
// with its message.
CheckResult finish(const Request &request, const Outcome &outcome);

} // namespace JetBuildCheck
