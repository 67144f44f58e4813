#pragma once

#include <QString>

namespace Platform {

// Names for the unfinished work a run leaves in a folder that other runs, on this workstation or
// on others, use at the same time: a file being copied into a shared data directory, a data
// directory being filled before it gets its own name. The name says which process on which
// workstation made it, so that a later run can tell the work of a killed run from the work of one
// that is still going on, and removes only the former.
//
// The form is "." + stem + "~" + process id + "~" + running number + "~" + host name: hidden
// where a leading dot hides (Unix), never a name of the product's base data, and unique as long
// as two workstations do not share a host name.

// A new name of stem for this process; every call gives another one.
QString ownedName(const QString &stem);

// A new name of stem in the folder of path, written with path's separators.
QString ownedNameBeside(const QString &path, const QString &stem);

// Whether name is one of stem's and the run that made it has ended. A process on this host is
// asked directly: its entry is abandoned once the process has ended. A process on another host
// cannot be asked, so its entry counts as abandoned only when nothing has changed it for an hour,
// far longer than any live copy leaves a file untouched and long enough for the clocks of
// workstation and file server to differ a little.
bool isAbandoned(const QString &directory, const QString &name, const QString &stem);

// Removes the abandoned entries of stem in directory, folders with everything in them. Returns
// how many were removed.
int removeAbandoned(const QString &directory, const QString &stem);

} // namespace Platform
