#include "config/pruefekonfigdatei.h"

#include "common/paths.h"
#include "config/configfileformat.h"
#include "config/dateizugriff.h"
#include "config/textzwischen.h"
#include "config/windows1252.h"

#include <optional>

namespace {

using namespace ConfigFileFormat;

// The frame of a sound file: the magic at the start and delimiter 6 among the last characters,
// which leaves room for the CR LF that ends the file.
constexpr qsizetype kRahmenEnde = kBegrenzer6.size() + kZeilenende.size();
const QString kFehlt = QStringLiteral("~wrong~");

QString text(QByteArrayView bytes)
{
    return Windows1252::toUnicode(bytes);
}

// The markers as text, made once.
const QString kMagicText = text(kMagic);
const QString kTrennerText = text(kTrenner);
const QString kPfadEndeText = text(kPfadEnde);
const QString kBegrenzer1Text = text(kBegrenzer1);
const QString kBegrenzer2Text = text(kBegrenzer2);
const QString kBegrenzer3Text = text(kBegrenzer3);
const QString kBegrenzer4Text = text(kBegrenzer4);
const QString kBegrenzer5Text = text(kBegrenzer5);
const QString kBegrenzer6Text = text(kBegrenzer6);
const QString kKeinLoginText = text(kKeinLogin);

bool hasFrame(const QString &inhalt)
{
    return inhalt.startsWith(kMagicText) &&
           QStringView(inhalt).right(kRahmenEnde).contains(kBegrenzer6Text);
}

// The scrambled field between two delimiters, unscrambled; nothing when it cannot be.
std::optional<QString> feld(const QString &inhalt, const QString &start, const QString &end,
                            const CipherKey &fileKey)
{
    const std::optional<QString> scrambled = TextZwischen(inhalt, start, end, kFehlt);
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
               QString(where).remove(kDateiname) +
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

ConfigFileReading parseConfigContent(const QString &inhalt, const CipherKey &fileKey)
{
    if (!hasFrame(inhalt))
        return ConfigFileStatus::InvalidOrDamaged;
    const std::optional<QString> dataDir =
        TextZwischen(inhalt, kTrennerText, kPfadEndeText, kFehlt);
    const std::optional<QString> server = feld(inhalt, kBegrenzer1Text, kBegrenzer2Text, fileKey);
    const std::optional<QString> login = feld(inhalt, kBegrenzer2Text, kBegrenzer3Text, fileKey);
    const std::optional<QString> password = feld(inhalt, kBegrenzer4Text, kBegrenzer5Text, fileKey);
    if (!dataDir || !server || !login || !password)
        return ConfigFileStatus::Damaged;
    // The frame makes the content at least as long as magic and delimiter 6 together.
    return ConfigFileValues{inhalt.at(kMagic.size()), *dataDir, *server, *login, *password};
}

ConfigFileReading readConfigFile(const QString &path, const CipherKey &fileKey)
{
    if (!DateiExistiert(path))
        return ConfigFileStatus::Missing;
    return parseConfigContent(LeseDatei(path), fileKey);
}

ConfigFileStatus compareConfig(const ConfigFileValues &werte, const ConfigFileData &erwartet)
{
    const bool gleich = QString(werte.login).remove(kKeinLoginText) == erwartet.login &&
                        werte.password == erwartet.password && werte.server == erwartet.server &&
                        werte.dataDir == erwartet.dataDir;
    return gleich ? ConfigFileStatus::Ok : ConfigFileStatus::Differs;
}

ConfigFileStatus PruefeKonfigDatei(const QString &path, const ConfigFileData &erwartet,
                                   const CipherKey &fileKey)
{
    const ConfigFileReading reading = readConfigFile(path, fileKey);
    if (const ConfigFileStatus *status = std::get_if<ConfigFileStatus>(&reading))
        return *status;
    return compareConfig(std::get<ConfigFileValues>(reading), erwartet);
}

std::variant<Edition, ConfigFileStatus> configFileEdition(const ConfigFileValues &werte)
{
    const char16_t e = werte.edition.unicode();
    if (e < u'0' || e > u'9')
        return ConfigFileStatus::Damaged;
    if (e == u'2' && werte.login == kKeinLoginText)
        return Edition::SmallBusiness;
    if (e == u'3')
        return Edition::Professional;
    return ConfigFileStatus::Invalid;
}
