#include "platform/filecopy.h"

#include "platform/filesystem.h"
#include "platform/ownedname.h"
#include "platform/renamenoreplace_unix.h"

#include <QFile>

#include <system_error>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {

namespace {

// Closes a descriptor on every way out.
class Descriptor
{
public:
    explicit Descriptor(int fd)
        : m_fd(fd)
    {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    int get() const { return m_fd; }
    // Closes now, so that a late write error (network file systems) is not lost.
    bool close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

bool writeAll(int fd, const char *data, ssize_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size_t(size));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

bool copyByReadWrite(int in, int out)
{
    static constexpr ssize_t bufferSize = 256 * 1024;
    QByteArray buffer(bufferSize, Qt::Uninitialized);
    for (;;) {
        const ssize_t got = ::read(in, buffer.data(), size_t(bufferSize));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        if (!writeAll(out, buffer.constData(), got))
            return false;
    }
}

// size: the source's size when opened. The copy ends there without asking once more for the
// end of the file, which saves a system call on every file of a large tree.
bool copyContent(int in, int out, off_t size)
{
    // The kernel copies without a trip through user space (and may share blocks); file systems
    // and kernels that cannot do that for this pair get the plain loop.
    off_t done = 0;
    for (;;) {
        if (size > 0 && done >= size)
            return true;
        const ssize_t copied = ::copy_file_range(in, nullptr, out, nullptr, 1 << 30, 0);
        if (copied == 0)
            return true;
        if (copied > 0) {
            done += copied;
            continue;
        }
        if (errno == EINTR)
            continue;
        const bool unsupported = errno == ENOSYS || errno == EXDEV || errno == EINVAL ||
                                 errno == EOPNOTSUPP || errno == EPERM;
        if (done == 0 && unsupported)
            return copyByReadWrite(in, out);
        return false;
    }
}

FileCopyResult failed(int error)
{
    return {FileCopyResult::Failed, QString::fromStdString(std::generic_category().message(error))};
}

// What is there under the target's name: a file counts as copied, anything else is in the way.
FileCopyResult present(const QByteArray &targetName, int error)
{
    struct stat status;
    if (::stat(targetName.constData(), &status) == 0 && S_ISREG(status.st_mode))
        return {FileCopyResult::Present, {}};
    return failed(error);
}

// Writes the whole content of in into a new file temporaryName; nothing is left of it on
// failure. Returns 0 or the error.
int writeTemporary(int in, const struct stat &status, const QByteArray &temporaryName)
{
    Descriptor out(::open(temporaryName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                          S_IRUSR | S_IWUSR));
    if (out.get() < 0)
        return errno;
    int error = copyContent(in, out.get(), status.st_size) ? 0 : errno;
    if (error == 0) {
        // The file is complete; its permissions and times are kept where the file system can.
        ::fchmod(out.get(), status.st_mode & 0777);
        const struct timespec times[2] = {status.st_atim, status.st_mtim};
        ::futimens(out.get(), times);
    }
    if (!out.close() && error == 0)
        error = errno;
    if (error != 0)
        ::unlink(temporaryName.constData());
    return error;
}

} // namespace

FileCopyResult copyFile(const QString &source, const QString &target, bool targetMayExist)
{
    const QByteArray sourceName = QFile::encodeName(systemPath(source));
    const QByteArray targetName = QFile::encodeName(systemPath(target));

    // Non-blocking, so a pipe in the tree cannot stall the copy; only regular files are copied.
    Descriptor in(::open(sourceName.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status;
    if (in.get() < 0 || ::fstat(in.get(), &status) != 0)
        return failed(errno);
    if (!S_ISREG(status.st_mode))
        return failed(EINVAL);
    if (targetMayExist && ::access(targetName.constData(), F_OK) == 0)
        return present(targetName, EEXIST);

    // A run that finds a killed run's leftover may remove our file in the moment before its
    // rename, when a host name is shared; the copy is then made once more.
    int error = ENOENT;
    qint64 written = 0;
    for (int attempt = 0; attempt < 3 && error == ENOENT; ++attempt) {
        if (attempt > 0 && ::lseek(in.get(), 0, SEEK_SET) != 0)
            error = errno;
        const QByteArray temporaryName =
            QFile::encodeName(systemPath(ownedNameBeside(target, kCopyStem)));
        if (error == ENOENT)
            error = writeTemporary(in.get(), status, temporaryName);
        if (error != 0)
            break;
        written += status.st_size;
        if (renameFileNoReplace(temporaryName.constData(), targetName.constData()))
            return {FileCopyResult::Copied, {}, written};
        error = errno;
        ::unlink(temporaryName.constData());
        if (error == EEXIST) {
            FileCopyResult result = present(targetName, error);
            result.written = written;
            return result;
        }
    }
    FileCopyResult result = failed(error);
    result.written = written;
    return result;
}

} // namespace Platform
