#include "setup/schreibekonfigdatei.h"

#include "common/paths.h"
#include "config/dateizugriff.h"
#include "startup/global.h"

std::optional<QByteArray> SchreibeKonfigDatei(const QString &path, const KonfigDaten &seite,
                                              Global &state)
{
    state.dataDir = ErgaenzeTrenner(seite.dataDir);
    KonfigDaten daten = seite;
    daten.dataDir = state.dataDir;
    const std::optional<QByteArray> inhalt =
        KonfigInhalt(daten, state.settings.fileKey, systemZufall);
    if (!inhalt || !SchreibeDatei(path, *inhalt))
        return std::nullopt;
    return inhalt;
}
