#pragma once

#include <QChar>
#include <QLatin1StringView>
#include <QString>

// How the start-up reads its command line and finds the product's installation folder.

inline constexpr int kMajorVersion = KONTORA_MAJOR_VERSION;

// The switch that starts the assistant.
inline constexpr QLatin1StringView kShowFormSwitch("~zeigeform");

// The assistant runs only when the command line begins with kShowFormSwitch, in any letter case.
bool hasShowFormSwitch(const QString &commandLine);

// True when the command line ends with the administration program's file name, in any letter case.
bool isStartedFromAdministration(const QString &commandLine);

// The assistant lives in <product>/RizezuduDuzuzer/Client: the product folder is the program's
// folder with every occurrence of that tail removed, plus a separator. programFolder is given with
// native separators, and separator is the native one.
QString productDirectoryFor(const QString &programFolder, QChar separator);
