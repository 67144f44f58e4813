#pragma once

#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

// The registry access object: one key below a root key, read and written one value at a time.
// On Windows it is the real registry. Elsewhere it is one file per user, laid out like a
// regedit export (see RegistryStore), under the XDG config folder unless a store file is given.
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
    // A short name that goes with the key path; it has no effect on where values are kept.
    void setKeyName(const QString &name) { m_keyName = name; }
    QString keyName() const { return m_keyName; }
    void setKeyPath(const QString &path) { m_keyPath = path; }
    QString keyPath() const { return m_keyPath; }

    // The value's data; the default (an invalid variant when none is given) when the value does
    // not exist; nothing when the store cannot be read. subKey empty: the key path itself.
    std::optional<QVariant> read(const QString &subKey, const QString &valueName,
                                 const QVariant &defaultValue = {}) const;
    // Writes data as a text value; false when the store cannot be written. The option is part
    // of the component's interface and changes nothing.
    bool write(const QString &subKey, const QString &valueName, const QVariant &data,
               qint32 option);

    // Where the values are kept when there is no system registry.
    static QString defaultStoreFile();

private:
    // The key that subKey names below the key path; the key path itself when subKey is empty.
    QString keyBelowRoot(const QString &subKey) const
    {
        return subKey.isEmpty() ? m_keyPath : m_keyPath + u'\\' + subKey;
    }

    struct Private;
    std::unique_ptr<Private> d;
    QString m_keyName;
    QString m_keyPath;
};
