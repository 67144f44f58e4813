#pragma once

#include <QString>

// The database checks of the set-up roads. Each tells the user itself why it refuses, so a
// caller only takes the result. An implementation may wait for a database: it keeps the window
// painting meanwhile, as the base-data copy does.
class DatabaseChecks
{
public:
    virtual ~DatabaseChecks() = default;

    // Whether the Jet database of the shared data directory dataDir (ending with a separator)
    // has a current format (PruefeDatenbankBuild).
    virtual bool PruefeDatenbankBuild(const QString &dataDir) = 0;

    // Whether the SQL Server opens with these access data and holds a current format
    // (PruefeSQLVerbindung); when it opened, the module keeps them as the last ones that did.
    virtual bool PruefeSQLVerbindung(const QString &server, const QString &login,
                                     const QString &password, const QString &passwordRepeated) = 0;
};
