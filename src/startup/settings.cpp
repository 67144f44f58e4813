#include "startup/settings.h"

#include "config/windows1252.h"
#include "platform/filesystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>

#include <algorithm>
#include <optional>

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
        // Only a regular file is read; a folder, a pipe or a broken link in its place is no
        // settings file.
        const QFileInfo info(path);
        if (!info.exists() && !info.isSymLink())
            return;
        QFile file(path);
        m_readable = info.isFile() && file.open(QIODevice::ReadOnly);
        if (!m_readable)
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

    // False when the file is there but cannot be read.
    bool isReadable() const { return m_readable; }

    std::optional<QString> value(const QString &section, const QString &key) const
    {
        const auto found = m_values.constFind(keyOf(section, key));
        return found == m_values.cend() ? std::nullopt : std::optional<QString>(*found);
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
    bool m_readable = true;
};

// Reads the values of the file and notes each one that is there but cannot be used; that
// setting keeps its default.
class SettingsReader
{
public:
    SettingsReader(const QString &path, QList<SettingProblem> &problems)
        : m_ini(path)
        , m_base(QFileInfo(path).absoluteDir())
        , m_problems(problems)
    {
        if (!m_ini.isReadable())
            m_problems.append({{}, {}, QStringLiteral("Die Datei kann nicht gelesen werden.")});
    }

    QString text(const QString &section, const QString &key, const QString &fallback)
    {
        return present(section, key).value_or(fallback);
    }

    CipherKey cipherKey(const QString &section, const QString &key, const CipherKey &fallback)
    {
        const std::optional<QString> value = present(section, key);
        if (!value || value->isEmpty())
            return fallback;
        const QStringList parts = value->split(u',');
        std::array<qint16, 10> values{};
        bool ok = parts.size() == int(values.size());
        for (qsizetype i = 0; ok && i < parts.size(); ++i)
            values[i] = parts[i].trimmed().toShort(&ok);
        if (!ok) {
            m_problems.append({section, key,
                               QStringLiteral("Erwartet werden zehn ganze Zahlen von -32768 bis "
                                              "32767, durch Kommas getrennt.")});
            return fallback;
        }
        CipherKey cipher;
        cipher.k = values[0];
        std::copy(values.begin() + 1, values.end(), cipher.a.begin());
        return cipher;
    }

    // Relative folders in the file are taken relative to the file's own folder.
    QString folder(const QString &section, const QString &key)
    {
        const QString value = present(section, key).value_or(QString());
        if (value.isEmpty())
            return value;
        if (Platform::isForeignPath(value)) {
            m_problems.append({section, key,
                               QStringLiteral("Ein Laufwerks- oder Netzwerkpfad von Windows "
                                              "bezeichnet auf diesem System keinen Ordner.")});
            return {};
        }
        return QDir::cleanPath(m_base.absoluteFilePath(value));
    }

private:
    // The value when the file has it and it is text: control characters, or characters that
    // could not be decoded, mean the line is not what someone wrote there.
    std::optional<QString> present(const QString &section, const QString &key)
    {
        const std::optional<QString> value = m_ini.value(section, key);
        const auto isText = [](QChar c) {
            return c == u'\t' ||
                   (c.category() != QChar::Other_Control && c != QChar::ReplacementCharacter);
        };
        if (!value || std::all_of(value->begin(), value->end(), isText))
            return value;
        m_problems.append(
            {section, key, QStringLiteral("Der Wert enthält Zeichen, die kein Text sind.")});
        return std::nullopt;
    }

    const ProfileFile m_ini;
    const QDir m_base;
    QList<SettingProblem> &m_problems;
};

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

SettingsFile Settings::load(const QString &path)
{
    SettingsFile file{path, defaults(), {}};
    Settings &s = file.settings;
    SettingsReader ini(path, file.problems);
    const QString database = QStringLiteral("Database");
    const QString cipher = QStringLiteral("Cipher");
    const QString paths = QStringLiteral("Paths");
    s.jetPassword = ini.text(database, QStringLiteral("JetPassword"), s.jetPassword);
    s.sqlServerDriver = ini.text(database, QStringLiteral("SqlServerDriver"), s.sqlServerDriver);
    s.jetDriver = ini.text(database, QStringLiteral("JetDriver"), s.jetDriver);
    s.fileKey = ini.cipherKey(cipher, QStringLiteral("FileKey"), s.fileKey);
    s.startupKey = ini.cipherKey(cipher, QStringLiteral("StartupKey"), s.startupKey);
    s.personalBaseFolder = ini.folder(paths, QStringLiteral("PersonalBaseFolder"));
    s.registryStore = ini.folder(paths, QStringLiteral("RegistryStore"));
    s.makerHost = ini.text(QStringLiteral("Web"), QStringLiteral("MakerHost"), s.makerHost);
    return file;
}

QString SettingsFile::problemMessage() const
{
    QString message = QStringLiteral("Die Einstellungsdatei\r") + QDir::toNativeSeparators(path) +
                      QStringLiteral("\rkann nicht verwendet werden:\r");
    for (const SettingProblem &problem : problems) {
        message += u'\r';
        if (!problem.key.isEmpty())
            message +=
                u'[' + problem.section + QStringLiteral("] ") + problem.key + QStringLiteral(": ");
        message += problem.reason;
    }
    return message + QStringLiteral("\r\rBitte berichtigen Sie die Datei. Der "
                                    "Einrichtungsassistent wird beendet, ohne etwas zu ändern.");
}
