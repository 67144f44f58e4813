#pragma once

#include <QString>

// Whether a directory search finds path as a directory. A hidden directory is not found, and
// neither is a file of that name. An empty path gives false.
bool directoryExists(const QString &path);
