#pragma once

#include <QString>

namespace Platform {

// The maker's folder for user data: below the user's documents on Windows, below the XDG data
// folder elsewhere.
QString makerDataFolder();

} // namespace Platform
