#pragma once

#include <QString>

namespace Platform {

// Copies one file with the system's fastest means, keeping its modification and access times
// and its permissions. An existing target is never replaced, and a copy that fails part-way
// leaves no target behind, so a target that exists is always complete.
bool copyFile(const QString &source, const QString &target);

} // namespace Platform
