#pragma once

#include <QFont>

namespace Platform {

// The font the wizard's geometry was made for: the system's small dialog font at 8 points, or
// the closest metric match where that font does not exist.
QFont dialogFont();

} // namespace Platform
