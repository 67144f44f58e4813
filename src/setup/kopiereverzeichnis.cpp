#include "setup/kopiereverzeichnis.h"

#include "common/paths.h"
#include "platform/directorylisting.h"
#include "platform/filecopy.h"
#include "platform/filesystem.h"
#include "platform/ownedname.h"
#include "platform/pathcase.h"
#include "setup/copyprogress.h"
#include "setup/copyreport.h"
#include "setup/filecopyqueue.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

QString copiedDirectoryPath(const QString &path)
{
    return Platform::foldPathCase(ErgaenzeTrenner(path));
}

namespace {

enum class TargetState { Existing, Made, Failed };

// The target of a level must be a directory; a missing one is made, one level deep. One that
// another run makes in the same moment is as good as one made here.
TargetState prepareTarget(const QString &path, CopyReport &report)
{
    const QString systemForm = Platform::systemPath(path);
    if (QFileInfo(systemForm).isDir())
        return TargetState::Existing;
    if (Platform::createDirectory(path))
        return TargetState::Made;
    const QString reason = Platform::lastSystemError();
    if (QFileInfo(systemForm).isDir())
        return TargetState::Existing;
    report.addFailure(path, reason);
    return TargetState::Failed;
}

// What the copy pass carries through the levels; the counting pass has none.
struct CopyPass
{
    FileCopyQueue &queue;
    CopyReport &report;
    HeldBackFile *heldBack;
    QString heldBackKey; // the held-back target in the form paths are compared in, made once

    bool isHeldBack(const QString &target) const
    {
        return heldBack && Platform::foldPathCase(target) == heldBackKey;
    }
};

// One level and, with recurse, the levels below it. The copy pass hands its files to the queue;
// their losses are counted when the queue has finished.
bool copyLevel(CopyProgress &progress, CopyPass *pass, CopyCount &count, QString &source,
               QString &target, bool recurse, const QString &pattern)
{
    const bool countOnly = !pass;
    source = copiedDirectoryPath(source);
    target = copiedDirectoryPath(target);
    TargetState targetState = TargetState::Existing;
    if (!countOnly) {
        targetState = prepareTarget(target, pass->report);
        if (targetState == TargetState::Failed)
            return false;
        // A folder that was there may hold what a killed copy left; one just made holds nothing.
        if (targetState == TargetState::Existing)
            pass->report.addRemovedLeftovers(
                Platform::removeAbandoned(target, Platform::kCopyStem));
    }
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
        if (pass->isHeldBack(target + entry.name))
            pass->heldBack->source = source + entry.name;
        else
            pass->queue.add(source + entry.name, target + entry.name,
                            targetState == TargetState::Existing);
    }

    if (!recurse)
        return true;
    // A target subdirectory that is there but cannot be entered is a fault of this level's
    // rights, not a loss below it.
    if (!countOnly) {
        for (const QString &name : std::as_const(subdirectories)) {
            if (Platform::isInaccessibleDirectory(target + name)) {
                pass->report.addFailure(target + name, Platform::lastSystemError());
                return false;
            }
        }
    }
    for (const QString &name : std::as_const(subdirectories)) {
        QString subSource = source + name;
        QString subTarget = target + name;
        if (copyLevel(progress, pass, count, subSource, subTarget, recurse, pattern))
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
                        QString &target, bool recurse, const QString &pattern, CopyReport *report,
                        HeldBackFile *heldBack)
{
    if (countOnly)
        return copyLevel(progress, nullptr, count, source, target, recurse, pattern);
    CopyReport unreported;
    CopyReport &entered = report ? *report : unreported;
    // The copy fills a directory that is there; it never makes the top one, which may be a share
    // that is not reachable just now.
    if (!QFileInfo(Platform::systemPath(target)).isDir()) {
        entered.addFailure(target, QStringLiteral("Der Ordner ist nicht vorhanden."));
        return false;
    }
    FileCopyQueue queue(entered);
    CopyPass pass{queue, entered, heldBack,
                  heldBack ? Platform::foldPathCase(heldBack->target) : QString()};
    const bool complete = copyLevel(progress, &pass, count, source, target, recurse, pattern);
    count.lost += queue.finish();
    return complete;
}
