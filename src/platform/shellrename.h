#pragma once

#include <QString>

namespace Platform {

// Renames one file the way the desktop's shell does, without ever replacing a file that already
// has the new name. True when the rename was done.
bool shellRename(const QString &from, const QString &to);

} // namespace Platform
