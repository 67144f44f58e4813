#pragma once

#include <QString>

class CopyProgress;
class CopyReport;

// The tally of a pass: every subdirectory and file met is a step; what could not be copied is
// lost, and a complete pass has lost nothing.
struct CopyCount
{
    qint32 steps = 0;
    qint32 lost = 0;

    qint32 done() const { return steps - lost; }
};

// A file that a copy pass counts as a step but leaves for its caller to copy last: target as the
// pass builds it, source set by the pass when it met the file.
struct HeldBackFile
{
    QString target;
    QString source;
};

// A directory path as the copy leaves it: with a final separator, in the stored letter case.
QString copiedDirectoryPath(const QString &path);

// Copies the tree below source into target, or only counts it (countOnly). Run twice by the
// base-data copy: first to count, then to copy with one progress step per subdirectory and file.
//
// Per level: the subdirectories are counted (and shown), then the files matching pattern are
// counted and copied, then the subdirectories are descended into in the order found (only when
// recurse is set). Hidden entries and links to directories are left out. A target file that
// exists already is left as it is and counts; a file that could not be copied, or a
// subdirectory whose level failed, is lost, so a copy pass with losses ends with fewer done than
// the counting pass counted. The copy pass needs target to exist and creates missing directories
// below it, one level deep; a directory that another run creates at the same time is taken as
// made. The copy pass copies its files side by side on a few threads and returns when all are
// done; its steps run at most a few files ahead of the copies. Every file is written under a
// temporary name and renamed into place (Platform::copyFile); in every target directory that was
// there before, the temporary files of killed copies are removed.
//
// The copy pass enters what it did in report, when given, and leaves heldBack's file, when given,
// uncopied.
//
// The caller starts each pass with a fresh count. source and target get a final separator in
// place (and upper case where the file system ignores case). Returns false when this level
// could not be read, its target directory could not be made (the top one: is missing), or the
// target directory of one of its subdirectories exists but cannot be entered; in the counting pass
// also when any level below could not be read, so that a count covers the whole tree or fails.
bool KopiereVerzeichnis(CopyProgress &progress, bool countOnly, CopyCount &count, QString &source,
                        QString &target, bool recurse, const QString &pattern,
                        CopyReport *report = nullptr, HeldBackFile *heldBack = nullptr);
