#pragma once

#include <QString>

class frmMDI;

// The assistant's start-up: runs before any window exists, shows the wizard only when the
// command line asks for it, and returns the process's exit code.
int Main(int argc, char **argv);

// What Main does once the switch was found and the application object exists: fills the module
// state from the command line, the settings and the registry, applies the skin and shows the
// form. programFolder is the folder the assistant runs from, with native separators. Nothing
// when a value of the settings file cannot be used: the message has said which, and nothing
// was changed.
frmMDI *showAssistant(const QString &commandLine, const QString &programFolder);
