#include "config/konfiginhalt.h"

#include "config/configfileformat.h"
#include "config/windows1252.h"

using namespace ConfigFileFormat;

std::optional<QByteArray> KonfigInhalt(const ConfigFileData &daten, const CipherKey &fileKey,
                                       const RandomSource &zufall)
{
    const QByteArray login = daten.edition == Edition::SmallBusiness
                                 ? kKeinLogin.toByteArray()
                                 : Windows1252::fromUnicode(daten.login);
    const std::optional<QByteArray> server =
        scrambleBytes(Windows1252::fromUnicode(daten.server), fileKey);
    const std::optional<QByteArray> scrambledLogin = scrambleBytes(login, fileKey);
    const std::optional<QByteArray> password =
        scrambleBytes(Windows1252::fromUnicode(daten.password), fileKey);
    // The reader takes no longer path; Windows knows none either.
    const QByteArray dataDir = Windows1252::fromUnicode(daten.dataDir);
    if (!server || !scrambledLogin || !password || dataDir.size() > kLaengsterText)
        return std::nullopt;

    // The fillers are drawn in the order of the file.
    QByteArray inhalt;
    inhalt.append(kMagic);
    inhalt.append(QByteArray::number(int(daten.edition)));
    inhalt.append(kTrenner);
    inhalt.append(dataDir);
    inhalt.append(kPfadEnde);
    inhalt.append(ErzeugeFuelltext(kFuelltext1, zufall));
    inhalt.append(kBegrenzer1);
    inhalt.append(*server);
    inhalt.append(kBegrenzer2);
    inhalt.append(*scrambledLogin);
    inhalt.append(kBegrenzer3);
    inhalt.append(ErzeugeFuelltext(kFuelltext2, zufall));
    inhalt.append(kBegrenzer4);
    inhalt.append(*password);
    inhalt.append(kBegrenzer5);
    inhalt.append(ErzeugeFuelltext(kFuelltext3, zufall));
    inhalt.append(kBegrenzer6);
    return inhalt;
}
