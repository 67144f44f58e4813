#pragma once

#include <QString>

namespace Platform {

// Opens path for appending a log, creating the file when it does not exist, and gives its
// descriptor for QFile::open(int, ...); -1 when it cannot. Only a regular file is taken: a path
// that names a FIFO, a device or a directory is refused at once, without waiting for a reader
// or a device.
int openLogFile(const QString &path);

} // namespace Platform
