#include "startup/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

// The defaults keep the running K of the key schedule within 1..255 for all 32767 positions.
constexpr CipherKey kDefaultFileKey{37, {23, 61, 14, 88, 45, 19, 72, 56, 31}};
constexpr CipherKey kDefaultStartupKey{119, {9, 47, 83, 26, 64, 35, 91, 12, 58}};

CipherKey readKey(const QSettings &ini, const QString &name, const CipherKey &fallback)
{
    const QStringList parts = ini.value(name).toStringList();
    if (parts.size() != 10)
        return fallback;
    std::array<qint16, 10> values{};
    for (int i = 0; i < 10; ++i) {
        bool ok = false;
        values[i] = parts[i].trimmed().toShort(&ok);
        if (!ok)
            return fallback;
    }
    CipherKey key;
    key.k = values[0];
    std::copy(values.begin() + 1, values.end(), key.a.begin());
    return key;
}

// Relative folders in the file are taken relative to the file's own folder.
QString readFolder(const QSettings &ini, const QString &name, const QDir &base)
{
    const QString value = ini.value(name).toString();
    return value.isEmpty() ? value : QDir::cleanPath(base.absoluteFilePath(value));
}

} // namespace

Settings Settings::defaults()
{
    Settings s;
    s.jetPassword = QStringLiteral("k7vq2mzt");
    s.fileKey = kDefaultFileKey;
    s.startupKey = kDefaultStartupKey;
#ifdef Q_OS_WIN
    s.sqlServerDriver = QStringLiteral("ODBC Driver 18 for SQL Server");
    s.jetDriver = QStringLiteral("Microsoft Access Driver (*.mdb)");
#else
    s.sqlServerDriver = QStringLiteral("FreeTDS");
    s.jetDriver = QStringLiteral("MDBTools");
#endif
    s.makerHost = QStringLiteral("www.norvell.de");
    return s;
}

Settings Settings::load(const QString &path)
{
    Settings s = defaults();
    if (!QFileInfo::exists(path))
        return s;
    const QSettings ini(path, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError)
        return s;
    const QDir base = QFileInfo(path).absoluteDir();
    s.jetPassword = ini.value(QStringLiteral("Database/JetPassword"), s.jetPassword).toString();
    s.sqlServerDriver =
        ini.value(QStringLiteral("Database/SqlServerDriver"), s.sqlServerDriver).toString();
    s.jetDriver = ini.value(QStringLiteral("Database/JetDriver"), s.jetDriver).toString();
    s.fileKey = readKey(ini, QStringLiteral("Cipher/FileKey"), s.fileKey);
    s.startupKey = readKey(ini, QStringLiteral("Cipher/StartupKey"), s.startupKey);
    s.personalBaseFolder = readFolder(ini, QStringLiteral("Paths/PersonalBaseFolder"), base);
    s.registryStore = readFolder(ini, QStringLiteral("Paths/RegistryStore"), base);
    s.makerHost = ini.value(QStringLiteral("Web/MakerHost"), s.makerHost).toString();
    return s;
}
