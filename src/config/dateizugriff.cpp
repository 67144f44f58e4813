#include "config/dateizugriff.h"

#include "config/konfigformat.h"
#include "config/windows1252.h"
#include "platform/filesystem.h"

#include <QFile>
#include <QSaveFile>

bool SchreibeDatei(const QString &path, const QByteArray &inhalt)
{
    QSaveFile file(Platform::systemPath(path));
    // A folder that lets us replace the file but not add one beside it is written in place.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(inhalt);
    file.write(KonfigFormat::kZeilenende.data(), KonfigFormat::kZeilenende.size());
    return file.commit();
}

QString LeseDatei(const QString &path)
{
    QFile file(Platform::systemPath(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // One byte more than the limit tells a file that is too large from one that just fits.
    const QByteArray bytes = file.read(KonfigFormat::kGroessteDatei + 1);
    if (bytes.size() > KonfigFormat::kGroessteDatei)
        return {};
    return Windows1252::toUnicode(bytes);
}
