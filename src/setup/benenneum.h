#pragma once

#include <QString>

// Renames one file through the shell's file operation. A file that already has the new name is
// never replaced. True when the file was renamed.
bool BenenneUm(const QString &altName, const QString &neuName);
