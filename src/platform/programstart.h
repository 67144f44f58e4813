#pragma once

#include "platform/dialoghandler.h"

#include <QString>

namespace Platform {

// Starts a program detached, without arguments, in the given working folder and show state.
// The assistant never waits for the program it starts.
bool startDetachedProgram(const QString &program, const QString &workingFolder, ShowState state);

} // namespace Platform
