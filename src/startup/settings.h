#pragma once

#include "config/cipher.h"

#include <QList>
#include <QString>

struct SettingsFile;

// The values an administrator may set in InstAssist.ini beside the program; every value is
// optional and falls back to the default compiled in here.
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
    // Reads the file at path (InstAssist.ini beside the program). A missing file or value gives
    // the default, and so does an empty key or folder.
    static SettingsFile load(const QString &path);
};

// A value that the settings file holds but that cannot be used. Taking the default instead
// would go unnoticed: with a mistyped file key a whole office would write configuration files
// that no workstation can read.
struct SettingProblem
{
    QString section;
    QString key; // empty: the file as a whole
    QString reason;
};

// What reading the settings file gave.
struct SettingsFile
{
    QString path;
    Settings settings;              // the defaults in place of unusable values
    QList<SettingProblem> problems; // empty when every value present could be used

    // The message that names the file and each unusable setting.
    QString problemMessage() const;
};
