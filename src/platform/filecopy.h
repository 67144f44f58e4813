#pragma once

#include <QString>

namespace Platform {

// The stem of the names under which files are copied (see ownedName): a copy that was killed
// leaves its file under such a name, never under the real one.
inline const QString kCopyStem = QStringLiteral("InstAssist");

struct FileCopyResult
{
    enum Outcome {
        Copied,  // the target is this copy
        Present, // a file of the target's name was there already, or another run made it meanwhile
        Failed,
    };
    Outcome outcome = Failed;
    QString reason;     // Failed: the system's reason
    qint64 written = 0; // bytes written into the target's folder, also by a copy that lost the race
};

// Copies one file with the system's fastest means, keeping its modification and access times
// and its permissions. The copy is written under a hidden name of its own in the target's folder
// and renamed into place without replacing, so that a file under its real name is always
// complete, whoever else copies into that folder at the same time and whenever a copy stops.
// An existing target is never replaced. targetMayExist false skips the test for an existing
// target before the copy (in a folder just made), which the rename then makes.
FileCopyResult copyFile(const QString &source, const QString &target, bool targetMayExist = true);

} // namespace Platform
