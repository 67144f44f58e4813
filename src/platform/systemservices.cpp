#include "platform/systemservices.h"

#include "platform/standardfolders.h"

#include <QDir>

SystemServices::SystemServices(const QString &baseFolder)
    : m_baseFolder(baseFolder)
{}

QString SystemServices::personalBaseFolder() const
{
    const QString folder = m_baseFolder.isEmpty() ? Platform::makerDataFolder() : m_baseFolder;
    const QString native = QDir::toNativeSeparators(folder);
    return native.endsWith(QDir::separator()) ? native : native + QDir::separator();
}
