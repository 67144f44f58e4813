#include "platform/directorylisting.h"

#include "platform/filesystem.h"

#include <QFile>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace Platform {

namespace {

enum class Kind { Directory, File, Skipped };

Kind kindOf(int directoryFd, const dirent *entry)
{
    if (entry->d_type == DT_DIR)
        return Kind::Directory;
    if (entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN)
        return Kind::File;
    struct stat status;
    if (::fstatat(directoryFd, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0)
        return Kind::File;
    if (S_ISDIR(status.st_mode))
        return Kind::Directory;
    if (!S_ISLNK(status.st_mode))
        return Kind::File;
    // A link counts as what it points to; a dangling one stays a file that cannot be copied.
    if (::fstatat(directoryFd, entry->d_name, &status, 0) == 0 && S_ISDIR(status.st_mode))
        return Kind::Skipped;
    return Kind::File;
}

} // namespace

std::optional<QList<DirectoryEntry>> listDirectory(const QString &directory)
{
    DIR *stream = ::opendir(QFile::encodeName(systemPath(directory)).constData());
    if (!stream)
        return std::nullopt;
    QList<DirectoryEntry> entries;
    for (;;) {
        errno = 0;
        const dirent *entry = ::readdir(stream);
        if (!entry)
            break;
        if (entry->d_name[0] == '.')
            continue;
        const Kind kind = kindOf(::dirfd(stream), entry);
        if (kind != Kind::Skipped)
            entries.append({QFile::decodeName(entry->d_name), kind == Kind::Directory});
    }
    // readdir ends with a null entry both at the end and on a read error.
    const bool complete = errno == 0;
    ::closedir(stream);
    if (!complete)
        return std::nullopt;
    return entries;
}

} // namespace Platform
