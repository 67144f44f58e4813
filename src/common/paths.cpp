#include "common/paths.h"

#include "platform/filesystem.h"
#include "platform/pathcase.h"

#include <QDir>
#include <QFileInfo>

bool DateiExistiert(const QString &path)
{
    // Any name the search returns counts, a one-character name as well.
    return !path.isEmpty() && !Platform::findFirstNormalFile(path).isEmpty();
}

QString ErgaenzeTrenner(const QString &path)
{
    if (path.endsWith(u'/') || path.endsWith(u'\\'))
        return path;
    return path + (path.contains(u'/') ? u'/' : u'\\');
}

namespace {

// The absolute path with links resolved as far as it exists; the part that does not exist yet
// is kept as written.
QString resolvedPath(const QString &path)
{
    QString existing = QDir::cleanPath(QFileInfo(Platform::systemPath(path)).absoluteFilePath());
    QString missing;
    while (!QFileInfo::exists(existing)) {
        const qsizetype cut = existing.lastIndexOf(u'/');
        if (cut <= 0)
            return Platform::foldPathCase(existing + missing);
        missing = existing.mid(cut) + missing;
        existing.truncate(cut);
    }
    const QString canonical = QFileInfo(existing).canonicalFilePath();
    return Platform::foldPathCase(QDir::cleanPath(canonical + missing));
}

} // namespace

bool isAtOrBelow(const QString &path, const QString &folder)
{
    if (path.isEmpty() || folder.isEmpty())
        return false;
    const QString inner = resolvedPath(path);
    const QString outer = resolvedPath(folder);
    return inner == outer || inner.startsWith(outer.endsWith(u'/') ? outer : outer + u'/');
}
