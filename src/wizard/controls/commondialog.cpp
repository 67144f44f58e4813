#include "wizard/controls/commondialog.h"

#include "platform/dialoghandler.h"

#include <QDir>
#include <QStringList>

bool CommonDialog::showSave(const QString &id)
{
    const QString start =
        initialFolder.isEmpty() ? fileName : QDir(initialFolder).filePath(fileName);
    const QString chosen =
        Platform::DialogHandler::instance().saveFileName(id, title, start, qtFilter(filter));
    if (chosen.isEmpty())
        return false;
    fileName = chosen;
    return true;
}

bool CommonDialog::showBrowseFolder(const QString &id)
{
    const QString chosen = Platform::DialogHandler::instance().chooseFolder(id, title, fileName);
    if (chosen.isEmpty())
        return false;
    fileName = chosen;
    return true;
}

QString CommonDialog::qtFilter(const QString &windowsFilter)
{
    if (windowsFilter.isEmpty())
        return {};
    const QStringList parts = windowsFilter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        const QString description = parts[i];
        // A filter without its description, such as a bare file name, describes itself.
        const QString pattern = QString(i + 1 < parts.size() ? parts[i + 1] : description)
                                    .replace(QLatin1Char(';'), QLatin1Char(' '));
        filters.append(description.contains(QLatin1Char('('))
                           ? description
                           : description + QLatin1String(" (") + pattern + QLatin1Char(')'));
    }
    return filters.join(QLatin1String(";;"));
}
