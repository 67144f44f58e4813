#pragma once

#include "startup/settings.h"

#include <QString>

#include <memory>

class AdoConnection;
class Registry;

// The module's shared state: set up by Main, read and changed by the form and the procedures.
struct Global
{
    Global();
    ~Global();
    Global(Global &&) noexcept;
    Global &operator=(Global &&) noexcept;

    Settings settings = Settings::defaults();

    QString productDir;            // the product's installation folder, with a trailing separator
    bool startedFromAdmin = false; // started from the administration program
    QString storedSqlServer;       // unscrambled "SQLAdm_CS"
    QString storedSqlLogin;        // unscrambled "SQLAdm_CU"
    QString dataDir;               // the data directory being set up or used
    // A new shared data directory that this run filled with the base data, until the set-up
    // reaches its completion page: leaving before then leaves the set-up unfinished.
    QString unfinishedDataDir;

    // Access data of the last SQL Server connection that opened.
    QString SQLServerName;
    QString SQLLogin;
    QString SQLKennwort;

    std::unique_ptr<AdoConnection> adoConn;
    std::unique_ptr<Registry> registry;
};

Global &global();
// Back to a fresh state; tests start each case from here.
void resetGlobal();
