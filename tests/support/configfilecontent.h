#pragma once

// What a workstation configuration file holds, read back with the reader and the settings' key.

#include "config/pruefekonfigdatei.h"
#include "startup/settings.h"

#include <optional>

// The values of the file at path; nothing when the reader refuses it.
inline std::optional<KonfigWerte> configFileValues(const QString &path)
{
    const KonfigLesung lesung = leseKonfigDatei(path, Settings::defaults().fileKey);
    if (const KonfigWerte *werte = std::get_if<KonfigWerte>(&lesung))
        return *werte;
    return std::nullopt;
}
