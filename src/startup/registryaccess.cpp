#include "startup/registryaccess.h"

#include "platform/dialoghandler.h"
#include "platform/registry.h"
#include "startup/global.h"

namespace {

void showAccessError(const QString &id, const QString &title)
{
    Platform::DialogHandler::instance().messageBox(
        id, QStringLiteral("Zugriffsfehler auf Registry"), title, Platform::MsgStyle::Critical);
}

} // namespace

QVariant LeseRegistry(const QString &valueName, const QVariant &defaultValue)
{
    const Registry *registry = global().registry.get();
    const std::optional<QVariant> value =
        registry ? registry->read({}, valueName, defaultValue) : std::nullopt;
    if (value)
        return *value;
    showAccessError(QStringLiteral("registry.read"), QStringLiteral("Key-Zugriffsfehler 2"));
    return {};
}

bool SchreibeRegistry(const QString &valueName, const QString &data, qint32 option)
{
    Registry *registry = global().registry.get();
    if (registry && registry->write({}, valueName, data, option))
        return true;
    showAccessError(QStringLiteral("registry.write"), QStringLiteral("Key-Zugriffsfehler 4"));
    return false;
}
