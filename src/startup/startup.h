#pragma once

// The assistant's start-up: runs before any window exists, shows the wizard only when the
// command line asks for it, and returns the process's exit code.
int Main(int argc, char **argv);
