#include "setup/kopiereverzeichnis.h"

#include "common/paths.h"
#include "platform/directorylisting.h"
#include "platform/filesystem.h"
#include "platform/pathcase.h"
#include "setup/copyprogress.h"
#include "setup/filecopyqueue.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

QString copiedDirectoryPath(const QString &path)
{
    return Platform::foldPathCase(ErgaenzeTrenner(path));
}

namespace {

// The target of a level must be a directory; a missing one is made, one level deep.
bool makeTargetDirectory(const QString &path)
{
    return QFileInfo(Platform::systemPath(path)).isDir() || Platform::createDirectory(path);
}

// One level and, with recurse, the levels below it. The copy pass hands its files to queue; their
// losses are counted when the queue has finished.
bool copyLevel(CopyProgress &progress, FileCopyQueue *queue, CopyCount &count, QString &source,
               QString &target, bool recurse, const QString &pattern)
{
    const bool countOnly = !queue;
    source = copiedDirectoryPath(source);
    target = copiedDirectoryPath(target);
    if (!countOnly && !makeTargetDirectory(target))
        return false;
    const auto entries = Platform::listDirectory(source);
    if (!entries)
        return false;

    QStringList subdirectories;
    for (const Platform::DirectoryEntry &entry : *entries) {
        if (!entry.isDirectory)
            continue;
        subdirectories.append(entry.name);
        ++count.steps;
        if (!countOnly)
            progress.step(count.steps);
    }

    const bool allFiles = pattern == u'*';
    const QRegularExpression filePattern(
        allFiles ? QString() : QRegularExpression::wildcardToRegularExpression(pattern),
        QRegularExpression::CaseInsensitiveOption);
    for (const Platform::DirectoryEntry &entry : *entries) {
        if (entry.isDirectory || !(allFiles || filePattern.match(entry.name).hasMatch()))
            continue;
        ++count.steps;
        if (countOnly)
            continue;
        progress.step(count.steps);
        queue->add(source + entry.name, target + entry.name);
    }

    if (!recurse)
        return true;
    // A target subdirectory that is there but cannot be entered is a fault of this level's
    // rights, not a loss below it.
    if (!countOnly) {
        for (const QString &name : std::as_const(subdirectories)) {
            if (Platform::isInaccessibleDirectory(target + name))
                return false;
        }
    }
    for (const QString &name : std::as_const(subdirectories)) {
        QString subSource = source + name;
        QString subTarget = target + name;
        if (copyLevel(progress, queue, count, subSource, subTarget, recurse, pattern))
            continue;
        if (countOnly)
            return false;
        // Like a file that was not copied, a directory that was not made is lost, so even an
        // empty one shows in the comparison of the counts.
        ++count.lost;
    }
    return true;
}

} // namespace

bool KopiereVerzeichnis(CopyProgress &progress, bool countOnly, CopyCount &count, QString &source,
                        QString &target, bool recurse, const QString &pattern)
{
    if (countOnly)
        return copyLevel(progress, nullptr, count, source, target, recurse, pattern);
    FileCopyQueue queue;
    const bool complete = copyLevel(progress, &queue, count, source, target, recurse, pattern);
    count.lost += queue.finish();
    return complete;
}
