#include "platform/standardfolders.h"

#include <QStandardPaths>

namespace Platform {

QString makerDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Norvell");
}

} // namespace Platform
