#pragma once

#include "database/adoconnection.h"
#include "database/checkresult.h"

#include <QString>

#include <optional>

// The SQL Server connection test of the Professional edition (PruefeSQLVerbindung): checks the
// access data, opens the database "Kontora" with them and refuses an old format. It comes in
// three steps so that the one that blocks (up to the 5-second timeout, longer if a driver
// hangs) can run off the window's thread:
//
//   validate  on the caller's thread: the input checks, each refusal with its message;
//   open      on any thread: opens, reads the format build, closes; no dialog, no shared state;
//   finish    on the caller's thread: the message of a failed open or an old format.
//
// The caller shows meanwhile that the test runs and undoes that before finish. When the open
// succeeded it takes the request's server name, login and password as the access data of the
// last connection that opened, whatever finish concludes.
namespace SqlConnectionCheck {

struct Request
{
    QString serverName; // upper case
    QString login;      // empty with an empty password: a trusted connection
    QString password;
    QString driver; // the ODBC driver of the SQL Server provider
};

struct Outcome
{
    bool opened = false;
    quint8 build = 0;
    AdoError error; // why the open failed
};

// Nothing after a refusal: a server name of blanks only, or passwords that differ.
std::optional<Request> validate(const QString &serverName, const QString &login,
                                const QString &password, const QString &passwordRepeated,
                                const QString &driver);

// The provider, its properties and the 5-second timeout, as open sets them.
void configure(AdoConnection &connection, const Request &request);

Outcome open(const Request &request);

CheckResult finish(const Outcome &outcome);

} // namespace SqlConnectionCheck
