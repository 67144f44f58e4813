#pragma once

#include <QString>

// What the connection knows of particular ODBC drivers, recognised by the name or library that
// the settings give for a provider.
namespace OdbcDriver {

// FreeTDS, the SQL Server driver on Linux. It keeps its login timeout only with a fixed protocol
// version (with "auto" it retries a silent server with the Sybase protocol and hangs there),
// looks up a named instance's port with a wait of its own that ignores the timeout, and reads a
// connection string given to its narrow functions as Latin-1.
bool isFreeTds(const QString &driver);

// MDBTools, the Jet driver on Linux. It has narrow functions only, and unixODBC cuts wide text
// short when it converts it for such a driver and the text grows in UTF-8 (an umlaut in a
// path), so that the driver reads past its end; it gets UTF-8 through the narrow functions,
// every other driver wide text. It ignores a database password, and takes the first "DSN" or
// "DBQ" anywhere in the connection string for its own, so it is given the path alone.
bool isMdbTools(const QString &driver);

} // namespace OdbcDriver
