#include "platform/filesystem.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace Platform {

namespace {

bool hasWildcards(QStringView name)
{
    return name.contains(u'*') || name.contains(u'?');
}

// "*" matches any run of characters and "?" exactly one, as in a Windows directory search;
// nothing else is special, so "[" in a file name stays literal.
bool matchesWildcards(QStringView pattern, QStringView name)
{
    qsizetype p = 0;
    qsizetype n = 0;
    qsizetype starAt = -1;
    qsizetype resumeAt = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == u'?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == u'*') {
            starAt = p++;
            resumeAt = n;
        } else if (starAt >= 0) {
            p = starAt + 1;
            n = ++resumeAt;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

// A dot name is what the hidden attribute is on Windows.
bool isNormalFile(const QFileInfo &info)
{
    return info.isFile() && !info.fileName().startsWith(u'.');
}

// Two separators, server, share: Linux would take it as a path below the root folder.
bool isNetworkPath(const QString &systemForm)
{
    return systemForm.startsWith(QLatin1String("//")) &&
           !systemForm.startsWith(QLatin1String("///"));
}

} // namespace

QString systemPath(const QString &path)
{
    QString result = path;
    return result.replace(u'\\', u'/');
}

bool isForeignPath(const QString &path)
{
    const QString systemForm = systemPath(path);
    const bool drive = systemForm.size() >= 2 && systemForm[1] == u':' &&
                       systemForm[0].isLetter() && systemForm[0].unicode() < 0x80;
    return drive || isNetworkPath(systemForm);
}

QString findFirstNormalFile(const QString &pattern)
{
    const QString path = systemPath(pattern);
    const qsizetype slash = path.lastIndexOf(u'/');
    const QString name = path.mid(slash + 1);
    if (name.isEmpty())
        return {};
    if (!hasWildcards(name))
        return isNormalFile(QFileInfo(path)) ? name : QString();

    const QString folder = slash < 0 ? QStringLiteral(".") : path.left(slash + 1);
    // Without QDir::Hidden and QDir::System the iterator already skips dot names and special
    // files.
    QDirIterator it(folder, QDir::Files);
    while (it.hasNext()) {
        it.next();
        if (matchesWildcards(name, it.fileName()))
            return it.fileName();
    }
    return {};
}

bool createDirectory(const QString &path)
{
    // A network path has no meaning here; Linux would read it as a path below the root folder,
    // so none of its levels is created.
    const QString systemForm = systemPath(path);
    if (isNetworkPath(systemForm))
        return false;
    return ::mkdir(QFile::encodeName(systemForm).constData(), 0777) == 0;
}

} // namespace Platform
