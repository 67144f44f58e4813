#pragma once

#include "config/konfiginhalt.h"

#include <QByteArray>
#include <QString>

#include <optional>

struct Global;

// Writes the workstation configuration file for what the configuration-file page holds. The
// page's data directory becomes the module's data directory, with a final separator, and is
// written so. The content that was written, KonfigInhalt; nothing, and no file, when the content
// cannot be built (a field the file key cannot scramble) or the file cannot be written.
std::optional<QByteArray> SchreibeKonfigDatei(const QString &path, const ConfigFileData &page,
                                              Global &state);
