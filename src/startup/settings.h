#pragma once

#include "config/cipher.h"

#include <QString>

// Values that used to be built into the program. They come from InstAssist.ini beside the
// program; every value is optional and falls back to the default compiled in here.
struct Settings
{
    QString jetPassword;
    CipherKey fileKey;
    CipherKey startupKey;
    QString sqlServerDriver;    // ODBC driver of the SQL Server provider
    QString jetDriver;          // ODBC driver of the Jet provider
    QString personalBaseFolder; // empty: the system's default for the Personal edition
    QString makerHost;          // host of the maker's web site
    QString registryStore;      // empty: the platform's default store

    static Settings defaults();
    // Reads the file at path (InstAssist.ini beside the program); a missing or unreadable file
    // gives the defaults.
    static Settings load(const QString &path);
};
