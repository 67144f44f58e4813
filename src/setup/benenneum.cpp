#include "setup/benenneum.h"

#include "platform/shellrename.h"

bool BenenneUm(const QString &altName, const QString &neuName)
{
    return Platform::shellRename(altName, neuName);
}
