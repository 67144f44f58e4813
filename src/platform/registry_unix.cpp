#include "platform/registry.h"

#include "platform/registrystore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Sections of the store name the root key too, as a regedit export does.
const QLatin1String kRootKey("HKEY_CURRENT_USER\\");
} // namespace

struct Registry::Private
{
    QString storeFile;

    // A store that does not exist yet is empty; one that cannot be read or understood is
    // nothing. Only a regular file of a sound size is read: a pipe would hold up the start for
    // ever, a device or a huge file would take the memory.
    std::optional<RegistryStore> load() const
    {
        const int fd =
            ::open(QFile::encodeName(storeFile).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0)
            return errno == ENOENT || errno == ENOTDIR ? RegistryStore::parse({}) : std::nullopt;
        QFile file;
        if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            return std::nullopt;
        }
        struct stat status;
        if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) ||
            status.st_size > RegistryStore::kMaxFileSize)
            return std::nullopt;
        // The file may grow while it is read.
        const QByteArray bytes = file.read(RegistryStore::kMaxFileSize + 1);
        if (file.error() != QFileDevice::NoError || bytes.size() > RegistryStore::kMaxFileSize)
            return std::nullopt;
        return RegistryStore::parse(bytes);
    }

    // Written beside the store and renamed over it, so the store is never half written.
    bool save(const RegistryStore &store) const
    {
        if (!QDir().mkpath(QFileInfo(storeFile).absolutePath()))
            return false;
        QSaveFile file(storeFile);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        const QByteArray bytes = store.toBytes();
        return file.write(bytes) == bytes.size() && file.commit();
    }
};

Registry::Registry(const QString &storeFile)
    : d(std::make_unique<Private>())
{
    d->storeFile = storeFile.isEmpty() ? defaultStoreFile() : storeFile;
}

Registry::~Registry() = default;

QString Registry::defaultStoreFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Kontora/registry.reg");
}

void Registry::setRootKey(RootKey) {}

std::optional<QVariant> Registry::read(const QString &subKey, const QString &valueName,
                                       const QVariant &defaultValue) const
{
    const std::optional<RegistryStore> store = d->load();
    if (!store)
        return std::nullopt;
    return store->value(QString(kRootKey + keyBelowRoot(subKey)), valueName).value_or(defaultValue);
}

bool Registry::write(const QString &subKey, const QString &valueName, const QVariant &data, qint32)
{
    // A store that cannot be understood is left alone rather than replaced.
    std::optional<RegistryStore> store = d->load();
    return store &&
           store->setText(QString(kRootKey + keyBelowRoot(subKey)), valueName, data.toString()) &&
           d->save(*store);
}
