#include "platform/filesystem.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <system_error>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {

namespace {

bool hasWildcards(QStringView name)
{
    return name.contains(u'*') || name.contains(u'?');
}

// One element of a search pattern after Windows has rewritten it for the file system.
struct PatternElement
{
    enum Kind { Literal, Star, DosStar, DosQm, DosDot };
    Kind kind = Literal;
    QChar literal; // the character of a Literal
};

// The rewriting that a Windows directory search applies before it matches: "*.*" is "*"; a "*"
// before a "." stops at the name's last dot; every "?" may also match nothing at a dot or at
// the end of the name; a "." before a wildcard or at the end also matches the end of a name
// without a dot. So "*.*" finds "README", "Kontora.exe?" finds "Kontora.exe" and "*." finds
// only names without a dot.
QList<PatternElement> windowsSearchPattern(QStringView pattern)
{
    if (pattern == u"*.*")
        pattern = u"*";
    QList<PatternElement> elements;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        const QChar next = i + 1 < pattern.size() ? pattern[i + 1] : QChar();
        PatternElement::Kind kind = PatternElement::Literal;
        if (c == u'?')
            kind = PatternElement::DosQm;
        else if (c == u'*')
            kind = next == u'.' ? PatternElement::DosStar : PatternElement::Star;
        else if (c == u'.' && (next == u'?' || next == u'*' || next.isNull()))
            kind = PatternElement::DosDot;
        elements.append(PatternElement{kind, c});
    }
    return elements;
}

// Matches a name against a rewritten pattern as the Windows file systems do, by following
// every position of the pattern at once, so that no pattern makes the match slow.
bool matchesWindowsSearch(const QList<PatternElement> &pattern, QStringView name)
{
    const qsizetype lastDot = name.lastIndexOf(u'.');
    QList<bool> at(pattern.size() + 1, false);
    at[0] = true;
    for (qsizetype n = 0;; ++n) {
        const bool end = n == name.size();
        const QChar c = end ? QChar() : name[n];
        // Elements that match nothing here let the pattern move on without using a character.
        for (qsizetype p = 0; p < pattern.size(); ++p) {
            if (!at[p])
                continue;
            switch (pattern[p].kind) {
            case PatternElement::Star:
            case PatternElement::DosStar:
                at[p + 1] = true;
                break;
            case PatternElement::DosQm:
                at[p + 1] = at[p + 1] || end || c == u'.';
                break;
            case PatternElement::DosDot:
                at[p + 1] = at[p + 1] || end;
                break;
            case PatternElement::Literal:
                break;
            }
        }
        if (end)
            return at[pattern.size()];
        QList<bool> next(pattern.size() + 1, false);
        for (qsizetype p = 0; p < pattern.size(); ++p) {
            if (!at[p])
                continue;
            const PatternElement &e = pattern[p];
            switch (e.kind) {
            case PatternElement::Star:
                next[p] = true;
                break;
            case PatternElement::DosStar:
                // Runs up to the name's last dot, which the rest of the pattern must match.
                next[p] = next[p] || n != lastDot;
                break;
            case PatternElement::DosQm:
                next[p + 1] = next[p + 1] || c != u'.';
                break;
            case PatternElement::DosDot:
                next[p + 1] = next[p + 1] || c == u'.';
                break;
            case PatternElement::Literal:
                next[p + 1] = next[p + 1] || e.literal == c;
                break;
            }
        }
        at = next;
    }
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
    return startsWithDrive(path) || isNetworkPath(systemPath(path));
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
    const QList<PatternElement> search = windowsSearchPattern(name);
    QDirIterator it(folder, QDir::Files);
    while (it.hasNext()) {
        it.next();
        if (matchesWindowsSearch(search, it.fileName()))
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

QString lastSystemError()
{
    return QString::fromStdString(std::generic_category().message(errno));
}

bool isInaccessibleDirectory(const QString &path)
{
    const QByteArray name = QFile::encodeName(systemPath(path));
    struct stat info
    {};
    if (::stat(name.constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return false;
    return ::faccessat(AT_FDCWD, name.constData(), R_OK | W_OK | X_OK, AT_EACCESS) != 0;
}

} // namespace Platform
