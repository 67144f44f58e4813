#pragma once

#include "common/edition.h"
#include "config/cipher.h"
#include "config/fuelltext.h"

#include <QByteArray>
#include <QString>

#include <optional>

// What a workstation configuration file holds, as the configuration-file page shows it.
struct ConfigFileData
{
    Edition edition = Edition::SmallBusiness;
    QString dataDir; // written as it stands; the writer's caller adds the final separator
    QString server;
    QString login; // not written for the Small-Business edition, which has no SQL login
    QString password;
};

// The content of KTClient.cfg for data: every field in Windows-1252, the SQL fields scrambled
// with fileKey, the fillers drawn from random, without the final CR LF. Nothing when a field
// cannot be scrambled or the path is longer than a Windows path can be; a file must then not be
// written at all.
std::optional<QByteArray> KonfigInhalt(const ConfigFileData &data, const CipherKey &fileKey,
                                       const RandomSource &random);
