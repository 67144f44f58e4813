#include "config/pruefekonfigdatei.h"

#include "common/paths.h"
#include "config/dateizugriff.h"
#include "config/konfigformat.h"
#include "config/textzwischen.h"
#include "config/windows1252.h"

#include <optional>

namespace {

using namespace KonfigFormat;

// The frame of a sound file: the magic at the start and delimiter 6 among the last characters,
// which leaves room for the CR LF that ends the file.
constexpr qsizetype kRahmenEnde = 7;
const QString kFehlt = QStringLiteral("~wrong~");
const QString kDateiname = QStringLiteral("KTClient.cfg");

QString text(QByteArrayView bytes)
{
    return Windows1252::toUnicode(bytes);
}

bool hatRahmen(const QString &inhalt)
{
    return inhalt.startsWith(text(kMagic)) && inhalt.right(kRahmenEnde).contains(text(kBegrenzer6));
}

// The scrambled field between two delimiters, unscrambled; nothing when it cannot be.
std::optional<QString> feld(const QString &inhalt, QByteArrayView start, QByteArrayView end,
                            const CipherKey &fileKey)
{
    const std::optional<QString> scrambled = TextZwischen(inhalt, text(start), text(end), kFehlt);
    if (!scrambled)
        return std::nullopt;
    return DecodiereText(*scrambled, fileKey);
}

} // namespace

QString KonfigErgebnis::fehlt(const QString &path)
{
    return QStringLiteral("Die Arbeitsplatzkonfigurationsdatei ('KTClient.cfg') existiert nicht "
                          "im Installationsverzeichnis:\r\r  > '") +
           QString(path).remove(kDateiname) +
           QStringLiteral("'\r\rBitte erstellen und kopieren Sie diese Datei in dieses "
                          "Zielverzeichnis.");
}

KonfigLesung werteKonfigAus(const QString &inhalt, const CipherKey &fileKey)
{
    if (!hatRahmen(inhalt))
        return KonfigErgebnis::kUngueltigOderBeschaedigt;
    const std::optional<QString> dataDir =
        TextZwischen(inhalt, text(kTrenner), text(kPfadEnde), kFehlt);
    const std::optional<QString> server = feld(inhalt, kBegrenzer1, kBegrenzer2, fileKey);
    const std::optional<QString> login = feld(inhalt, kBegrenzer2, kBegrenzer3, fileKey);
    const std::optional<QString> password = feld(inhalt, kBegrenzer4, kBegrenzer5, fileKey);
    if (!dataDir || !server || !login || !password)
        return KonfigErgebnis::kBeschaedigt;
    // The frame makes the content at least as long as magic and delimiter 6 together.
    return KonfigWerte{inhalt.at(kMagic.size()), *dataDir, *server, *login, *password};
}

KonfigLesung leseKonfigDatei(const QString &path, const CipherKey &fileKey)
{
    if (!DateiExistiert(path))
        return KonfigErgebnis::fehlt(path);
    return werteKonfigAus(LeseDatei(path), fileKey);
}

QString vergleicheKonfig(const KonfigWerte &werte, const KonfigDaten &erwartet)
{
    const bool gleich = QString(werte.login).remove(text(kKeinLogin)) == erwartet.login &&
                        werte.password == erwartet.password && werte.server == erwartet.server &&
                        werte.dataDir == erwartet.dataDir;
    return gleich ? KonfigErgebnis::kOK : KonfigErgebnis::kErr;
}

QString PruefeKonfigDatei(const QString &path, const KonfigDaten &erwartet,
                          const CipherKey &fileKey)
{
    const KonfigLesung lesung = leseKonfigDatei(path, fileKey);
    if (const QString *ergebnis = std::get_if<QString>(&lesung))
        return *ergebnis;
    return vergleicheKonfig(std::get<KonfigWerte>(lesung), erwartet);
}

std::variant<Edition, QString> konfigEdition(const KonfigWerte &werte)
{
    const char16_t e = werte.edition.unicode();
    if (e < u'0' || e > u'9')
        return KonfigErgebnis::kBeschaedigt;
    if (e == u'2' && werte.login == text(kKeinLogin))
        return Edition::SmallBusiness;
    if (e == u'3')
        return Edition::Professional;
    return KonfigErgebnis::kUngueltig;
}
