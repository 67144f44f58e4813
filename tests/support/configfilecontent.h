#pragma once

// What a workstation configuration file holds, read back with the reader and the settings' key.

#include "config/pruefekonfigdatei.h"
#include "startup/settings.h"

#include <optional>

// The values of the file at path; nothing when the reader refuses it.
inline std::optional<ConfigFileValues> configFileValues(const QString &path)
{
    const ConfigFileReading reading = readConfigFile(path, Settings::defaults().fileKey);
    if (const ConfigFileValues *values = std::get_if<ConfigFileValues>(&reading))
        return *values;
    return std::nullopt;
}
