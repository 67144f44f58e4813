#include "config/konfiginhalt.h"

#include "config/configfileformat.h"
#include "config/windows1252.h"

using namespace ConfigFileFormat;

std::optional<QByteArray> KonfigInhalt(const ConfigFileData &daten, const CipherKey &fileKey,
                                       const RandomSource &zufall)
{
    const QByteArray login = daten.edition == Edition::SmallBusiness
                                 ? kNoLogin.toByteArray()
                                 : Windows1252::fromUnicode(daten.login);
    const std::optional<QByteArray> server =
        scrambleBytes(Windows1252::fromUnicode(daten.server), fileKey);
    const std::optional<QByteArray> scrambledLogin = scrambleBytes(login, fileKey);
    const std::optional<QByteArray> password =
        scrambleBytes(Windows1252::fromUnicode(daten.password), fileKey);
    // The reader takes no longer path; Windows knows none either.
    const QByteArray dataDir = Windows1252::fromUnicode(daten.dataDir);
    if (!server || !scrambledLogin || !password || dataDir.size() > kLongestText)
        return std::nullopt;

    // The fillers are drawn in the order of the file.
    QByteArray inhalt;
    inhalt.append(kMagic);
    inhalt.append(QByteArray::number(int(daten.edition)));
    inhalt.append(kSeparator);
    inhalt.append(dataDir);
    inhalt.append(kPathEnd);
    inhalt.append(ErzeugeFuelltext(kFiller1, zufall));
    inhalt.append(kDelimiter1);
    inhalt.append(*server);
    inhalt.append(kDelimiter2);
    inhalt.append(*scrambledLogin);
    inhalt.append(kDelimiter3);
    inhalt.append(ErzeugeFuelltext(kFiller2, zufall));
    inhalt.append(kDelimiter4);
    inhalt.append(*password);
    inhalt.append(kDelimiter5);
    inhalt.append(ErzeugeFuelltext(kFiller3, zufall));
    inhalt.append(kDelimiter6);
    return inhalt;
}
