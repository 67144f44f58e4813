#include "app/skin.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QResource>
#include <QSettings>

namespace {

const QLatin1String kMapRoot("/kontora-skin");

QString readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

bool loadSkin(const QString &skinFile, const QString &schemeName)
{
    if (!QFileInfo(skinFile).isFile() || !QResource::registerResource(skinFile, kMapRoot))
        return false;
    QString styleSheet = readText(QLatin1Char(':') + kMapRoot + QStringLiteral("/skin.qss"));
    if (styleSheet.isEmpty())
        return false;

    const QString looseScheme = QFileInfo(skinFile).absolutePath() + QLatin1Char('/') + schemeName;
    const QString scheme = QFileInfo(looseScheme).isFile()
                               ? looseScheme
                               : QLatin1Char(':') + kMapRoot + QLatin1Char('/') + schemeName;
    QSettings colours(scheme, QSettings::IniFormat);
    colours.beginGroup(QStringLiteral("Colors"));
    const QStringList names = colours.childKeys();
    if (names.isEmpty())
        return false;
    for (const QString &name : names)
        styleSheet.replace(QLatin1Char('@') + name + QLatin1Char('@'),
                           colours.value(name).toString());
    qApp->setStyleSheet(styleSheet);
    return true;
}
