#pragma once

#include <QString>

class SetupView;
struct SqlFields;
struct Global;

// The two database checks of the multi-user roads, with the blocking part off the calling
// thread while the view shows that a check runs.

// The SQL Server connection test: the input checks, the open of the database "Kontora" with a
// 5-second timeout, the format build. serverName is upper-cased in place. After an open the
// access data become those of the last connection that opened (state.SQLServerName,
// SQLLogin, SQLKennwort). Every refusal has shown its message; an old format also closes the
// multi-user set-up. True when the database can be used.
bool PruefeSQLVerbindung(SetupView &view, Global &state, QString &serverName, const QString &login,
                         const QString &password, const QString &passwordRepeated);

// PruefeSQLVerbindung on the SQL Server fields of a page; their server name is upper-cased in
// place.
bool checkSqlConnection(SetupView &view, Global &state, SqlFields &fields);

// The format-build check of the Jet database "Daten\Contact.fdb" below dataDir (which ends with
// a separator). A missing database, and one whose build cannot be read, pass; one that is there
// but cannot be opened is refused with its message; an old format is refused with its message
// and closes the multi-user set-up. True when it passed.
bool PruefeDatenbankBuild(SetupView &view, const Global &state, const QString &dataDir);
