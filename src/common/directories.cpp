#include "common/directories.h"

#include "platform/filesystem.h"

#include <QDir>
#include <QStringList>

int ErstelleVerzeichnis(const QString &path)
{
    // On Windows only "\" separates here; elsewhere "\" has become "/" and a leading "/" is
    // the first level.
    const QString separator = QDir::separator();
    QString rest = Platform::systemPath(path);
    if (!rest.endsWith(separator))
        rest += separator;

    // A drive root is never created on its own; it goes in front of the first level.
    const QString drivePrefix =
        Platform::startsWithDrive(rest) ? TrenneErstenTeil(rest, separator) : QString();
    QStringList levels;
    while (!rest.isEmpty()) {
        const QString part = TrenneErstenTeil(rest, separator);
        levels.append(levels.isEmpty() ? drivePrefix + part : part);
    }

    QString accumulated;
    for (const QString &level : std::as_const(levels)) {
        accumulated += level;
        // Existing levels and the server and share of a network path fail here, as expected.
        Platform::createDirectory(accumulated);
    }
    return int(levels.size());
}

QString TrenneErstenTeil(QString &text, const QString &separator)
{
    const qsizetype at = separator.isEmpty() ? -1 : text.indexOf(separator);
    const qsizetype end = at < 0 ? text.size() : at + separator.size();
    const QString part = text.left(end);
    text.remove(0, end);
    return part;
}
