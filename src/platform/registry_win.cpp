#include "platform/registry.h"

#include <QByteArray>

#include <windows.h>

namespace {

const wchar_t *wide(const QString &text)
{
    return reinterpret_cast<const wchar_t *>(text.utf16());
}

// Text up to the first terminating zero; the stored size may or may not include it.
QString textData(const QByteArray &data)
{
    const auto *chars = reinterpret_cast<const wchar_t *>(data.constData());
    const qsizetype count = data.size() / qsizetype(sizeof(wchar_t));
    qsizetype length = 0;
    while (length < count && chars[length] != L'\0')
        ++length;
    return QString::fromWCharArray(chars, length);
}

QVariant valueData(DWORD type, const QByteArray &data)
{
    switch (type) {
    case REG_SZ:
    case REG_EXPAND_SZ:
        return textData(data);
    case REG_DWORD:
        if (data.size() == sizeof(DWORD))
            return uint(*reinterpret_cast<const DWORD *>(data.constData()));
        break;
    default:
        break;
    }
    return data;
}

} // namespace

struct Registry::Private
{
    HKEY root = HKEY_CURRENT_USER;
};

Registry::Registry(const QString &)
    : d(std::make_unique<Private>())
{}

Registry::~Registry() = default;

QString Registry::defaultStoreFile()
{
    return {};
}

void Registry::setRootKey(RootKey root)
{
    switch (root) {
    case RootKey::CurrentUser:
        d->root = HKEY_CURRENT_USER;
        break;
    }
}

std::optional<QVariant> Registry::read(const QString &subKey, const QString &valueName,
                                       const QVariant &defaultValue) const
{
    HKEY key = nullptr;
    LSTATUS status = RegOpenKeyExW(d->root, wide(keyBelowRoot(subKey)), 0, KEY_QUERY_VALUE, &key);
    if (status == ERROR_FILE_NOT_FOUND)
        return defaultValue;
    if (status != ERROR_SUCCESS)
        return std::nullopt;

    // The value may change between asking for its size and reading it: ask again then.
    DWORD type = 0;
    DWORD size = 0;
    QByteArray data;
    do {
        status = RegQueryValueExW(key, wide(valueName), nullptr, &type, nullptr, &size);
        if (status != ERROR_SUCCESS)
            break;
        data.resize(qsizetype(size));
        status = RegQueryValueExW(key, wide(valueName), nullptr, &type,
                                  reinterpret_cast<BYTE *>(data.data()), &size);
    } while (status == ERROR_MORE_DATA);
    RegCloseKey(key);

    if (status == ERROR_FILE_NOT_FOUND)
        return defaultValue;
    if (status != ERROR_SUCCESS)
        return std::nullopt;
    data.resize(qsizetype(size));
    return valueData(type, data);
}

bool Registry::write(const QString &subKey, const QString &valueName, const QVariant &data, qint32)
{
    HKEY key = nullptr;
    if (RegCreateKeyExW(d->root, wide(keyBelowRoot(subKey)), 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_SET_VALUE, nullptr, &key, nullptr) != ERROR_SUCCESS)
        return false;
    const QString text = data.toString();
    const DWORD size = DWORD((text.size() + 1) * qsizetype(sizeof(wchar_t)));
    const LSTATUS status = RegSetValueExW(key, wide(valueName), 0, REG_SZ,
                                          reinterpret_cast<const BYTE *>(text.utf16()), size);
    RegCloseKey(key);
    return status == ERROR_SUCCESS;
}
