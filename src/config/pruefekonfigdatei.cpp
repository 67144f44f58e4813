#include "config/pruefekonfigdatei.h"

#include "common/paths.h"
#include "config/configfileformat.h"
#include "config/fileaccess.h"
#include "config/textzwischen.h"
#include "config/windows1252.h"

#include <optional>

namespace {

using namespace ConfigFileFormat;

// The frame of a sound file: the magic at the start and delimiter 6 among the last characters,
// which leaves room for the CR LF that ends the file.
constexpr qsizetype kFrameEnd = kDelimiter6.size() + kLineEnd.size();
const QString kMissingField = QStringLiteral("~wrong~");

QString text(QByteArrayView bytes)
{
    return Windows1252::toUnicode(bytes);
}

// The markers as text, made once.
const QString kMagicText = text(kMagic);
const QString kSeparatorText = text(kSeparator);
const QString kPathEndText = text(kPathEnd);
const QString kDelimiter1Text = text(kDelimiter1);
const QString kDelimiter2Text = text(kDelimiter2);
const QString kDelimiter3Text = text(kDelimiter3);
const QString kDelimiter4Text = text(kDelimiter4);
const QString kDelimiter5Text = text(kDelimiter5);
const QString kDelimiter6Text = text(kDelimiter6);
const QString kNoLoginText = text(kNoLogin);

bool hasFrame(const QString &content)
{
    return content.startsWith(kMagicText) &&
           QStringView(content).right(kFrameEnd).contains(kDelimiter6Text);
}

// The scrambled field between two delimiters, unscrambled; nothing when it cannot be.
std::optional<QString> scrambledField(const QString &content, const QString &start,
                                      const QString &end, const CipherKey &fileKey)
{
    const std::optional<QString> scrambled = TextZwischen(content, start, end, kMissingField);
    if (!scrambled)
        return std::nullopt;
    return DecodiereText(*scrambled, fileKey);
}

} // namespace

QString configFileStatusText(ConfigFileStatus status, const QString &where)
{
    switch (status) {
    case ConfigFileStatus::Ok:
        return QStringLiteral("OK");
    case ConfigFileStatus::Differs:
        return QStringLiteral("Err");
    case ConfigFileStatus::ClientComplete:
        return QStringLiteral("ClientKomplett");
    case ConfigFileStatus::BaseDataMissing:
        return QStringLiteral("BasisdatenFehlenNoch");
    case ConfigFileStatus::OldVersion:
        return QStringLiteral("OldVersion");
    case ConfigFileStatus::SqlServerRefused:
        return QStringLiteral("Bitte überprüfen Sie die Verbindung zum Microsoft SQL-Server.");
    case ConfigFileStatus::Invalid:
        return QStringLiteral("Die Konfigurationsdatei ist ungültig.");
    case ConfigFileStatus::InvalidOrDamaged:
        return QStringLiteral(
            "Die Konfigurationsdatei 'KTClient.cfg' ist ungültig oder beschädigt.");
    case ConfigFileStatus::Damaged:
        return QStringLiteral("Die Konfigurationsdatei 'KTClient.cfg' ist beschädigt.");
    case ConfigFileStatus::Missing:
        return QStringLiteral("Die Arbeitsplatzkonfigurationsdatei ('KTClient.cfg') existiert "
                              "nicht im Installationsverzeichnis:\r\r  > '") +
               QString(where).remove(kFileName) +
               QStringLiteral("'\r\rBitte erstellen und kopieren Sie diese Datei in dieses "
                              "Zielverzeichnis.");
    case ConfigFileStatus::DataDirUnreachable:
        return QStringLiteral("Das gemeinsame Datenverzeichnis ist nicht erreichbar:\r\r  > '") +
               where +
               QStringLiteral("'\r\rBitte überprüfen Sie die Netzwerkverbindung zu diesem "
                              "Verzeichnis und wiederholen Sie den Vorgang.");
    }
    return {};
}

ConfigFileReading parseConfigContent(const QString &content, const CipherKey &fileKey)
{
    if (!hasFrame(content))
        return ConfigFileStatus::InvalidOrDamaged;
    const std::optional<QString> dataDir =
        TextZwischen(content, kSeparatorText, kPathEndText, kMissingField);
    const std::optional<QString> server =
        scrambledField(content, kDelimiter1Text, kDelimiter2Text, fileKey);
    const std::optional<QString> login =
        scrambledField(content, kDelimiter2Text, kDelimiter3Text, fileKey);
    const std::optional<QString> password =
        scrambledField(content, kDelimiter4Text, kDelimiter5Text, fileKey);
    if (!dataDir || !server || !login || !password)
        return ConfigFileStatus::Damaged;
    // The frame makes the content at least as long as magic and delimiter 6 together.
    return ConfigFileValues{content.at(kMagic.size()), *dataDir, *server, *login, *password};
}

ConfigFileReading readConfigFile(const QString &path, const CipherKey &fileKey)
{
    if (!DateiExistiert(path))
        return ConfigFileStatus::Missing;
    return parseConfigContent(LeseDatei(path), fileKey);
}

ConfigFileStatus compareConfig(const ConfigFileValues &values, const ConfigFileData &expected)
{
    const bool same = QString(values.login).remove(kNoLoginText) == expected.login &&
                      values.password == expected.password && values.server == expected.server &&
                      values.dataDir == expected.dataDir;
    return same ? ConfigFileStatus::Ok : ConfigFileStatus::Differs;
}

ConfigFileStatus PruefeKonfigDatei(const QString &path, const ConfigFileData &expected,
                                   const CipherKey &fileKey)
{
    const ConfigFileReading reading = readConfigFile(path, fileKey);
    if (const ConfigFileStatus *status = std::get_if<ConfigFileStatus>(&reading))
        return *status;
    return compareConfig(std::get<ConfigFileValues>(reading), expected);
}

std::variant<Edition, ConfigFileStatus> configFileEdition(const ConfigFileValues &values)
{
    const char16_t e = values.edition.unicode();
    if (e < u'0' || e > u'9')
        return ConfigFileStatus::Damaged;
    if (e == u'2' && values.login == kNoLoginText)
        return Edition::SmallBusiness;
    if (e == u'3')
        return Edition::Professional;
    return ConfigFileStatus::Invalid;
}
