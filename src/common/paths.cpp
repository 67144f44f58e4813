#include "common/paths.h"

#include "platform/filesystem.h"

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
