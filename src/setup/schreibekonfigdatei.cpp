#include "setup/schreibekonfigdatei.h"

#include "common/paths.h"
#include "config/fileaccess.h"
#include "startup/global.h"

std::optional<QByteArray> SchreibeKonfigDatei(const QString &path, const ConfigFileData &seite,
                                              Global &state)
{
    state.dataDir = ErgaenzeTrenner(seite.dataDir);
    ConfigFileData daten = seite;
    daten.dataDir = state.dataDir;
    const std::optional<QByteArray> inhalt =
        KonfigInhalt(daten, state.settings.fileKey, systemRandom);
    if (!inhalt || !SchreibeDatei(path, *inhalt))
        return std::nullopt;
    return inhalt;
}
