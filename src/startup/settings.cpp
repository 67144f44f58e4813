#include "startup/settings.h"

#include "config/windows1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>

namespace {

// The defaults keep the running K of the key schedule within 1..255 for all 32767 positions.
constexpr CipherKey kDefaultFileKey{37, {23, 61, 14, 88, 45, 19, 72, 56, 31}};
constexpr CipherKey kDefaultStartupKey{119, {9, 47, 83, 26, 64, 35, 91, 12, 58}};

// The file is read the way Windows reads profile files, not with QSettings' escapes: a value
// is the rest of its line without the blanks around it and without one pair of enclosing
// quotes, so "\", "," and ";" in paths, driver names and passwords stay as written. Lines that
// begin with ";" are comments; section and key names ignore letter case.
class ProfileFile
{
public:
    explicit ProfileFile(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return;
        QString section;
        const QStringList lines = decoded(file.readAll()).split(u'\n');
        for (const QString &rawLine : lines) {
            const QString line = rawLine.trimmed();
            if (line.startsWith(u'[') && line.endsWith(u']')) {
                section = line.mid(1, line.size() - 2).trimmed();
                continue;
            }
            const qsizetype equals = line.indexOf(u'=');
            if (line.startsWith(u';') || equals < 1)
                continue;
            const QString name = keyOf(section, line.left(equals).trimmed());
            if (!m_values.contains(name))
                m_values.insert(name, unquoted(line.mid(equals + 1).trimmed()));
        }
    }

    // name is "Section/Key".
    QString value(const QString &name, const QString &fallback = {}) const
    {
        const qsizetype slash = name.indexOf(u'/');
        return m_values.value(keyOf(name.left(slash), name.mid(slash + 1)), fallback);
    }

private:
    // A byte order mark names the encoding (and is dropped); without one, text that is valid
    // UTF-8 is UTF-8, as Notepad saves it today, and anything else is the ANSI code page that
    // older editors wrote.
    static QString decoded(const QByteArray &bytes)
    {
        if (const auto marked = QStringConverter::encodingForData(bytes)) {
            QStringDecoder decoder(*marked);
            return decoder(bytes);
        }
        QStringDecoder utf8(QStringConverter::Utf8);
        const QString text = utf8(bytes);
        return utf8.hasError() ? Windows1252::toUnicode(bytes) : text;
    }

    static QString keyOf(const QString &section, const QString &key)
    {
        return section.toCaseFolded() + u'/' + key.toCaseFolded();
    }

    static QString unquoted(const QString &value)
    {
        const bool quoted = value.size() >= 2 &&
                            (value.front() == u'"' || value.front() == u'\'') &&
                            value.back() == value.front();
        return quoted ? value.mid(1, value.size() - 2) : value;
    }

    QHash<QString, QString> m_values;
};

CipherKey readKey(const ProfileFile &ini, const QString &name, const CipherKey &fallback)
{
    const QStringList parts = ini.value(name).split(u',');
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
QString readFolder(const ProfileFile &ini, const QString &name, const QDir &base)
{
    const QString value = ini.value(name);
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
    const ProfileFile ini(path);
    const QDir base = QFileInfo(path).absoluteDir();
    s.jetPassword = ini.value(QStringLiteral("Database/JetPassword"), s.jetPassword);
    s.sqlServerDriver = ini.value(QStringLiteral("Database/SqlServerDriver"), s.sqlServerDriver);
    s.jetDriver = ini.value(QStringLiteral("Database/JetDriver"), s.jetDriver);
    s.fileKey = readKey(ini, QStringLiteral("Cipher/FileKey"), s.fileKey);
    s.startupKey = readKey(ini, QStringLiteral("Cipher/StartupKey"), s.startupKey);
    s.personalBaseFolder = readFolder(ini, QStringLiteral("Paths/PersonalBaseFolder"), base);
    s.registryStore = readFolder(ini, QStringLiteral("Paths/RegistryStore"), base);
    s.makerHost = ini.value(QStringLiteral("Web/MakerHost"), s.makerHost);
    return s;
}
