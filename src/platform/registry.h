#pragma once

#include <QString>
#include <QVariant>

#include <optional>

// The registry access object: one key below a root key, read and written one value at a time.
// On Windows it is the real registry; elsewhere a file store keyed by the key path (one file per
// user, under the XDG config folder unless a store file is given).
class Registry
{
public:
    enum class RootKey { CurrentUser };

    // storeFile: where the file store lives on systems without a registry; empty for the
    // default. Ignored on Windows.
    explicit Registry(const QString &storeFile = {});
    ~Registry();
    Registry(const Registry &) = delete;
    Registry &operator=(const Registry &) = delete;

    void setRootKey(RootKey root);
    void setKeyName(const QString &name);
    void setKeyPath(const QString &path);
    QString keyPath() const;

    // The value's data; the default (an invalid variant when none is given) when the value does
    // not exist; nothing when the store cannot be read.
    std::optional<QVariant> read(const QString &subKey, const QString &valueName,
                                 const QVariant &defaultValue = {}) const;
    // Writes a text value; false when the store cannot be written.
    bool write(const QString &subKey, const QString &valueName, const QVariant &data,
               qint32 option);

private:
    struct Private;
    Private *d;
};
