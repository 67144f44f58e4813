#include "config/konfiginhalt.h"

#include "config/configfileformat.h"
#include "config/windows1252.h"

using namespace ConfigFileFormat;

std::optional<QByteArray> KonfigInhalt(const ConfigFileData &data, const CipherKey &fileKey,
                                       const RandomSource &random)
{
    const QByteArray login = data.edition == Edition::SmallBusiness
                                 ? kNoLogin.toByteArray()
                                 : Windows1252::fromUnicode(data.login);
    const std::optional<QByteArray> server =
        scrambleBytes(Windows1252::fromUnicode(data.server), fileKey);
    const std::optional<QByteArray> scrambledLogin = scrambleBytes(login, fileKey);
    const std::optional<QByteArray> password =
        scrambleBytes(Windows1252::fromUnicode(data.password), fileKey);
    // The reader takes no longer path; Windows knows none either.
    const QByteArray dataDir = Windows1252::fromUnicode(data.dataDir);
    if (!server || !scrambledLogin || !password || dataDir.size() > kLongestText)
        return std::nullopt;

    // The fillers are drawn in the order of the file.
    QByteArray content;
    content.append(kMagic);
    content.append(QByteArray::number(int(data.edition)));
    content.append(kSeparator);
    content.append(dataDir);
    content.append(kPathEnd);
    content.append(ErzeugeFuelltext(kFiller1, random));
    content.append(kDelimiter1);
    content.append(*server);
    content.append(kDelimiter2);
    content.append(*scrambledLogin);
    content.append(kDelimiter3);
    content.append(ErzeugeFuelltext(kFiller2, random));
    content.append(kDelimiter4);
    content.append(*password);
    content.append(kDelimiter5);
    content.append(ErzeugeFuelltext(kFiller3, random));
    content.append(kDelimiter6);
    return content;
}
