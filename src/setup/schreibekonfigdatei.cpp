#include "setup/schreibekonfigdatei.h"

#include "common/paths.h"
#include "config/fileaccess.h"
#include "startup/global.h"

std::optional<QByteArray> SchreibeKonfigDatei(const QString &path, const ConfigFileData &page,
                                              Global &state)
{
    state.dataDir = ErgaenzeTrenner(page.dataDir);
    ConfigFileData data = page;
    data.dataDir = state.dataDir;
    const std::optional<QByteArray> content =
        KonfigInhalt(data, state.settings.fileKey, systemRandom);
    if (!content || !SchreibeDatei(path, *content))
        return std::nullopt;
    return content;
}
