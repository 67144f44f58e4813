#pragma once

#include <QString>

// Creates every missing level of path, one after the other; a level that exists or cannot be
// created is passed over. Never fails: the caller checks afterwards whether the directory is
// there. Returns the number of levels handled.
int ErstelleVerzeichnis(const QString &path);

// Cuts text after the first separator: returns the part up to and including it and leaves the
// rest in text. Without a separator the whole text is the part.
QString TrenneErstenTeil(QString &text, const QString &separator);
