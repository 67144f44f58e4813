#pragma once

#include <QString>

namespace Platform {

// The program's command line without the program's own name, as one text: what follows the
// program name on Windows, the arguments joined by blanks elsewhere.
QString commandLine(int argc, char **argv);

} // namespace Platform
