#pragma once

#include <QString>

namespace Platform {

// Gives a directory its final name in one step, never replacing or merging into a directory or
// file that has that name already: of two runs that finish at once, exactly one succeeds. Both
// paths lie on the same volume. True when the directory now has the new name.
bool moveDirectoryNoReplace(const QString &from, const QString &to);

} // namespace Platform
