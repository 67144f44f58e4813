#pragma once

#include <QByteArray>
#include <QString>

// The whole-file reads and writes of the workstation configuration file. Paths are in the
// module's form ("\" separates on every system).

// Creates or truncates the file at path and writes content followed by CR LF. False when the file
// cannot be opened or not be written completely; the caller then tells the user, whose next step
// is to save again.
bool SchreibeDatei(const QString &path, const QByteArray &content);

// The whole file as Windows-1252 text, every byte one character. Empty when the file cannot be
// read, and when it is larger than a configuration file can be, so that a huge file is taken
// for an invalid one instead of being loaded.
QString LeseDatei(const QString &path);
