#pragma once

#include <QString>

// Whether a normal file of that name can be found: directories and hidden entries (on Windows
// also system entries) count as absent; "*" and "?" in the file name are wildcards. Every
// failure of the search, and an empty path, gives false.
bool DateiExistiert(const QString &path);

// The path with a final separator: "/" when the path already uses "/", else "\".
QString ErgaenzeTrenner(const QString &path);

// Whether path is folder itself or lies anywhere below it, links resolved as far as the path
// exists. Letter case counts only where the file system tells names apart by it.
bool isAtOrBelow(const QString &path, const QString &folder);
