#include "platform/standardfolders.h"

#include <QStandardPaths>

namespace Platform {

QString makerDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
           QStringLiteral("/Norvell");
}

} // namespace Platform
