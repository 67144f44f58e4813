#pragma once

#include <QString>

// The exit codes of a run without a window, one per outcome, so that a software-distribution
// tool can tell from the code alone what became of a workstation. Only a complete workstation
// ends with 0. The numbers are documented for administrators and must not change.
enum class ExitCode : int {
    Complete = 0,               // set up; KTPfad written
    SettingsUnusable = 1,       // a value of InstAssist.ini cannot be used
    BadCommandLine = 2,         // an unknown or misplaced word, or "/?"
    ConfigFileMissing = 3,      // no KTClient.cfg in the product directory
    ConfigFileInvalid = 4,      // KTClient.cfg invalid or damaged
    SqlServerRefused = 5,       // the SQL Server cannot be reached or refuses the access data
    OldDatabaseFormat = 6,      // the database has an older format
    BaseDataCopyFailed = 7,     // the base data could not be copied
    RegistryNotWritten = 8,     // the data directory could not be stored as KTPfad
    TestEnvironmentRefused = 9, // Personal: an earlier version exists; nothing was changed
    AlreadySetUp = 10,          // Personal: the data directory exists already
    DataDirectoryNotMade = 11,  // Personal: the data directory cannot be made there
    LogNotWritable = 12,        // the log file cannot be written; nothing was changed
    SharedDataUnreachable = 13, // the shared data directory or its database cannot be reached
};

// What the code means, for the last line of the log.
QString exitCodeText(ExitCode code);
