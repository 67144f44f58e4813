#include "platform/ownedname.h"

#include "platform/filesystem.h"
#include "platform/processliveness.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSysInfo>

#include <atomic>

namespace Platform {

namespace {

// An entry from another host that nothing has changed for this long belongs to a run that ended.
constexpr qint64 kForeignAbandonedSeconds = 60 * 60;

// The host part of a name: the letters a host name has, everything else as "_".
QString hostTag()
{
    static const QString tag = [] {
        QString host = QSysInfo::machineHostName();
        for (QChar &c : host) {
            if (!(c.isLetterOrNumber() && c.unicode() < 0x80) && c != u'-' && c != u'.')
                c = u'_';
        }
        return host.isEmpty() ? QStringLiteral("_") : host;
    }();
    return tag;
}

QString prefix(const QString &stem)
{
    return u'.' + stem + u'~';
}

// The latest change of an entry; on Unix the status change, which no copy can set back.
QDateTime lastChange(const QFileInfo &info)
{
    return std::max({info.lastModified(), info.metadataChangeTime(), info.birthTime()});
}

} // namespace

QString ownedName(const QString &stem)
{
    static std::atomic<quint64> counter{0};
    return prefix(stem) + QString::number(QCoreApplication::applicationPid()) + u'~' +
           QString::number(counter++) + u'~' + hostTag();
}

QString ownedNameBeside(const QString &path, const QString &stem)
{
    const qsizetype cut = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return path.left(cut + 1) + ownedName(stem);
}

bool isAbandoned(const QString &directory, const QString &name, const QString &stem)
{
    if (!name.startsWith(prefix(stem)))
        return false;
    static const QRegularExpression owner(QStringLiteral("^(\\d+)~\\d+~(.+)$"));
    const QRegularExpressionMatch match = owner.match(QStringView(name).mid(prefix(stem).size()));
    if (!match.hasMatch())
        return false;
    if (match.captured(2) == hostTag()) {
        const qint64 processId = match.captured(1).toLongLong();
        return processId != QCoreApplication::applicationPid() && !isProcessRunning(processId);
    }
    const QFileInfo info(QDir(systemPath(directory)).filePath(name));
    return lastChange(info).secsTo(QDateTime::currentDateTime()) > kForeignAbandonedSeconds;
}

int removeAbandoned(const QString &directory, const QString &stem)
{
    const QDir folder(systemPath(directory));
    const QStringList names =
        folder.entryList({prefix(stem) + u'*'},
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    int removed = 0;
    for (const QString &name : names) {
        if (!isAbandoned(directory, name, stem))
            continue;
        const QString path = folder.filePath(name);
        const QFileInfo info(path);
        const bool gone = info.isDir() && !info.isSymLink() ? QDir(path).removeRecursively()
                                                            : QFile::remove(path);
        if (gone)
            ++removed;
    }
    return removed;
}

} // namespace Platform
