#pragma once

#include <QString>

struct QuietCommand;

// A set-up without a window, as software distribution runs it on many workstations: the road of
// a further workstation (or of the Personal edition) exactly as the wizard runs it, every
// question answered automatically, every message written to the log and to standard error, and
// the outcome as the exit code (ExitCode). Needs a QCoreApplication and no display; runs within
// the Module that Main made. The product is not started at the end.
int runUnattended(const QuietCommand &command, const QString &commandLine,
                  const QString &programFolder);
