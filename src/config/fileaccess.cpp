#include "config/fileaccess.h"

#include "config/configfileformat.h"
#include "config/windows1252.h"
#include "platform/filesystem.h"

#include <QFile>

bool SchreibeDatei(const QString &path, const QByteArray &content)
{
    QFile file(Platform::systemPath(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArrayView ende = ConfigFileFormat::kLineEnd;
    const bool geschrieben = file.write(content) == content.size() &&
                             file.write(ende.data(), ende.size()) == ende.size() && file.flush();
    file.close();
    return geschrieben && file.error() == QFileDevice::NoError;
}

QString LeseDatei(const QString &path)
{
    QFile file(Platform::systemPath(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // One byte more than the limit tells a file that is too large from one that just fits.
    const QByteArray bytes = file.read(ConfigFileFormat::kLargestFile + 1);
    if (bytes.size() > ConfigFileFormat::kLargestFile)
        return {};
    return Windows1252::toUnicode(bytes);
}
