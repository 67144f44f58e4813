#pragma once

#include <QString>

class CopyProgress;

// Copies the tree below source into target, or only counts it (countOnly). Run twice by the
// base-data copy: first to count, then to copy with one progress step per subdirectory and file.
//
// Per level: the subdirectories are counted (and shown), then the files matching pattern are
// counted and copied, then the subdirectories are descended into in the order found (only when
// recurse is set). Hidden entries and links to directories are left out. A target file that
// exists already is left as it is and counts; a file that could not be copied, or a
// subdirectory whose level failed, does not count, so a copy pass with losses ends below the
// count of the counting pass. The copy pass creates a missing target directory, one level deep.
//
// count is raised for every subdirectory and file met; the caller sets it to 0 before each pass.
// source and target get a final separator in place (and upper case where the file system
// ignores case). Returns false when this level could not be read or its target directory could
// not be made; in the counting pass also when any level below could not be read, so that a
// count covers the whole tree or fails.
bool KopiereVerzeichnis(CopyProgress &progress, bool countOnly, qint32 &count, QString &source,
                        QString &target, bool recurse, const QString &pattern);
