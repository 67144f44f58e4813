#pragma once

#include "database/adoconnection.h"
#include "database/checkresult.h"
#include "database/formatbuild.h"

#include <QDeadlineTimer>
#include <QString>

#include <chrono>
#include <optional>

// The SQL Server connection test of the Professional edition (PruefeSQLVerbindung): checks the
// access data, opens the database "Kontora" with them and refuses an old format. It comes in
// three steps so that the one that blocks can run off the window's thread:
//
//   validate  on the caller's thread: the input checks, each refusal with its message;
//   open      on any thread: opens, reads the format build, closes; no dialog, no shared state;
//   finish    on the caller's thread: the message of a failed open or an old format.
//
// The 5-second timeout bounds open as a whole: the name look-ups, the login and the format
// query. A driver waits whole seconds and may overrun it by one, or wait in a look-up of its
// own, so a caller that must end in time waits for open only until the deadline and a short
// grace, and takes timedOut() when it had to give up.
//
// The caller shows meanwhile that the test runs and undoes that before finish. When the open
// succeeded it takes the request's server name, login and password as the access data of the
// last connection that opened, whatever finish concludes.
namespace SqlConnectionCheck {

inline constexpr std::chrono::seconds kTimeout{5};
// How long past the deadline a caller waits for a driver to say itself why it gave up.
inline constexpr std::chrono::milliseconds kGrace{200};

struct Request
{
    QString serverName; // upper case
    QString login;      // empty with an empty password: a trusted connection
    QString password;
    QString driver; // the ODBC driver of the SQL Server provider
};

using Outcome = BuildReading;

// Nothing after a refusal: a server name of blanks only, or passwords that differ.
std::optional<Request> validate(const QString &serverName, const QString &login,
                                const QString &password, const QString &passwordRepeated,
                                const QString &driver);

// The provider, its properties and the 5-second timeout, as open sets them.
void configure(AdoConnection &connection, const Request &request);

Outcome open(const Request &request, QDeadlineTimer deadline = QDeadlineTimer(kTimeout));

// The outcome of an open that a caller gave up on at the deadline.
Outcome timedOut();

// Lines for the run's log: what the test tries (server, database, login, driver; never the
// password), and what came of it (the driver's SQLSTATE, code and text, the build).
QString describeAttempt(const Request &request);
QString describeOutcome(const Outcome &outcome);

CheckResult finish(const Outcome &outcome);

} // namespace SqlConnectionCheck
