#pragma once

#include "common/edition.h"
#include "config/cipher.h"
#include "config/konfiginhalt.h"

#include <QString>

#include <variant>

// The reader of the workstation configuration file, without anything it changes: it reads the
// file, takes it apart and compares it, and decides which edition a file sets up. Applying a file
// to a workstation builds on it.

// What the reader found in a file, or what ended the reading; configFileStatusText gives the
// status word or the message the user reads.
enum class ConfigFileStatus {
    Ok,                 // "OK": the file holds what was expected
    Differs,            // "Err"
    ClientComplete,     // "ClientKomplett": the workstation is set up
    BaseDataMissing,    // "BasisdatenFehlenNoch": the shared data directory lacks the base data
    OldVersion,         // "OldVersion": the database check refused; it has told the user
    SqlServerRefused,   // the SQL Server the file names does not take the access data
    Invalid,            // an edition digit that cannot be set up
    InvalidOrDamaged,   // not the frame of the format, or no usable data directory
    Damaged,            // a field cannot be found or unscrambled, or the edition is no digit
    Missing,            // there is no file
    DataDirUnreachable, // the shared data directory is missing or empty (a share not mounted)
};

// The status word of the reader or the message for the user, as it stands. where is the path of
// the file looked for (Missing: the message names its folder, the path with every
// "KTClient.cfg" removed) or the shared data directory (DataDirUnreachable).
QString configFileStatusText(ConfigFileStatus status, const QString &where = {});

// The values of a configuration file. A field whose delimiters are missing holds "~wrong~", for
// the SQL fields unscrambled like any other text.
struct ConfigFileValues
{
    QChar edition; // the fourth character, the edition digit of a sound file
    QString dataDir;
    QString server;
    QString login; // "~.~" in a Small-Business file
    QString password;
};

using ConfigFileReading = std::variant<ConfigFileValues, ConfigFileStatus>;

// The values of the content of a configuration file, or what ends the reading: the content
// lacks the frame of the format (InvalidOrDamaged), or a field cannot be unscrambled (Damaged).
ConfigFileReading parseConfigContent(const QString &content, const CipherKey &fileKey);

// The same for the file at path; a missing file ends it with Missing.
ConfigFileReading readConfigFile(const QString &path, const CipherKey &fileKey);

// Ok when the values are those expected, else Differs. The login counts without "~.~"; the
// edition is not compared. All comparisons are exact.
ConfigFileStatus compareConfig(const ConfigFileValues &values, const ConfigFileData &expected);

// The read-back of a file just written (verify mode): Ok, Differs, or what ended the reading.
ConfigFileStatus PruefeKonfigDatei(const QString &path, const ConfigFileData &expected,
                                   const CipherKey &fileKey);

// The edition a file sets up: Small-Business for the digit "2" with the login "~.~",
// Professional for "3". Otherwise Damaged when the edition is no digit, Invalid for any other
// digit.
std::variant<Edition, ConfigFileStatus> configFileEdition(const ConfigFileValues &values);
